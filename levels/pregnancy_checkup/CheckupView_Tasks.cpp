/*
 * Turns each finger move into one step of the checkup tool being held: the tool follows the finger
 * until it meets its target, then its effect plays. onTouchesMoved stores the finger's position in
 * touchPoint and passes control to the mover of selectedTool. On success a mover sets taskDone and
 * clears selectedTool, except the stethoscope's, which listens until the finger lifts. Tool,
 * panel, face and particles run as separate timed sequences, so their delays have to be kept in
 * step.
 */
#include <cmath>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Value.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/pregnancy_checkup/CheckupView.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SetAnimationAction.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// Compares bounding boxes, not drawn shapes. Visibility plays no part, so a hidden node can still
// be hit.
bool meets(const Node* a, const Node* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

// Only the size is scaled here; x and y must arrive already multiplied by the design factors.
Rect designRect(float x, float y, float w, float h) {
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    return Rect(x, y, w * sx, h * sy);
}

// Whole seconds of an animation, as the reactions count them.
float wholeSeconds(SkeletonAnimation* face, const char* animation) {
    // The cast through int drops the fraction: 2.7 seconds become 2, so a triple wait lasts 6
    // seconds and not 8.1. Anything under a second gives no wait at all.
    return static_cast<float>(static_cast<int>(GetAnimationDuration(face, animation)));
}

}  // namespace

void CheckupView::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = layerPoint(touch);
    if (selectedTool != kNoTool) {
        hide_ui();
        switch (selectedTool) {
            case kTowel:
                moveTowel();
                break;
            case kMedicine:
                moveMedicine();
                break;
            case kPressure:
                movePressure();
                break;
            case kGel:
                moveGel();
                break;
            case kProbe:
                moveProbe();
                break;
            case kStethoscope:
                moveStethoscope();
                break;
            case kOxygenMask:
                moveOxygenMask();
                break;
            case kTissues:
                moveTissues();
                break;
            default:
                break;
        }
    }
    // Also true when a mover has just finished its tool above. Later moves of the same finger then
    // end up here and cannot start the reaction twice.
    if (selectedTool == kNoTool) {
        hide_ui();
    }
}

// Clears the scheduled idle callbacks. A Sad_call waiting in an action sequence on the face is
// separate and goes only when the face's actions are stopped.
void CheckupView::stopIdle() {
    unschedule(schedule_selector(CheckupView::Sad_call));
    unschedule(schedule_selector(CheckupView::Count_Is_Char_Sad));
    unschedule(schedule_selector(CheckupView::Char_sad_anim));
}

// The smile with its blinks, then the idle tick again after three times its whole seconds.
void CheckupView::smileReaction(bool loopFirst) {
    // Removes an earlier reaction's pending Sad_call, which would otherwise fire in the middle of
    // this smile.
    face->stopAllActions();
    face->clearTracks();
    face->setAnimation(1, "Idle_Amile", loopFirst);
    face->addAnimation(1, "Idle_Amile_EB", false, 0);
    face->addAnimation(1, "Idle_Amile", false, 0);
    // The last entry loops, so the face keeps blinking until another animation is set.
    face->addAnimation(1, "Idle_Amile_EB", true, 0);
    face->runAction(Sequence::create(DelayTime::create(3 * wholeSeconds(face, "Idle_Amile")),
                                     CallFunc::create([this] { Sad_call(); }), nullptr));
}

