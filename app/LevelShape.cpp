/*
 * Gives level scenes their common input, button, action and sound handling as free functions, so a
 * scene needs no shared base class to use them. A touch point in the layer's coordinates goes to
 * pressTopBar, which tests it against a row built by addTopButtons or addWideTopButtons; a hit
 * builds the next scene, shuts input off and hands the fade to the director. The functions keep no
 * state of their own: they rely on the director's pending scene change, on `RunningLevel` and on
 * the `busy` flag that the caller of the voice gate owns.
 */
#include "app/LevelShape.h"

#include <algorithm>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/TransitionRoundFade.h"

using namespace engine;

namespace shape {

Vec2 design(float x, float y) {
    return Vec2(x * DesignFactors::x(), y * DesignFactors::y());
}

// One dispatcher serves every scene, so switching it off outlasts the scene that did it: input
// stays dead until some code calls for true again.
void setWholeDispatch(bool on) {
    Director::getInstance()->getEventDispatcher()->setEnabled(on);
}

EventListenerTouchOneByOne* addTouchListener(Node* owner, std::function<bool(Touch*, Event*)> began,
                                             std::function<void(Touch*, Event*)> moved,
                                             std::function<void(Touch*, Event*)> ended) {
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    // Since nothing is swallowed, one touch can reach several layers. That is why pressTopBar
    // looks for a pending scene change before it tests its buttons.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = std::move(began);
    listener->onTouchMoved = std::move(moved);
    listener->onTouchEnded = std::move(ended);
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
    return listener;
}

EventListenerKeyboard* addKeyListener(
    Node* owner, std::function<void(EventKeyboard::KeyCode, Event*)> released) {
    EventListenerKeyboard* listener = EventListenerKeyboard::create();
    listener->onKeyReleased = std::move(released);
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
    return listener;
}

// The result can be compared with the bounding boxes of the node's children, which lie in the
// node's space, but not with the node's own box, which lies in its parent's.
Vec2 touchInNode(const Node* node, const Touch* touch) {
    const Vec2 gl = Director::getInstance()->convertToGL(touch->getLocationInView());
    return node->convertToNodeSpace(gl);
}

bool hasAreaOnScreen(const Node* node) {
    // Scales multiply down the tree, so one zero on either axis, at the node or at any ancestor,
    // is enough to leave no area. A null node skips the loop and gives true.
    for (const Node* n = node; n; n = n->getParent()) {
        if (n->getScaleX() == 0.0f || n->getScaleY() == 0.0f) {
            return false;
        }
    }
    return true;
}

namespace {

Sprite* buttonAt(const Vec2& point, const TopButtons& buttons) {
    for (Sprite* button : {buttons.level, buttons.next, buttons.prev}) {
        if (button && button->getBoundingBox().containsPoint(point)) {
            return button;
        }
    }
    return nullptr;
}

Scene* fadeInto(TopFade fade, Scene* scene) {
    if (fade == TopFade::kPlain) {
        return TransitionFade::create(1.0f, scene);
    }
    return TransitionRoundFade::create(1.5f, scene);
}

}  // namespace

bool pressTopBar(const Vec2& point, const TopButtons& buttons, const TopPress& press) {
    // The touch reaches every layer of the scene; once one has left on it, the rest let it be.
    if (Director::getInstance()->isSceneChangePending()) {
        return true;
    }
    Sprite* pressed = buttonAt(point, buttons);
    if (!pressed) {
        return false;
    }
    press(pressed);
    return true;
}

bool pressTopBar(Node* layer, const Vec2& point, const TopButtons& buttons,
                 const TopBarWays& ways) {
    return pressTopBar(point, buttons, [&](Sprite* pressed) {
        if (ways.stopFirst) {
            ways.stopFirst();
        }
        // The next scene is built before input goes off: the loading scene switches it on as it
        // builds, and the press leaves it off until the fade is over.
        Scene* into = nullptr;
        if (pressed == buttons.level) {
            into = fadeInto(TopFade::kRound, Level_screen::createScene());
        } else {
            const bool next = pressed == buttons.next;
            const int neighbour = next ? ways.nextLevel : ways.prevLevel;
            // Set before the loading scene is built, so code that runs during its building sees
            // the new level. With `RunningLevel` at 5 and no named neighbour, next gives 6 and
            // previous gives 4; a `nextLevel` of 8 gives 8 whatever the running level is.
            RunningLevel = neighbour != 0 ? neighbour : RunningLevel + (next ? 1 : -1);
            into = fadeInto(next ? ways.nextFade : ways.prevFade, LoadingScene::createScene());
        }
        pressed->runAction(
            Sequence::create(ScaleTo::create(0.5f, 0.9f), ScaleTo::create(0.5f, 1.0f), nullptr));
        setWholeDispatch(false);
        layer->unscheduleAllCallbacks();
        // The tap sound has to come after this call, as an effect started earlier would be cut off
        // with the rest.
        AudioEngine::getInstance()->stopAllEffects();
        TapSound();
        Director* director = Director::getInstance();
        if (ways.withCoveredScenes) {
            director->replaceAllScenes(into);
        } else {
            director->replaceScene(into);
        }
    });
}

TopButtons addTopButtons(Node* layer, float top, bool withPrevious) {
    const auto add = [layer, top](const char* file, float x) {
        Sprite* button = Sprite::create(file);
        button->setPosition(x, top);
        layer->addChild(button, 5);
        return button;
    };
    TopButtons buttons;
    buttons.level = add("Setting_Level.png", 60);
    if (withPrevious) {
        buttons.prev = add("Setting_Prev.png", 159);
    }
    buttons.next = add("Setting_Next.png", 720);
    return buttons;
}

TopButtons addWideTopButtons(Node* layer) {
    const float top = 950 + 2.5f * I5_Height;
    const auto add = [layer, top](const char* file, float x) {
        Sprite* button = Sprite::create(file);
        button->setPosition(x, top);
        // Under the layer's scale of 0.8 this shows as 1.26 * 0.8 = 1.008, close to natural size.
        button->setScale(1.26f);
        layer->addChild(button, 5);
        return button;
    };
    TopButtons buttons;
    buttons.level = add("Setting_Level.png", 135);
    buttons.next = add("Setting_Next.png", 958);
    buttons.prev = add("Setting_Prev.png", 259);
    return buttons;
}

void park(Node* node) {
    node->setPosition(kParked);
}

// pause() holds one node and not its children, hence the walk. Sparing a node does not spare what
// hangs below it: its children are still visited and held unless they are listed too.
void holdTree(Node* root, std::initializer_list<const Node*> spared) {
    if (std::find(spared.begin(), spared.end(), root) == spared.end()) {
        root->pause();
    }
    for (Node* child : root->getChildren()) {
        holdTree(child, spared);
    }
}

// One round takes twice `seconds` and starts from whatever scale the node has, so a node that
// rests at `low` pulses without a jump.
RepeatForever* scalePulse(float seconds, float high, float low) {
    return RepeatForever::create(
        Sequence::create(ScaleTo::create(seconds, high), ScaleTo::create(seconds, low), nullptr));
}

ParticleSystemQuad* addBurst(Node* parent, const std::string& file, const Vec2& position, int z,
                             float scale) {
    ParticleSystemQuad* burst = ParticleSystemQuad::create(file);
    if (!burst) {
        return nullptr;
    }
    burst->setPosition(position);
    burst->setScale(scale);
    parent->addChild(burst, z);
    return burst;
}

bool playGatedVoice(Node* owner, bool& busy, const std::string& file) {
    if (busy) {
        return false;
    }
    busy = true;
    // The timer holds `busy` by reference, so the flag must live as long as the owner's timers, as
    // a member of the owner does. Unscheduling the owner's callbacks within the 2.0 s drops the
    // clearing as well and leaves the gate shut.
    owner->scheduleOnce([&busy](float) { busy = false; }, 2.0f, "funSoundON");
    AudioEngine::getInstance()->playEffect(file);
    return true;
}

void playPraise(Node* owner, bool& busy) {
    if (busy) {
        return;
    }
    // The lowest bit of the draw picks the line: odd gives the first file, even the second.
    playGatedVoice(owner, busy, (Random::next() & 1u) ? "great job.mp3" : "fantastic.mp3");
}

}  // namespace shape
