/*
 * Supplies the common machinery of an eye scene, which a derived layer assembles in its own init.
 * initEyeScene comes first because it sets the tall-layout offset that addTopBar and later
 * placements read. The derived layer must itself create Particle_Layer, Hand_Hint and Background
 * before using the helpers that touch them. In play, Touch_Location feeds the hit tests,
 * Hint_Index picks the picture that replaces the top bar, and Sound_Playing keeps tool sounds from
 * piling up.
 */
#include "levels/eyelid/EyeSceneLayer.h"

#include <cstdio>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/GoogleAnalytics.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;

bool EyeSceneLayer::initEyeScene(const char* analyticsName) {
    if (!Layer::init()) {
        return false;
    }
    // Only the tall layout changes I5_Height. The top bar then sits at 969 + 2.5 * 44 = 1079
    // instead of near 969.
    if (isIphone5) {
        I5_Height = 44;
    }
    GoogleAnalytics::sendScreen(analyticsName);
    return true;
}

void EyeSceneLayer::addTopBar() {
    const shape::TopButtons buttons = shape::addTopButtons(this, 969 + 2.5f * I5_Height, true);
    Level_Button = buttons.level;
    Prev_Button = buttons.prev;
    Next_Button = buttons.next;
}

void EyeSceneLayer::CreateHintPictures(const char* format, int count, const Vec2& position,
                                       float scale) {
    // One slot more than count, so that index i holds the picture numbered i: a count of 5 gives
    // six slots. A picture that fails to load leaves its slot null, which is why ShowCorHint and
    // HideCorHint test each pointer.
    Hint_Pictures.assign(static_cast<size_t>(count) + 1, nullptr);
    char name[64];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(name, sizeof name, format, i);
        Sprite* picture = Sprite::create(name);
        if (!picture) {
            continue;
        }
        Hint_Pictures[i] = picture;
        picture->setPosition(position);
        picture->setScale(scale * DesignFactors::x(), scale * DesignFactors::y());
        addChild(picture, 400);
        picture->setVisible(false);
        // The jump has no net displacement, so endless repeats do not carry the picture away from
        // its place.
        picture->runAction(RepeatForever::create(
            EaseBackInOut::create(JumpBy::create(1.0f, Vec2::ZERO, 10 * DesignFactors::y(), 1))));
    }
}

void EyeSceneLayer::addListeners() {
    Key_Listener = EventListenerKeyboard::create();
    Key_Listener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) {
        onKeyReleased(code, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(Key_Listener, this);
    Key_Listener->setEnabled(false);
    // Leaving by the back key is held off for the first second. DisableKeyBack does not cancel
    // this timer, so a call within that second lasts only until the timer fires.
    scheduleOnce(schedule_selector(EyeSceneLayer::EnableKeyBack), 1.0f);
    shape::addTouchListener(
        this, [this](Touch* t, Event* e) { return onTouchesBegan(t, e); },
        [this](Touch* t, Event* e) { onTouchesMoved(t, e); },
        [this](Touch* t, Event* e) { onTouchesEnded(t, e); });
}

void EyeSceneLayer::squeezeForTallLayout() {
    if (!isIphone5) {
        return;
    }
    // The background is a child of this layer, so its scale multiplies with the layer's: 1.3 * 0.8
    // = 1.04. It still fills the height while everything else shrinks to 0.8. Background has to
    // exist by now, or only the squeeze takes effect.
    if (Background) {
        Background->setScaleY(1.3f);
    }
    setScaleY(0.8f);
}

Sprite* EyeSceneLayer::addSprite(const std::string& file, const Vec2& position, int z,
                                 bool designScale) {
    Sprite* sprite = file.empty() ? Sprite::create() : Sprite::create(file);
    if (!sprite) {
        return nullptr;
    }
    // The position is used as given; callers convert design coordinates themselves, and
    // designScale affects the size alone.
    sprite->setPosition(position);
    if (designScale) {
        sprite->setScale(DesignFactors::x(), DesignFactors::y());
    }
    addChild(sprite, z);
    return sprite;
}

void EyeSceneLayer::popIn(Sprite* tool, float delay) {
    // The growth ends at the design scale whatever scale the tool had before, so a tool with a
    // size of its own would lose it here.
    tool->setScale(0);
    tool->runAction(Sequence::create(
        DelayTime::create(delay),
        EaseSineOut::create(ScaleTo::create(0.5f, DesignFactors::x(), DesignFactors::y())),
        nullptr));
}

void EyeSceneLayer::bob(Sprite* hand) {
    MoveBy* down = MoveBy::create(0.7f, Vec2(0, -20 * DesignFactors::y()));
    // Reversing the same downward move gives an equal upward one, so each 1.2 s round ends where
    // it began and the hand does not drift.
    MoveBy* up = MoveBy::create(0.5f, Vec2(0, -20 * DesignFactors::y()))->reverse();
    hand->runAction(RepeatForever::create(Sequence::create(down, up, nullptr)));
}

void EyeSceneLayer::handAt(const Vec2& point) {
    Hand_Hint->setVisible(true);
    // The old bob must stop before the hand is placed: it would go on moving the hand along with
    // the new one.
    Hand_Hint->stopAllActions();
    Hand_Hint->setPosition(point);
    bob(Hand_Hint);
}

void EyeSceneLayer::showTopBar(bool shown) {
    Level_Button->setVisible(shown);
    Prev_Button->setVisible(shown);
    Next_Button->setVisible(shown);
}

void EyeSceneLayer::ShowCorHint() {
    showTopBar(false);
    // An index of 0 or one past the last picture shows no hint, though the top bar is hidden all
    // the same.
    if (Hint_Index > 0 && Hint_Index < static_cast<int>(Hint_Pictures.size()) &&
        Hint_Pictures[Hint_Index]) {
        Hint_Pictures[Hint_Index]->setVisible(true);
    }
}

void EyeSceneLayer::HideCorHint() {
    showTopBar(true);
    // All pictures are hidden, not just the current one, so Hint_Index may change while a hint is
    // showing.
    for (Sprite* picture : Hint_Pictures) {
        if (picture) {
            picture->setVisible(false);
        }
    }
}

void EyeSceneLayer::burst(const Vec2& point, float delay) {
    Particle_Layer->ResetParticle(false, point, delay);
}

void EyeSceneLayer::EnableKeyBack(float) {
    Key_Listener->setEnabled(true);
}

void EyeSceneLayer::DisableKeyBack() {
    Key_Listener->setEnabled(false);
}

void EyeSceneLayer::EnableTouch() {
    shape::setWholeDispatch(true);
}

void EyeSceneLayer::DisableTouch() {
    shape::setWholeDispatch(false);
}

// The back key leaves for the level select. Pending actions go too, so that nothing queued on
// the scene (the completion popup's wait) runs on its way out.
void EyeSceneLayer::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != shape::kBackKey) {
        return;
    }
    // This also drops a pending SetSound, so silence() below is what ends a slice still sounding.
    unscheduleAllCallbacks();
    stopAllActions();
    silence();
    Level_screen::open(1.0f);
}