// After a hit the towel takes 0.2 s to reach its spot, holds for 1.5 s and goes home in 0.2 s. Its
// panel therefore reappears at 1.9 s and shrinks away between 2.2 and 2.4 s, and the next panels
// grow from 2.5 s.
void CheckupView::moveTowel() {
    Sprite* towel = toolSprite[kTowel];
    towel->setPosition(touchPoint + shape::design(0, 100));
    if (toolPanel[kTowel]->isVisible()) {
        toolPanel[kTowel]->setVisible(false);
    }
    if (!meets(towel, pointHand)) {
        return;
    }
    towel->runAction(Sequence::create(
        MoveTo::create(0.2f, shape::design(420, 651)), DelayTime::create(1.5f),
        MoveTo::create(0.2f, toolHome[kTowel]), MoveTo::create(0, shape::kParked), nullptr));
    toolPanel[kTowel]->runAction(Sequence::create(DelayTime::create(1.9f), Show::create(),
                                                  DelayTime::create(0.3f), ScaleTo::create(0.2f, 0),
                                                  nullptr));
    stopIdle();
    smileReaction(true);
    AudioEngine::getInstance()->playEffect("Face_Idle_Amile.mp3");
    for (int k = 1; k <= kDrops; ++k) {
        sweatDrop[k]->runAction(Sequence::create(DelayTime::create(0.8f), Hide::create(), nullptr));
    }
    particleLayer->ResetParticle(false, shape::design(391, 651), 1.7f);
    praiseAfter(1.7f);
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    // Counts on the tools from kMedicine to kStethoscope having consecutive numbers; kTissues is
    // opened by its own call below.
    for (int n = kMedicine; n <= kStethoscope; ++n) {
        toolPanel[n]->runAction(
            Sequence::create(DelayTime::create(2.5f), ScaleTo::create(0.2f, sx, sy), nullptr));
    }
    toolSoundId = AudioEngine::getInstance()->playEffect("pills put.mp3");
    toolPanel[kTissues]->runAction(
        Sequence::create(DelayTime::create(2.5f), ScaleTo::create(0.2f, sx, sy), nullptr));
    pointHand->setVisible(false);
    taskDone[kTowel] = true;
    // With no tool selected, onTouchesEnded skips returnTool, which would add a second return
    // movement to a towel already on its way.
    selectedTool = kNoTool;
}

void CheckupView::moveMedicine() {
    Sprite* medicine = toolSprite[kMedicine];
    medicine->setPosition(touchPoint + shape::design(0, 120));
    if (!meets(medicine, pointHand)) {
        return;
    }
    // The move and the shrinking take 0.5 s together, which is when the burst and the praise are
    // due. The scale comes back only after parking, so the medicine does not reappear at the spot.
    medicine->runAction(Sequence::create(
        MoveTo::create(0.2f, shape::design(430, 531)), ScaleTo::create(0.3f, 0),
        MoveTo::create(0, shape::kParked), ScaleTo::create(0, DesignFactors::mean()), nullptr));
    stopIdle();
    face->stopAllActions();
    face->runAction(Sequence::create(DelayTime::create(0.3f),
                                     SetAnimationAction::create(face, "Idle_Eating", false),
                                     SoundAction::create("Face_Idle_Eating.mp3", 1.4f, 0),
                                     SetAnimationAction::create(face, "Idle_Amile_EB", true),
                                     CallFunc::create([this] { Sad_call(); }), nullptr));
    particleLayer->ResetParticle(false, shape::design(433, 541), 0.5f);
    praiseAfter(0.5f);
    pointHand->setVisible(false);
    taskDone[kMedicine] = true;
    selectedTool = kNoTool;
}

void CheckupView::movePressure() {
    Sprite* meter = toolSprite[kPressure];
    meter->setPosition(touchPoint + shape::design(0, 120));
    if (toolPanel[kPressure]->isVisible()) {
        toolPanel[kPressure]->setVisible(false);
    }
    if (!meets(meter, pointHand)) {
        return;
    }
    // The needle climbs in steps of 20 degrees, reaches 80 at 2.5 s and holds until 3.0 s, just
    // when the cuff disappears. The fall back to 0 ends at 3.2 s.
    bpNeedle->runAction(Sequence::create(
        DelayTime::create(0.5f), RotateTo::create(0.2f, 20), DelayTime::create(0.2f),
        RotateTo::create(0.2f, 40), DelayTime::create(0.5f), RotateTo::create(0.2f, 60),
        DelayTime::create(0.5f), RotateTo::create(0.2f, 80), DelayTime::create(0.5f),
        RotateTo::create(0.2f, 0), nullptr));
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    // The meter comes back 20 left of its home and stays there beside its hidden panel.
    meter->runAction(Sequence::create(
        Hide::create(), MoveTo::create(0, bpCuff->getPosition()), DelayTime::create(3.0f),
        Show::create(), MoveTo::create(0.2f, toolHome[kPressure]),
        MoveTo::create(0, Vec2(268 * sx, 90 * sy - 2.6f * I5_Height)), nullptr));
    bpCuff->runAction(
        Sequence::create(Show::create(), DelayTime::create(3.0f), Hide::create(), nullptr));
    unschedule(schedule_selector(CheckupView::Char_sad_anim));
    unschedule(schedule_selector(CheckupView::Count_Is_Char_Sad));
    smileReaction(false);
    AudioEngine::getInstance()->playEffect("Face_Idle_Amile.mp3");
    particleLayer->ResetParticle(false, bpCuff->getPosition(), 3.0f);
    praiseAfter(3.0f);
    // Runs on the layer, so the stopAllActions in silenceScene also ends the remaining repeats
    // when the level is left.
    runAction(Repeat::create(SoundAction::create("blood pressure check.mp3", 0.6f, 0), 5));
    pointHand->setVisible(false);
    taskDone[kPressure] = true;
    selectedTool = kNoTool;
}

