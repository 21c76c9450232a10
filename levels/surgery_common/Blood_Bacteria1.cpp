/*
 * Lets the player find eight spots by steering a lens over them and fills a bar as they turn up.
 * Invisible markers hold the spot positions; after each lens step the base class calls
 * afterLensStep, which tests them against the lens box. The last find sets `level_liver_comp` to
 * 1, plays a burst and schedules the pop of this scene. The layer must therefore have been pushed
 * over another scene.
 */
#include "levels/surgery_common/Blood_Bacteria1.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/ProgressActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

struct Spot {
    float x, y, rotation;
};
constexpr Spot kSpotTable[Blood_Bacteria1::kSpots] = {
    {716, 623, 185}, {444, 684, 58},  {523, 581, 145}, {502, 454, 203},
    {237, 641, 60},  {301, 489, 153}, {343, 603, 204}, {77, 555, 204}};

// Eight spots make 8 * 11 = 88, so the bar ends at 88 percent, and the completion test compares
// with this product rather than with 100.
constexpr int kPercentPerSpot = 11;

}  // namespace

Blood_Bacteria1* Blood_Bacteria1::create() {
    return createAutoreleased<Blood_Bacteria1>();
}

Scene* Blood_Bacteria1::createScene() {
    return createSceneWith(create());
}

// Spots count from 1, so the valid range is 1 to kSpots; Create_All passes its loop index plus
// one.
Vec2 Blood_Bacteria1::spotPosition(int spot) {
    const Spot& s = kSpotTable[spot - 1];
    return shape::design(s.x, s.y);
}

bool Blood_Bacteria1::init() {
    if (!initOpening(schedule_selector(Blood_Bacteria1::Start_Vocal))) {
        return false;
    }
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float mean = DesignFactors::mean();

    // Stays 2 for as long as the scan is unfinished; afterLensStep changes it to 1.
    level_liver_comp = 2;
    foundCount = 0;
    Create_All();

    overlay = createSprite(this, "Blood_backgrounds_iphone0 (2).png", 384 * fx, 512 * fy);
    lens = createSprite(this, "Blood_Round.png", 384 * fx, 512 * fy);
    lens->setScale(mean);
    joystickRing = createSprite(this, "Blood_BTN.png", Vec2(663 * fx, 217 * fy), 50);
    joystickRing->setScale(1.2f * mean);
    // Hidden ring used for measuring: it gives the knob's centre and its travel radius, while the
    // visible ring is drawn larger.
    radiusGauge = createSprite(this, "Blood_BTN.png", Vec2(663 * fx, 217 * fy), 50);
    radiusGauge->setScale(mean);
    radiusGauge->setVisible(false);
    knobCentre = radiusGauge->getPosition();
    // The content size ignores the sprite's scale, hence the factor `mean`. A picture 200 wide at
    // mean 1 gives 200 / 2 * 0.65 = 65.
    knobRadius = radiusGauge->getContentSize().width / 2 * mean * 0.65f;
    knob = createSprite(this, "phase4_machine_02.png", knobCentre, 50);
    knob->setScale(mean);

    burst = shape::addBurst(this, "ToolCompleteParticle.plist", Vec2::ZERO, 10, mean);
    if (burst) {
        // Kept idle until the last spot is found, when resetSystem starts it.
        burst->stopSystem();
    }

    // Has to come before finishOpening, which starts the blinking of the hand created here.
    createTopButtons(true);

    finishOpening(background, 1.23f);
    return true;
}

