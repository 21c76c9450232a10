/*
 * Builds an examination scene around an animated cat, with a tool panel, a lamp and invisible
 * marker sprites whose boxes serve as hit areas. init blocks input, builds the scene through
 * Create_All, then adds the top buttons and the touch listener. Timers keep the cat idling:
 * SadAnimationCall starts SadAnimation, which goes on queueing clips until catReaction cancels
 * both, plays one clip and books the restart. The back key cancels the timers before the level
 * screen opens.
 */
#include "levels/liver_surgery/phase4_liver_surgery.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// The cat's slots that the examination never shows.
constexpr const char* kHiddenSlots[] = {"Blanket", "pimpal",  "pimpal2",  "pimpal3",
                                        "pimpal4", "pimpal5", "Face_red", "red_eye",
                                        "Dress",   "Dress_3", "Dress_2",  "red_eye2"};

// A plain sprite from the file at the point, scaled (sx, sy), added at the z.
Sprite* addPlain(Node* parent, const char* file, const Vec2& position, float sx, float sy, int z) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScale(sx, sy);
    parent->addChild(sprite, z);
    return sprite;
}

// Hiding a sprite stops it being drawn, but its position and bounding box still work, which is
// what the markers rely on.
Sprite* addHidden(Node* parent, const char* file, const Vec2& position, float sx, float sy, int z) {
    Sprite* sprite = addPlain(parent, file, position, sx, sy, z);
    sprite->setVisible(false);
    return sprite;
}

}  // namespace

phase4_liver_surgery* phase4_liver_surgery::create() {
    return createAutoreleased<phase4_liver_surgery>();
}

Scene* phase4_liver_surgery::createScene() {
    return createSceneWith(create());
}

bool phase4_liver_surgery::init() {
    if (!Layer::init()) {
        return false;
    }
    Touch_Disable();
    TouchManage = true;
    whichlevel = 4;
    scheduleOnce(schedule_selector(phase4_liver_surgery::TouchManageFalse), 3.0f);
    scheduleOnce(schedule_selector(phase4_liver_surgery::EnabledKeyBack), 1.0f);
    scheduleOnce(schedule_selector(phase4_liver_surgery::Start_Vocal), 1.0f);
    // Has to come before the background is rescaled further down, since it creates bgSprite.
    Create_All();

    // The buttons move with I5_Height: a value of 10 would put them at 969 + 25 = 994. The sum is
    // done in double, hence the cast.
    const auto top = static_cast<float>(969 + 2.5 * I5_Height);
    levelButton = addPlain(this, "Setting_Level.png", Vec2(60, top), 1, 1, 5);
    prevButton = addPlain(this, "Setting_Prev.png", Vec2(159, top), 1, 1, 5);
    nextButton = addPlain(this, "Setting_Next.png", Vec2(720, top), 1, 1, 5);

    holdInputFor(3.0f);
    if (isIphone5) {
        setScaleY(0.8f);
        // Replaces the vertical scale set in Create_All. Together with the layer's 0.8 it gives
        // 0.8 * 1.26 = 1.008, so the background keeps just over its full picture height.
        bgSprite->setScaleY(1.26f);
    }
    addTouchListener();
    return true;
}

void phase4_liver_surgery::Create_All() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float h = static_cast<float>(I5_Height);
    idleVoiceIndex = 1;
    hintLayer = HintAnimation::create();
    addChild(hintLayer, 6);
    bgSprite = addPlain(this, "SOV_i-pad.png", Vec2(384 * fx, 512 * fy), fx, fy, 0);

    catSkeleton = SkeletonAnimation::createWithJsonFile("Kitty.json", "Kitty.atlas", 1.0f);
    // The fixed offsets are not scaled by the design factors. With both factors at 1 and I5_Height
    // at 0, the cat stands at (384, -76), its origin below the bottom edge.
    catSkeleton->setPosition(414 * fx - 30, 44 * fy - 120 + 2 * h);
    catSkeleton->setScale(1.7f * fx, 1.7f * fy);
    addChild(catSkeleton, 2);
    // Plays once on track 1, the same track the idle clips are queued on, so they follow it rather
    // than mix with it.
    catSkeleton->setAnimation(1, "Sad", false);
    for (const char* slot : kHiddenSlots) {
        HideSlot(catSkeleton, slot);
    }

    lampSprite = createSprite(this, "SOV_light.png", 667 * fx, 866 * fy - 50, 7);
    // A child of the lamp, so it follows when the lamp moves; the negative z draws it behind the
    // lamp picture.
    lampGlow = createSprite(lampSprite, "SOV_Light2.png", 179 * fx, 144 * fy, -1);
    lampGlow->setVisible(false);
    createPanel();
    createMarkers();

    toolParticles = ParticleSystemQuad::create("ToolCompleteParticle.plist");
    // Creation can fail and give null; the system is otherwise added stopped, so nothing bursts at
    // the start.
    if (toolParticles) {
        addChild(toolParticles, 10);
        toolParticles->stopSystem();
    }
    scheduleUpdate();
    // The id is kept because a single playing effect can only be addressed through it later.
    openingVoiceId =
        AudioEngine::getInstance()->playEffect("oh this patient needs a lever  surgery.mp3");
    // First link of the idle chain; SadAnimationCall then starts the repeating timer.
    scheduleOnce(schedule_selector(phase4_liver_surgery::SadAnimationCall), 0.2f);
}