// Nothing queued on the scene (the completion popup's wait) runs on the way out.
bool EyeSceneLayer::pressTopBar(const Vec2& point) {
    return shape::pressTopBar(this, point, {Level_Button, Prev_Button, Next_Button},
                              {.prevFade = shape::TopFade::kPlain,
                               .nextFade = shape::TopFade::kPlain,
                               .stopFirst = [this] { stopAllActions(); }});
}

bool EyeSceneLayer::sayOnce(bool& said, const std::string& file, bool silenceFirst) {
    if (said) {
        return false;
    }
    // The flag belongs to the caller and is set for good here. Effects are silenced only when the
    // line is really going to play, so repeated calls do not cut other sounds.
    said = true;
    if (silenceFirst) {
        silence();
    }
    AudioEngine::getInstance()->playEffect(file);
    return true;
}

void EyeSceneLayer::playSlice(const std::string& file, bool loop, float seconds) {
    // Calls during a running slice are dropped, not queued, so this can be called on every touch
    // move. With a slice of 2 s begun at 0, a call at 1 s does nothing and one at 2.5 s starts a
    // new slice.
    if (Sound_Playing != 0) {
        return;
    }
    Sound_Playing = 1;
    Sound_Id = AudioEngine::getInstance()->playEffect(file, loop);
    // Derived classes can write Sound_Id, so SetSound stops the effect by this private copy.
    sliceEffect_ = Sound_Id;
    scheduleOnce(schedule_selector(EyeSceneLayer::SetSound), seconds);
}

void EyeSceneLayer::SetSound(float) {
    AudioEngine::getInstance()->stopEffect(sliceEffect_);
    // Only this timer frees the slot. After silence() cuts a slice short, playSlice still refuses
    // until the slice's time is up.
    Sound_Playing = 0;
}

void EyeSceneLayer::play(const std::string& file) {
    AudioEngine::getInstance()->playEffect(file);
}

void EyeSceneLayer::silence() {
    AudioEngine::getInstance()->stopAllEffects();
}

bool EyeSceneLayer::on(Sprite* sprite) const {
    // The box is in the space of the sprite's parent, so the test fits direct children of this
    // layer, with Touch_Location in layer space. Visibility is not considered.
    return sprite && sprite->getBoundingBox().containsPoint(Touch_Location);
}

bool EyeSceneLayer::meets(Node* a, Node* b) {
    // Each box is in its own parent's space, so the two nodes need a common parent for the
    // comparison to mean anything.
    return a && b && a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

bool EyeSceneLayer::pickable(Sprite* tool) {
    // Opacity doubles as the tool's state: a dimmed tool, or one still fading in, cannot be picked
    // up.
    return tool && tool->getOpacity() == 255;
}

std::string EyeSceneLayer::flagText(std::initializer_list<bool> flags) {
    std::string text;
    for (bool flag : flags) {
        text += flag ? '1' : '0';
    }
    return text;
}

std::string EyeSceneLayer::stepState() const {
    return "hint " + std::to_string(Hint_Index) + ", slice " + std::to_string(Sound_Playing) +
           ", sound " + std::to_string(Sound_Id);
}
