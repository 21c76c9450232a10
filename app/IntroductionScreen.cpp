#include "app/IntroductionScreen.h"

#include <string>
#include <vector>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelDispatch.h"
#include "app/LevelStory.h"
#include "app/demoClass.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Label.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

Scene* IntroductionScreen::createScene() {
    return createSceneWith(IntroductionScreen::create());
}

IntroductionScreen* IntroductionScreen::create() {
    return createAutoreleased<IntroductionScreen>();
}

bool IntroductionScreen::init() {
    if (!initScreen("Orrowick : IntroductionScreen")) {
        return false;
    }

    createKeyListener();
    createTouchListener();

    particle = ParticleSetup::create();
    addChild(particle, 100);

    const Size win = Director::getInstance()->getWinSize();
    background = Sprite::create("level_bg.png");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background);

    scheduleOnce(schedule_selector(IntroductionScreen::Start_Vocal), 1.0f);
    scheduleOnce(schedule_selector(IntroductionScreen::Create_PlayArea), 1.0f);

    if (isIphone5) {
        setScaleY(0.8f);
        background->setScaleY(1.26f);
    }
    return true;
}

void IntroductionScreen::Create_PlayArea(float) {
    const float xf = DesignFactors::x();
    const float yf = DesignFactors::y();

    std::string storyText;
    float narrationLength = 0;
    if (const LevelStory* story = LevelStory::forLevel(RunningLevel)) {
        storyText = story->text;
        std::vector<FiniteTimeAction*> narration;
        for (const LevelStory::Narration& line : story->narration) {
            narration.push_back(SoundAction::create(line.file, line.seconds, 0));
        }
        runAction(Sequence::create(narration));
        narrationLength = story->length;
    }

    panel = Sprite::create("IS_Panel.png");
    panel->setPosition(397 * xf, 558 * yf);
    addChild(panel);

    okButton = Sprite::create("IS_OK.png");
    okButton->setPosition(384 * xf, 284 * yf);
    addChild(okButton, 5);
    // The pulse ends in level_transfer, which stops it, so it runs once.
    okButton->runAction(Sequence::create(DelayTime::create(narrationLength),
                                         ScaleTo::create(0.3f, 1.1f), ScaleTo::create(0.3f, 1.0f),
                                         CallFunc::create([this] { level_transfer(); }), nullptr));

    storyLabel = Label::createWithTTF(storyText, "Cleopatr_0.ttf", 40, Size::ZERO,
                                      TextHAlignment::LEFT, TextVAlignment::TOP);
    storyLabel->setTextColor(Color4B(255, 255, 255, 255));
    storyLabel->setPosition(406 * xf, 572 * yf);
    addChild(storyLabel);
    storyLabel->setDimensions(550, 400);
    storyLabel->setOverflow(Label::Overflow::SHRINK);
}

void IntroductionScreen::level_transfer() {
    leave(Exit::OK_PULSE);
}

void IntroductionScreen::leave(Exit exit) {
    if (okButton) {
        okButton->stopAllActions();
    }
    AudioEngine::getInstance()->stopAllEffects();
    stopAllActions();
    unscheduleAllCallbacks();
    if (exit == Exit::OK_TAP) {
        AudioEngine::getInstance()->playEffect("tap button.mp3");
    }
    if (exit != Exit::BACK_KEY && okButton) {
        okButton->runAction(
            Sequence::create(ScaleTo::create(0.2f, 0.9f), ScaleTo::create(0.2f, 1.0f), nullptr));
    }
    DisableKeyBack();
    DisableTouch();
    demoClass::UlmPromotion_HideMoreButton();
    runAction(Sequence::create(DelayTime::create(0.3f),
                               CallFunc::create([] { LevelDispatch::start(RunningLevel); }),
                               nullptr));
}

bool IntroductionScreen::onTouchesBegan(Touch* touch, Event*) {
    const Vec2 point = convertTouch(touch);
    if (okButton && okButton->getBoundingBox().containsPoint(point)) {
        leave(Exit::OK_TAP);
        return false;
    }
    return true;
}

void IntroductionScreen::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode == kBackKey) {
        leave(Exit::BACK_KEY);
    }
}