void phase4_liver_surgery::createPanel() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float sm = DesignFactors::mean();
    const float h = static_cast<float>(I5_Height);
    panelSprite = addPlain(this, "SOV_Panel.png", Vec2(385 * fx, 135 * fy - 2.1f * h), fx, fy, 5);
    gelIcon = addPlain(this, "phase4_pnl_Gel.png", Vec2(110 * fx, 273 * fy - 2 * h), fx, fy, 5);
    startToolPulse(gelIcon);
    // The gel icon alone starts at full opacity and pulsing; the probe, tissue and mask icons
    // start at 150.
    gelIcon->setOpacity(255);
    gelTube = addHidden(this, "phase4_01_Gel.png", Vec2(108 * fx, 195 * fy - 2 * h), sm, sm, 5);
    // A second sprite from the gel picture, already placed and turned for use on the body, apart
    // from the one at the panel.
    gelTubeOnBody =
        addHidden(this, "phase4_01_Gel.png", Vec2(465 * fx - 50, 510 * fy + 2 * h), sm, sm, 5);
    gelTubeOnBody->setRotation(-110);
    // The drop and the spread below start hidden and at scale 0, so making them visible is not
    // enough: they must also be scaled up.
    gelDrop = addHidden(this, "phase4_Gel_drooped.png", Vec2(389 * fx - 50, 472 * fy), 0, 0, 5);
    gelSpread = addHidden(this, "phase4_Gel_drooped_Spread.png",
                          Vec2(381 * fx - 50, 442 * fy + 2 * h), 0, 0, 5);
    probeIcon =
        addPlain(this, "phase4_pnl_sonographytool.png", Vec2(315 * fx, -7 * fy - 2 * h), fx, fy, 5);
    probeIcon->setOpacity(150);
    // Waits far off to the upper right at (2000, 2000) in design units, where its box meets
    // nothing in the scene.
    probe = addHidden(this, "phase4_sonography.png", Vec2(2000 * fx, 2000 * fy), fx, fy, 5);
    tissueIcon =
        addPlain(this, "pase4_pnl_Tishu-paper.png", Vec2(478 * fx, 260 * fy - 2 * h), fx, fy, 5);
    tissueIcon->setOpacity(150);
    tissue = addHidden(this, "phase4_tissueBig.png", Vec2(461 * fx, 199 * fy), fx, fy, 5);
    // Same picture, point and scale as tissueIcon, so swapping one for the other leaves no visible
    // jump.
    tissueStandIn =
        addHidden(this, "pase4_pnl_Tishu-paper.png", Vec2(478 * fx, 260 * fy - 2 * h), fx, fy, 5);
    maskIcon = addPlain(this, "New_04_NewOxyzen2.png", Vec2(666 * fx, -68 * fy - 2 * h), fx, fy, 5);
    maskIcon->setOpacity(150);
    maskOnFace = addHidden(this, "phase4_Oxyzen_Mouth.png", shape::kParked, fx, fy, 5);
}