// Each move with the tip on the blob adds a hundredth of the design scale, so growth follows the
// number of move events and not the time. From 0.6, where resetMonitor leaves the blob, about 40
// such moves fill it.
void CheckupView::moveGel() {
    Sprite* tube = toolSprite[kGel];
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    tube->setPosition(touchPoint + shape::design(0, 120));
    toolTip->setPosition(tube->getPosition() - shape::design(50, 40));
    if (toolPanel[kGel]->isVisible()) {
        toolPanel[kGel]->setVisible(false);
    }
    // The position is already scaled. Taking off 15 and giving a size of 30 centres the test
    // square on the blob's position, however far it has grown.
    const Vec2 blob = gelBlob->getPosition();
    if (!designRect(blob.x - 15 * sx, blob.y - 15 * sy, 30, 30)
             .intersectsRect(toolTip->getBoundingBox())) {
        return;
    }
    // Visibility is also what moveProbe takes as the sign that gel has been applied.
    if (!gelBlob->isVisible()) {
        gelBlob->setVisible(true);
    }
    if (gelBlob->getScaleX() < sx) {
        // The delay on the tip serves as a timer: while it runs, further moves do not restart the
        // sound.
        if (toolTip->getNumberOfRunningActions() == 0) {
            toolSoundId = AudioEngine::getInstance()->playEffect("cream put.mp3");
            toolTip->runAction(DelayTime::create(0.5f));
        }
        pointHand->setVisible(false);
        gelBlob->setScaleX(
            static_cast<float>(static_cast<double>(gelBlob->getScaleX()) + 0.01 * sx));
        gelBlob->setScaleY(
            static_cast<float>(static_cast<double>(gelBlob->getScaleY()) + 0.01 * sx));
        return;
    }
    // A blob finished earlier was set to exactly sx, so it leaves here and completion does not run
    // again.
    if (gelBlob->getScaleX() == sx) {
        return;
    }
    tube->runAction(Sequence::create(MoveTo::create(0.2f, toolHome[kGel]),
                                     MoveTo::create(0, shape::kParked), nullptr));
    toolPanel[kGel]->runAction(Sequence::create(
        DelayTime::create(0.2f), Show::create(),
        CallFunc::create([this] { show_Tool_Pick_Indication(Value(static_cast<int>(kProbe))); }),
        nullptr));
    // Cuts off the overshoot and gives the height its own factor, since both axes grew in steps of
    // sx.
    gelBlob->setScale(sx, sy);
    particleLayer->ResetParticle(false, gelBlob->getPosition(), 0);
    appreciation_Vocal();
    unschedule(schedule_selector(CheckupView::Char_sad_anim));
    unschedule(schedule_selector(CheckupView::Count_Is_Char_Sad));
    smileReaction(false);
    AudioEngine::getInstance()->playEffect("Face_Idle_Amile.mp3");
    taskDone[kGel] = true;
    selectedTool = kNoTool;
}

// The blob's box counts even while hidden, so the probe works with or without gel. Either way the
// probe vanishes and the monitor opens, and both stay so until resetMonitor runs, on the next tool
// pick or when the baby popup closes.
void CheckupView::moveProbe() {
    Sprite* probe = toolSprite[kProbe];
    probe->setPosition(touchPoint + shape::design(0, 120));
    if (toolPanel[kProbe]->isVisible()) {
        toolPanel[kProbe]->setVisible(false);
    }
    if (!meets(probe, gelBlob)) {
        return;
    }
    toolSoundId = AudioEngine::getInstance()->playEffect("sonography check up.mp3");
    monitor->setVisible(true);
    probe->setVisible(false);
    if (!gelBlob->isVisible()) {
        // The count is the largest 32-bit unsigned value, so in practice the flicker runs until
        // resetMonitor stops it.
        monitorBaby->runAction(Sequence::create(
            DelayTime::create(1.0f),
            Repeat::create(Sequence::create(
                               CallFunc::create([this] { setUltra_Sound_Monitor_Baby_Opacity(); }),
                               DelayTime::create(0.7f), nullptr),
                           4294967295u),
            nullptr));
        show_Tool_Pick_Indication(Value(static_cast<int>(kGel)));
    } else {
        runAction(SoundAction::create("CAN YOU SEE THE BABY OH IT'S A BOY .mp3", 1.0f, 0));
        taskDone[kProbe] = true;
        // Two steps are needed: the first, at 1 s, raises the opacity to 50; the second, at 2 s,
        // finds 50 and reveals the baby. The popup begins to open 1 s later.
        const auto step = [this] { setUltra_Sound_Monitor_Baby_Opacity(); };
        monitorBaby->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create(step),
                                                DelayTime::create(1.0f), CallFunc::create(step),
                                                nullptr));
    }
    scheduleOnce(schedule_selector(CheckupView::Sad_call), 0.1f);
    pointHand->setVisible(false);
    taskDone[kProbe] = true;
    selectedTool = kNoTool;
}

