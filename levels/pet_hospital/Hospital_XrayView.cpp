/*
 * Runs an x-ray scene where five taps set a bone and a switch fades the skeleton out and in.
 * onTouchesBegan offers a touch to the exit buttons, then the switch, then the bones, and hands
 * the first bone hit to RepairSkeleton. Opacity doubles as state: on the switch it tells on from
 * off, on a bone it counts taps down from 255. A set bone raises repairs and the bar, and a second
 * later checkCompletion decides whether Happy ends the scene.
 */
#include "levels/pet_hospital/Hospital_XrayView.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/GoogleAnalytics.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "app/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// Per broken bone, in the order a touch tests them: its whole image, its ring and the ring's
// place.
struct BrokenBone {
    const char* wholeImage;
    // Index into boneRings, which is not the row: row 6 owns ring 7 and row 7 owns ring 6.
    int ring;
    Vec2 ringPlace;
};
constexpr BrokenBone kBroken[Hospital_XrayView::kBrokenBones] = {
    {"Hospital_ske_ear22.png", 0, {352, 886}},
    {"Hospital_ske_ear12.png", 1, {246, 885}},
    {"Hospital_ske_face.png", 2, {224, 780}},
    {"Hospital_ske_hand.png", 3, {192, 550}},
    {"HospitalXray_ske_body-part.png", 4, {321, 542}},
    {"HospitalXray_ske_bodypart1.png", 5, {321, 624}},
    {"HospitalXray_ske_bodypart2(2).png", 7, {289, 568}},
    {"HospitalXray_ske_bodypart3.png", 6, {255, 621}},
    {"HospitalXray_ske_bodypartLeg2.png", 8, {248, 325}},
};
// What the bar rises by for each repair.
constexpr float kRepairStep = 12.125f;

void play(const char* file) {
    AudioEngine::getInstance()->playEffect(file);
}

void addFinishedBurst(Node* parent, const char* file, const Vec2& at, int z) {
    // addBurst can give null, and then the effect is skipped. A finished burst removes itself, so
    // repeated taps leave no dead emitters in the tree.
    if (ParticleSystemQuad* burst = shape::addBurst(parent, file, at, z, 1.0f)) {
        burst->setAutoRemoveOnFinish(true);
    }
}

}  // namespace

Hospital_XrayView* Hospital_XrayView::create() {
    return createAutoreleased<Hospital_XrayView>();
}

Scene* Hospital_XrayView::createScene() {
    return createSceneWith(create());
}

bool Hospital_XrayView::init() {
    if (!Layer::init()) {
        return false;
    }
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float h = static_cast<float>(I5_Height);
    GoogleAnalytics::sendScreen("Vandrelle : Hospital_XrayView");
    demoClass::UlmPromotion_ShowHomeScreenPopup(false);
    demoClass::UlmPromotion_HideMoreButton();

    const Size win = Director::getInstance()->getWinSize();
    background = Sprite::create("Xray_ZoomView_BG.png");
    background->setPosition(win.width / 2, win.height / 2);
    background->setScale(fx, fy);
    addChild(background, 0);
    addTopBar(60, 159, 720, 969 + 2.5f * h, 1.0f);
    xraySwitch = createSprite(this, "Xray_ZoomView_Switch_On.png", shape::design(695, 318));
    progressFrame =
        createSprite(this, "Xray_ZoomView_ProgressBar_Part1.png", shape::design(701, 641));
    progressBar = addRisingBar(progressFrame, "Xray_ZoomView_ProgressBar_Part2.png");
    CreateCat();
    offPanel = createSprite(this, "Complete_PopupBg.png", shape::design(512, 384), 2);
    offPanel->setOpacity(0);
    scheduleOnce(schedule_selector(ShellLayer::Start_Vocal), 1.0f);
    for (int i = 0; i < kBrokenBones; ++i) {
        Sprite* ring = createSprite(this, "Common_Indication_Round.png", Vec2(0, 0), 2);
        ring->setScale(0.6f);
        ring->runAction(shape::scalePulse(0.3f, 0.5f, 0.6f));
        boneRings[i] = ring;
    }
    for (const BrokenBone& broken : kBroken) {
        boneRings[broken.ring]->setPosition(shape::design(broken.ringPlace.x, broken.ringPlace.y));
    }
    hubButton = Sprite::create("level_back.png");
    hubButton->setScale(DesignFactors::mean());
    hubButton->setPosition(59 * fx, 854 * fy + 2.6f * h);
    addChild(hubButton, 100);
    createKeyListener(1.0f);
    createTouchListener();
    if (isIphone5) {
        setScaleY(0.8f);
        background->setScaleY(1.26f);
    }
    return true;
}

Sprite* Hospital_XrayView::hitArea(int row) const {
    // The ears, the face and hand 1 use the cat's own picture, because their bones are children of
    // it and a child's bounding box is in its parent's coordinates. The other bones sit directly
    // on bodyLayer and are tested by their own box. The row order must match kBroken and bone().
    const std::array<Sprite*, kBrokenBones> areas = {catEar1,   catEar2,      catFace,
                                                     catHand1,  boneBodyPart, boneBody1,
                                                     boneBody2, boneBody3,    boneLeg2};
    return areas[row];
}

