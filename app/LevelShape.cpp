#include "app/LevelShape.h"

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
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/TransitionRoundFade.h"

using namespace engine;

namespace shape {

Vec2 design(float x, float y) {
    return Vec2(x * DesignFactors::x(), y * DesignFactors::y());
}

void setWholeDispatch(bool on) {
    Director::getInstance()->getEventDispatcher()->setEnabled(on);
}

EventListenerTouchOneByOne* addTouchListener(Node* owner, std::function<bool(Touch*, Event*)> began,
                                             std::function<void(Touch*, Event*)> moved,
                                             std::function<void(Touch*, Event*)> ended) {
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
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

Vec2 touchInNode(const Node* node, const Touch* touch) {
    const Vec2 gl = Director::getInstance()->convertToGL(touch->getLocationInView());
    return node->convertToNodeSpace(gl);
}

bool hasAreaOnScreen(const Node* node) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (n->getScaleX() == 0.0f || n->getScaleY() == 0.0f) {
            return false;
        }
    }
    return true;
}

void pressTopButton(Node* layer, Sprite* button) {
    button->runAction(
        Sequence::create(ScaleTo::create(0.5f, 0.9f), ScaleTo::create(0.5f, 1.0f), nullptr));
    setWholeDispatch(false);
    layer->unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    TapSound();
}

Scene* answerTopButtons(Node* layer, const Vec2& point, Sprite* level, Sprite* next, Sprite* prev) {
    auto hit = [&point](const Sprite* button) {
        return button && button->getBoundingBox().containsPoint(point);
    };
    if (hit(level)) {
        pressTopButton(layer, level);
        return Level_screen::createScene();
    }
    if (hit(next) || hit(prev)) {
        Sprite* pressed = hit(next) ? next : prev;
        pressTopButton(layer, pressed);
        RunningLevel = RunningLevel + (pressed == next ? 1 : -1);
        return LoadingScene::createScene();
    }
    return nullptr;
}

bool leaveByTopButtons(Node* layer, const Vec2& point, Sprite* level, Sprite* next, Sprite* prev) {
    Scene* scene = answerTopButtons(layer, point, level, next, prev);
    if (scene) {
        Director::getInstance()->replaceScene(TransitionRoundFade::create(1.5f, scene));
    }
    return scene != nullptr;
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
    owner->scheduleOnce([&busy](float) { busy = false; }, 2.0f, "funSoundON");
    AudioEngine::getInstance()->playEffect(file);
    return true;
}

void playPraise(Node* owner, bool& busy) {
    if (busy) {
        return;
    }
    playGatedVoice(owner, busy, (Random::next() & 1u) ? "great job.mp3" : "fantastic.mp3");
}

}  // namespace shape