// The opacity itself is the state. Up to 49 the scan is still unclear: without gel it switches
// between 20 and 40, with gel it goes to 50. A call that finds 50 or more shows the picture fully
// and schedules the popup.
void CheckupView::setUltra_Sound_Monitor_Baby_Opacity() {
    if (monitorBaby->getOpacity() <= 49) {
        if (!gelBlob->isVisible()) {
            monitorBaby->setOpacity(monitorBaby->getOpacity() == 20 ? 40 : 20);
        } else {
            monitorBaby->setOpacity(50);
        }
        return;
    }
    monitorBaby->setOpacity(255);
    babyPicture->setTexture(getFormatedString("CV_Baby%d.png", babyIndex));
    girlLabel->setTexture("CV_Its_A_Girl.png");
    scheduleOnce(schedule_selector(CheckupView::baby_Popup_Open), 1.0f);
}

void CheckupView::baby_Popup_Open(float) {
    if (birthParticle1) {
        birthParticle1->resetSystem();
    }
    if (birthParticle2) {
        birthParticle2->resetSystem();
    }
    AudioEngine::getInstance()->playEffect("CONGRATULATIONS IT'S A GIRL .mp3");
    // onTouchesBegan treats the popup as open only at scale 1, so a tap during this half second
    // does not close it.
    babyPopup->runAction(ScaleTo::create(0.5f, 1));
}

// Called on each move over a listening spot, yet starts the looping sound once, because the
// endless action on toolTip marks it as playing. Code that stops the sound must also stop the
// tip's actions, or the next contact stays silent.
void CheckupView::startHeartbeat() {
    if (toolTip->getNumberOfRunningActions() != 0) {
        return;
    }
    AudioEngine* audio = AudioEngine::getInstance();
    audio->stopEffect(toolSoundId);
    toolSoundId = audio->playEffect("heart beat.mp3", true);
    toolTip->runAction(RepeatForever::create(DelayTime::create(1.0f)));
}

void CheckupView::moveStethoscope() {
    const float sx = DesignFactors::x();
    // Touches further left leave the tool where it was. The tip sits 120 left of the finger, so it
    // cannot be dragged past 395 in design units.
    if (touchPoint.x < 515 * sx) {
        return;
    }
    Sprite* stethoscope = toolSprite[kStethoscope];
    stethoscope->setPosition(touchPoint + shape::design(300, 0));
    toolTip->setPosition(stethoscope->getPosition() + shape::design(-420, 90));
    if (toolPanel[kStethoscope]->isVisible()) {
        toolPanel[kStethoscope]->setVisible(false);
    }
    // Tested before the fixed spot below, so the blob wins where the tip overlaps both. Listening
    // here does not set taskDone.
    if (meets(toolTip, gelBlob)) {
        heartReached = true;
        if (heartVocalPlayed == 0) {
            AudioEngine::getInstance()->stopEffect(vocalId);
            sayVoice("CAN YOU LISTEN TO THE BABY'S HEART BEAT.mp3");
            heartVocalPlayed = 1;
        }
        startHeartbeat();
        heartLine->setVisible(true);
        heartButton->setVisible(true);
        heartButton->setScale(0.2f);
        pointHand2->setVisible(false);
        pointHand->setVisible(false);
        return;
    }
    if (designRect(410 * sx, 430 * DesignFactors::y(), 90, 40)
            .intersectsRect(toolTip->getBoundingBox())) {
        heartReached = true;
        startHeartbeat();
        pointHand->setVisible(false);
        pointHand2->setVisible(false);
        taskDone[kStethoscope] = true;
        heartLine->setVisible(true);
        heartButton->setVisible(true);
        heartButton->setScale(0.3f);
        return;
    }
    toolTip->stopAllActions();
    AudioEngine::getInstance()->stopEffect(toolSoundId);
    heartLine->setVisible(false);
    heartButton->setVisible(false);
}

