/*
 * Builds short timed action chains for the head surgery and runs them on the node passed in, next
 * to thin wrappers for the top bar, sound effects and box tests. The chains know nothing of each
 * other: several started on one node run side by side, and their order comes from the delays
 * alone. Since the waiting happens in the node's actions, pausing the node holds back what is
 * still to come, which the top bar relies on.
 */
#include "levels/head_surgery/HeadSurgerySteps.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/SoundAction.h"

using namespace engine;

namespace headsteps {

Vec2 D(float x, float y) {
    return shape::design(x, y);
}

float meanScale() {
    return DesignFactors::mean();
}

void say(Node* speaker, float delay, const std::string& file, float seconds) {
    speaker->runAction(
        Sequence::create(DelayTime::create(delay), SoundAction::create(file, seconds, 0), nullptr));
}

// Parking is a move of zero length inside the sequence, because a position set directly would be
// overwritten by the glide.
void glideAndPark(Node* tool, const Vec2& to, float seconds) {
    tool->runAction(Sequence::create(MoveTo::create(seconds, to),
                                     MoveTo::create(0.0f, shape::kParked), nullptr));
}

void restoreAfter(Node* icon, float delay) {
    icon->runAction(
        Sequence::create(DelayTime::create(delay), ScaleTo::create(0.0f, meanScale()), nullptr));
}

void restoreDesignAfter(Node* icon, float delay) {
    icon->runAction(Sequence::create(DelayTime::create(delay),
                                     ScaleTo::create(0.0f, DesignFactors::x(), DesignFactors::y()),
                                     nullptr));
}

void placeAfter(Node* node, float delay, const Vec2& to) {
    node->runAction(Sequence::create(DelayTime::create(delay), MoveTo::create(0.0f, to), nullptr));
}

// The back ease runs a little past both ends: the panel first draws back, then overshoots its
// place and settles.
void slideIn(Node* panel, float delay, const Vec2& to, float seconds) {
    panel->runAction(Sequence::create(DelayTime::create(delay),
                                      EaseBackInOut::create(MoveTo::create(seconds, to)), nullptr));
}

void slideOut(Node* panel, float delay, const Vec2& to, float seconds) {
    panel->runAction(
        Sequence::create(DelayTime::create(delay), MoveTo::create(seconds, to), nullptr));
}

// The call waits in the owner's action, so whatever it captures must live as long as the owner may
// still run it.
void after(Node* owner, float delay, std::function<void()> call) {
    owner->runAction(
        Sequence::create(DelayTime::create(delay), CallFunc::create(std::move(call)), nullptr));
}

bool pressTopBar(Node* layer, const Vec2& point, Sprite* level, Sprite* next, Sprite* prev,
                 Node* speaker, Node* particles) {
    // Paused, not stopped: the scene looks as it did until the fade has taken it.
    const auto holdBack = [layer, speaker, particles] {
        // Speaker or particles may be null and are then passed over.
        for (Node* node : {layer, speaker, particles}) {
            if (node) {
                node->pause();
            }
        }
    };
    // The order changes here: this function takes next before prev, the list wants prev before
    // next. All are sprites, so the compiler would not notice a mix-up.
    return shape::pressTopBar(layer, point, {level, prev, next},
                              {.prevLevel = 7,
                               .nextLevel = 9,
                               .prevFade = shape::TopFade::kPlain,
                               .nextFade = shape::TopFade::kPlain,
                               .stopFirst = holdBack});
}

unsigned play(const std::string& file) {
    return AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void stopEffect(unsigned id) {
    AudioEngine::getInstance()->stopEffect(id);
}

bool meets(const Rect& a, const Rect& b) {
    return a.intersectsRect(b);
}

// A bounding box is given in the parent's space, so both nodes need parents with the same
// coordinates.
bool meets(const Node* a, const Node* b) {
    return meets(a->getBoundingBox(), b->getBoundingBox());
}

bool meets(const Node* a, const Rect& b) {
    return meets(a->getBoundingBox(), b);
}

}  // namespace headsteps