void Blood_Bacteria1::Create_All() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float mean = DesignFactors::mean();
    background = createSprite(this, "phase4_joystick_bg_03.png", 385 * fx, 510 * fy);
    barFrame = createSprite(this, "phase4_progressbar_01.png",
                            Vec2(403 * fx, 958 * fy + 2 * I5_Height), 100);
    barFrame->setScale(mean);
    progressBar = ProgressTimer::create(Sprite::create("phase4_progressbar_02.png"));
    progressBar->setType(ProgressTimer::Type::BAR);
    // Midpoint x of 0 with a change rate of (1, 0) makes the bar grow from its left end, in width
    // only.
    progressBar->setMidpoint(Vec2(0, 0));
    progressBar->setBarChangeRate(Vec2(1, 0));
    progressBar->setPercentage(0);
    progressBar->setPosition(403 * fx, 957 * fy + 2 * I5_Height);
    progressBar->setScale(mean);
    addChild(progressBar, 100);
    for (int i = 0; i < kSpots; ++i) {
        markers[i] = createSprite(this, "phase4_new_S_G_03.png", spotPosition(i + 1), 0);
        markers[i]->setRotation(kSpotTable[i].rotation);
        markers[i]->setVisible(false);
    }
}

void Blood_Bacteria1::Start_Vocal(float) {
    AudioEngine::getInstance()->playEffect("lets findout whats wrong.mp3");
}

bool Blood_Bacteria1::onTouchesBegan(Touch* touch, Event*) {
    // Must come first, because pressTopBar and the knob test both read the `touchPoint` it stores.
    convert(touch);
    if (TouchManage) {
        return false;
    }
    if (pressTopBar()) {
        return true;
    }
    if (knob->getBoundingBox().containsPoint(touchPoint)) {
        grabKnob("Navigator button Drag 2.mp3");
    }
    return true;
}

void Blood_Bacteria1::onTouchesEnded(Touch* touch, Event*) {
    convert(touch);
    log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
    AudioEngine* audio = AudioEngine::getInstance();
    if (dragging) {
        // Ending a drag silences every effect, a playing voice included; ending another touch
        // stops only the drag sound.
        audio->stopAllEffects();
    }
    audio->stopEffect(dragSound);
    releaseKnob();
}

Rect Blood_Bacteria1::lensArea() const {
    const Size win = Director::getInstance()->getWinSize();
    // Limits the lens centre, not its edges. With a window height of 1024, y may run from 90 to 90
    // + 824 = 914.
    return Rect(0, 90, win.width, win.height - 200);
}

void Blood_Bacteria1::afterLensStep(const Rect& lensBoxBefore) {
    for (int i = 0; i < kSpots; ++i) {
        // The box is from before the step, so a spot counts on the step after the lens has reached
        // it.
        if (!lensBoxBefore.containsPoint(markers[i]->getPosition())) {
            continue;
        }
        // Counts each spot once, however often the lens passes over it again.
        if (!foundSpot[i]) {
            foundSpot[i] = true;
            foundCount += kPercentPerSpot;
            // Starts from the percentage now shown, so the bar does not jump back when finds
            // follow quickly.
            progressBar->runAction(ProgressFromTo::create(0.5f, progressBar->getPercentage(),
                                                          static_cast<float>(foundCount)));
        }
        // The voice is played for the first spot only.
        if (!spotVoicePlayed) {
            spotVoicePlayed = true;
            AudioEngine::getInstance()->playEffect("oh he has problem here .mp3");
        }
    }
    const bool allFound = foundCount == kSpots * kPercentPerSpot;
    // The lens can still be steered during the delay before the pop; `completed` keeps later steps
    // from repeating the burst and the sound.
    if (!allFound || completed) {
        return;
    }
    AudioEngine::getInstance()->stopEffect(dragSound);
    level_liver_comp = 1;
    completed = true;
    if (burst) {
        burst->setPosition(shape::design(385, 510));
        burst->resetSystem();
    }
    AudioEngine::getInstance()->playEffect("particle 1.mp3");
    // The delay leaves the burst on screen before the scene goes.
    scheduleOnce(schedule_selector(Blood_Bacteria1::replace_scene), 1.2f);
}

void Blood_Bacteria1::replace_scene(float) {
    Director::getInstance()->popScene();
}