// Markers are never shown: only their boxes count.
void phase4_liver_surgery::createMarkers() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float sm = DesignFactors::mean();
    const float h = static_cast<float>(I5_Height);
    // The gel picture is reused for most markers just to get a box, and the scale sets how large
    // the hit area is.
    gelTarget =
        addHidden(this, "phase4_01_Gel.png", Vec2(342 * fx, 411 * fy), 0.2f * sm, 0.2f * sm, 5);
    // Starts at the same far point as the probe but at 0.7 of its scale factors, so it cannot
    // touch a target before it is moved.
    probeTip = addHidden(this, "phase4_sonography copy.png", Vec2(2000 * fx, 2000 * fy), 0.7f * fx,
                         0.7f * fy, 5);
    mouthTarget = addHidden(this, "phase4_01_Gel.png", Vec2(384 * fx, 725 * fy), 0.2f, 0.2f, 5);
    maskTip = addHidden(this, "phase4_01_Gel.png", Vec2(642 * fx, 109 * fy), 0.8f, 0.8f, 5);
    lampTarget =
        addHidden(this, "phase4_01_Gel.png", Vec2(530 * fx, 411 * fy + 2 * h), 0.5f, 0.5f, 5);
    // Not a hit area: this picture starts hidden and at scale 0, above the rest at z 200.
    stepPicture = addHidden(this, "phae4_S_G_01.png", Vec2(88 * fx, 904 * fy - 100), 0, 0, 200);
    // Parked at x 9000 so that its box cannot meet lampTarget, near x 530, until it is moved.
    lampTip =
        addHidden(this, "phase4_01_Gel.png", Vec2(9000 * fx, 861 * fy), 0.6f * sm, 0.6f * sm, 50);
}

void phase4_liver_surgery::startToolPulse(Sprite* icon) {
    const float sm = DesignFactors::mean();
    icon->runAction(shape::scalePulse(0.5f, 0.9f * sm, sm));
}

// Starts or restarts the idling: queues one clip at once, then lets SadAnimation add more every
// 1.2 seconds.
void phase4_liver_surgery::SadAnimationCall(float) {
    catSkeleton->addAnimation(1, "Surgery_Sad", false, 0);
    schedule(schedule_selector(phase4_liver_surgery::SadAnimation), 1.2f);
}

void phase4_liver_surgery::SadAnimation(float) {
    // Takes the lowest bit as a coin toss: 7 gives true, 6 gives false.
    const bool second = (Random::next() & 1u) != 0;
    catSkeleton->addAnimation(1, "Surgery_Sad", false, 0);
    // Each tick queues three clips, the first being Surgery_Sad. The toss places Surgery_Sad_EB:
    // last when true, in the middle when false, so it comes exactly once per tick.
    catSkeleton->addAnimation(1, second ? "Surgery_Sad" : "Surgery_Sad_EB", false, 0);
    catSkeleton->addAnimation(1, second ? "Surgery_Sad_EB" : "Surgery_Sad", false, 0);
}

// Interrupts the idling for one clip and a voice line. Both timers are cancelled first, or idle
// clips would go on being queued behind the reaction. This also drops a restart booked by an
// earlier reaction, so the wait counts from the newest one.
void phase4_liver_surgery::catReaction(const char* animation, const char* voice) {
    unschedule(schedule_selector(phase4_liver_surgery::SadAnimationCall));
    unschedule(schedule_selector(phase4_liver_surgery::SadAnimation));
    // setAnimation replaces what is playing and clears the clips queued on track 1, where
    // addAnimation would have waited behind them.
    catSkeleton->setAnimation(1, animation, false);
    // Idling resumes half a second after the clip ends: a 2-second clip restarts it at 2.5
    // seconds, and the first SadAnimation tick follows 1.2 seconds later, at 3.7.
    scheduleOnce(schedule_selector(phase4_liver_surgery::SadAnimationCall),
                 GetAnimationDuration(catSkeleton, animation) + 0.5f);
    AudioEngine::getInstance()->playEffect(voice);
}

// The opening line is started by the build; this timer stays silent.
void phase4_liver_surgery::Start_Vocal(float) {}

void phase4_liver_surgery::Tap_Sound() {
    AudioEngine::getInstance()->playEffect("tap button.mp3");
}

// Needs the three buttons that init creates after Create_All, so it must not be called while the
// scene is still being built.
void phase4_liver_surgery::setTopButtonsVisible(bool visible) {
    for (Sprite* button : {levelButton, nextButton, prevButton}) {
        button->setVisible(visible);
    }
}

void phase4_liver_surgery::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != shape::kBackKey) {
        return;
    }
    // Cancels the timers first, so no idle clip or restart fires while the level screen opens;
    // then the voice lines are cut off.
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
}