void CheckupView::moveOxygenMask() {
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    if (touchPoint.y > 380 * sy) {
        return;
    }
    Sprite* mask = toolSprite[kOxygenMask];
    mask->setPosition(touchPoint + shape::design(-300, -70));
    if (toolPanel[kOxygenMask]->isVisible()) {
        toolPanel[kOxygenMask]->setVisible(false);
    }
    const Vec2 m = mask->getPosition();
    // The test area is a small part of the mask's reach: 80 by 50 units, starting 30 left of the
    // finger (270 - 300) and 310 above it (380 - 70).
    if (!designRect(m.x + 270 * sx, m.y + 380 * sy, 80, 50)
             .intersectsRect(pointHand->getBoundingBox())) {
        return;
    }
    if (breathingParticle) {
        breathingParticle->resetSystem();
    }
    scheduleOnce(schedule_selector(CheckupView::stop_Breathing_Particle), 1.5f);
    stopIdle();
    face->clearTracks();
    face->setAnimation(1, "Idle_Oh", false);
    AudioEngine::getInstance()->playEffect("Face_Idle_Oh.mp3");
    face->runAction(Sequence::create(DelayTime::create(wholeSeconds(face, "Idle_Oh")),
                                     CallFunc::create([this] { Sad_call(); }), nullptr));
    // The mask is held until 1.7 s and is home at 1.9 s; the burst, the praise and the panel below
    // use these times. The breathing particles stop at 1.5 s, before it leaves.
    mask->runAction(Sequence::create(
        MoveTo::create(0.2f, shape::design(180, 250)), DelayTime::create(1.5f),
        MoveTo::create(0.2f, toolHome[kOxygenMask]), MoveTo::create(0, shape::kParked), nullptr));
    toolPanel[kOxygenMask]->runAction(
        Sequence::create(DelayTime::create(1.9f), Show::create(), nullptr));
    particleLayer->ResetParticle(false, shape::design(430, 550), 1.7f);
    praiseAfter(1.7f);
    toolSoundId = AudioEngine::getInstance()->playEffect("oxygen mask.mp3");
    pointHand->setVisible(false);
    taskDone[kOxygenMask] = true;
    selectedTool = kNoTool;
}

void CheckupView::moveTissues() {
    Sprite* tissues = toolSprite[kTissues];
    tissues->setPosition(touchPoint + shape::design(0, 70));
    bool rubbed = false;
    // One move fades one drop at most, the lowest-numbered visible one under the tissues.
    for (int k = 1; k <= kDrops && !rubbed; ++k) {
        Sprite* drop = sweatDrop[k];
        if (!drop->isVisible() || !meets(tissues, drop)) {
            continue;
        }
        rubbed = true;
        if (toolTip->getNumberOfRunningActions() == 0) {
            toolSoundId = AudioEngine::getInstance()->playEffect("towel RUB.mp3");
            toolTip->runAction(DelayTime::create(0.7f));
        }
        // From 255 a drop falls by 10 a move and stands at 15 after 24 moves; the 25th hides it.
        // The opacity then returns to 255, so the drop is at full strength when next shown.
        if (drop->getOpacity() > 20) {
            drop->setOpacity(drop->getOpacity() - 10);
        } else if (drop->getOpacity() != 0) {
            drop->setOpacity(0);
            drop->setVisible(false);
            drop->setOpacity(255);
        }
        pointHand->setVisible(false);
    }
    // Only a rubbing move finishes the wipe, so it cannot finish while no sweat shows.
    if (!rubbed) {
        return;
    }
    for (int k = 1; k <= kDrops; ++k) {
        if (sweatDrop[k]->isVisible()) {
            return;
        }
    }
    tissues->runAction(Sequence::create(MoveTo::create(0.2f, toolHome[kTissues]),
                                        MoveTo::create(0, shape::kParked), nullptr));
    toolPanel[kTissues]->runAction(
        Sequence::create(DelayTime::create(0.2f), Show::create(), nullptr));
    unschedule(schedule_selector(CheckupView::Count_Is_Char_Sad));
    unschedule(schedule_selector(CheckupView::Char_sad_anim));
    particleLayer->ResetParticle(false, sweatDrop[1]->getPosition(), 0);
    appreciation_Vocal();
    scheduleOnce(schedule_selector(CheckupView::Sad_call), 0);
    taskDone[kTissues] = true;
    selectedTool = kNoTool;
}