Sprite* Hospital_XrayView::bone(int row) const {
    const std::array<Sprite*, kBrokenBones> bones = {boneEar1,  boneEar2,     boneFace,
                                                     boneHand1, boneBodyPart, boneBody1,
                                                     boneBody2, boneBody3,    boneLeg2};
    return bones[row];
}

bool Hospital_XrayView::onTouchesBegan(Touch* touch, Event*) {
    convertTouch(touch);
    // One touch leaves the station at most once: a top button ends it here.
    if (pressWayOut(touchPoint)) {
        return true;
    }
    // The panel fades for 0.5 s after a tap on the switch. Until it is idle a further tap does not
    // flip the switch, so opposite fades do not overlap.
    if (xraySwitch->getBoundingBox().containsPoint(touchPoint) &&
        offPanel->getNumberOfRunningActions() == 0) {
        tapSwitch();
        return true;
    }
    if (xraySwitch->getOpacity() != kOn) {
        return false;
    }
    // The first box hit ends the search even if that bone takes no tap, so where boxes overlap the
    // earlier row wins: an ear goes before the face.
    for (int row = 0; row < kBrokenBones; ++row) {
        if (hitArea(row)->getBoundingBox().containsPoint(touchPoint)) {
            // RepairSkeleton reads ringIndex to find the ring to hide, so it is set before the
            // call.
            ringIndex = kBroken[row].ring;
            RepairSkeleton(bone(row), kBroken[row].wholeImage, bone(row));
            break;
        }
    }
    return true;
}

void Hospital_XrayView::RepairSkeleton(Sprite* boneSprite, std::string wholeImage, Sprite* target) {
    // Below 251 the bone is already set. A running action is the tap bounce or a switch fade; a
    // tap during one is ignored, which keeps a fade's half-way opacity from being read as a tap
    // count.
    if (boneSprite->getOpacity() < 251 || boneSprite->getNumberOfRunningActions() != 0) {
        return;
    }
    play("bone Joint Tap.mp3");
    // Taps find 255, 254, 253, 252 and 251, so the fifth one sets the bone. The decrement at the
    // end then leaves 250, which closes it to further taps.
    if (boneSprite->getOpacity() == 251) {
        boneRings[ringIndex]->setVisible(false);
        target->setTexture(wholeImage);
        play("particle 1.mp3");
        addFinishedBurst(this, "eventPartical1.plist", touchPoint, 1);
        play("X-Ray Progress Bar Move OK.mp3");
        ++repairs;
        // The bar starts from where it stands, which may be mid-move, and heads for the counted
        // total: the third repair aims at 36.375.
        progressBar->runAction(ProgressFromTo::create(0.4f, progressBar->getPercentage(),
                                                      static_cast<float>(repairs) * kRepairStep));
        runAction(Sequence::create(DelayTime::create(1.0f),
                                   CallFunc::create([this] { checkCompletion(); }), nullptr));
    }
    boneSprite->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1),
                                           ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1),
                                           nullptr));
    addFinishedBurst(this, "Baloon_Blast1.plist", touchPoint, 0);
    boneSprite->setOpacity(boneSprite->getOpacity() - 1);
}

void Hospital_XrayView::tapSwitch() {
    play("X-Ray Machine switch on-off.mp3");
    const bool on = xraySwitch->getOpacity() == kOn;
    // A new action is made for each sprite, since one action object can serve only one target at a
    // time.
    const auto fade = [on]() -> FiniteTimeAction* {
        return on ? static_cast<FiniteTimeAction*>(FadeOut::create(0.5f)) : FadeIn::create(0.5f);
    };
    for (Sprite* ring : boneRings) {
        ring->runAction(fade());
    }
    for (Sprite* piece : skeletonPieces()) {
        piece->runAction(fade());
    }
    offPanel->runAction(on ? static_cast<FiniteTimeAction*>(FadeIn::create(0.5f))
                           : FadeOut::create(0.5f));
    xraySwitch->setOpacity(on ? kOff : kOn);
    xraySwitch->setTexture(on ? "Xray_ZoomView_Switch_Off.png" : "Xray_ZoomView_Switch_On.png");
}

void Hospital_XrayView::checkCompletion() {
    // Counted on the repairs, not on the bar's moving value: repairs less than 0.4 s apart
    // would otherwise lose a step and leave the bar short of the end for good.
    if (static_cast<float>(repairs) * kRepairStep > 97) {
        // Reached from nine repairs on: eight give exactly 97, which is not above the limit, nine
        // give 109.125.
        Happy();
        xraySwitch->setTexture("Xray_ZoomView_Switch_Off.png");
    }
}

void Hospital_XrayView::Happy() {
    // Each repair starts its own delayed check, so more than one can pass. The flag lets the first
    // one alone play the sound and book the exit.
    if (happy) {
        return;
    }
    happy = true;
    play("Cat_Happy_7.mp3");
    Is_Hospital_View_Done[2] = true;
    Touch_Disable();
    background->runAction(Sequence::create(DelayTime::create(2.0f),
                                           CallFunc::create([this] { leaveToHub(); }), nullptr));
}

void Hospital_XrayView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode == kBackKey) {
        backKeyToHub();
    }
}
