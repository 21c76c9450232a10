// The five examination tools: picks, drags, hits, releases and the timed step ends.
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/liver_surgery/phase4_liver_surgery.h"
#include "levels/surgery_common/Blood_Bacteria1.h"
#include "levels/surgery_common/Cutting_common.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SoundAction.h"
#include "toolkit/TransitionRoundFade.h"

using namespace engine;

namespace {

float fx() {
    return DesignFactors::x();
}
float fy() {
    return DesignFactors::y();
}
float h() {
    return static_cast<float>(I5_Height);
}
AudioEngine* audio() {
    return AudioEngine::getInstance();
}
// Where the ring shows for every tool but the mask.
Vec2 bellyRing() {
    return Vec2(379 * fx() - 40, 437 * fy() + 2 * h());
}
// The 2 x 2 square at the centre of the spread gel.
Rect gelCentre(const Sprite* gelSpread) {
    // Read from the live bounding box, so the target follows the sprite's current place and scale.
    // The midpoint is the rectangle's origin: a box from x 100 to 300 gives a target from 200 to
    // 202.
    const Rect box = gelSpread->getBoundingBox();
    return Rect(box.getMidX(), box.getMidY(), 2, 2);
}

}  // namespace

// Runs in a fixed order: the TouchManage lock, the top bar buttons, the panel icons, then the
// lamp. A press on the top bar returns before any tool can be picked.
bool phase4_liver_surgery::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    if (TouchManage) {
        return false;
    }
    // A falling gel drop sounds as it lands: it stays where it is through the fade.
    if (shape::pressTopBar(this, touchPoint, {levelButton, prevButton, nextButton},
                           {.stopFirst = [this] { gelDrop->pause(); }})) {
        return true;
    }
    // Opacity doubles as the lock on an icon: 150 means it can't be picked, and the step ends set
    // 150 on the used tool and 250 on the next one. Visibility is not tested, which is why hidden
    // icons are also moved far off the screen.
    auto picked = [this](const Sprite* icon) {
        return icon->getBoundingBox().containsPoint(touchPoint) && icon->getOpacity() != 150;
    };
    if (picked(gelIcon)) {
        pickPanelTool(kGel);
    } else if (picked(probeIcon)) {
        pickPanelTool(kProbe);
    } else if (picked(tissueIcon)) {
        pickPanelTool(kTissue);
    } else if (picked(maskIcon)) {
        pickPanelTool(kMask);
    }
    // Tested apart from the icon chain and only once the mask is on, so the lamp can't be used
    // before that step is done.
    if (lampSprite->getBoundingBox().containsPoint(touchPoint) && maskDone) {
        pickLamp();
    }
    return true;
}

// Marks the tool as held and shows its step picture and hint ring; the dragging itself starts with
// the next move event.
void phase4_liver_surgery::pickPanelTool(int tool) {
    static constexpr const char* kStepPictures[kTools] = {
        nullptr, "phase4_S_G_02.png", "phase4_S_G_03.png", "phase4_S_G_04.png", nullptr};
    idleFrames = 0;
    inHand[tool] = true;
    // A null entry keeps the picture's present texture, as for the gel. The lamp's entry is null
    // too, because it is picked through pickLamp and not here.
    if (kStepPictures[tool]) {
        stepPicture->setTexture(kStepPictures[tool]);
    }
    stepPicture->setVisible(true);
    // Ends any scaling still running on the picture, which would otherwise compete with the new
    // one.
    stepPicture->stopAllActions();
    stepPicture->runAction(EaseSineIn::create(ScaleTo::create(0.3f, fx(), fy())));
    const Vec2 ring =
        tool == kMask ? Vec2(403 * fx() - 20, 677 * fy() + 40 + 2 * h()) : bellyRing();
    hintLayer->RoundHint(ring, 0);
    Tap_Sound();
}

void phase4_liver_surgery::pickLamp() {
    idleFrames = 0;
    lampGlow->setVisible(true);
    inHand[kLamp] = true;
    // Ends the pulse that moveMask started to point out the lamp.
    lampSprite->stopAllActions();
    hintLayer->RoundHint(bellyRing(), 0);
    Tap_Sound();
    // At 1 the release keeps the glow lit. Moving on to 5 lets onTouchesEnded switch it off again
    // if this new drag misses.
    if (lampPlaced == 1) {
        lampPlaced = 5;
    }
}

void phase4_liver_surgery::sayOnce(bool& said, const char* voice) {
    if (!said) {
        said = true;
        audio()->playEffect(voice);
    }
}

// Goes through all tools rather than stopping at the first, since the lamp may still be marked
// while another tool is dragged. A hit clears its own mark, so the following moves skip that tool.
void phase4_liver_surgery::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    for (int tool = kGel; tool < kTools; ++tool) {
        if (!inHand[tool]) {
            continue;
        }
        // Hidden for the length of the drag; onTouchesEnded brings the buttons back.
        setTopButtonsVisible(false);
        switch (tool) {
            case kGel:
                moveGel();
                break;
            case kProbe:
                moveProbe();
                break;
            case kTissue:
                moveTissue();
                break;
            case kMask:
                moveMask();
                break;
            default:
                moveLamp();
                break;
        }
    }
}

// Swaps the panel icon for the tube, which follows the finger 70 design units above it, and tests
// the tube's whole box against the target. The hit starts two timers: gel_animation for the
// visible effect and delay_action_tools for the end of the step.
void phase4_liver_surgery::moveGel() {
    idleFrames = 0;
    gelIcon->setVisible(false);
    // The pick test ignores visibility, so the hidden icon must leave its old place or a touch
    // there would still find it.
    gelIcon->setPosition(5000, 5000);
    gelTube->setVisible(true);
    gelTube->setPosition(touchPoint.x, touchPoint.y + 70 * fy());
    gelTube->setLocalZOrder(100);
    // Has to come before sayOnce, which sets the flag: the opening voice is cut off only for the
    // first gel line.
    if (!gelVoiceSaid) {
        audio()->stopEffect(openingVoiceId);
    }
    sayOnce(gelVoiceSaid, "now appy some ointment.mp3");
    if (!gelTube->getBoundingBox().intersectsRect(gelTarget->getBoundingBox())) {
        return;
    }
    hintLayer->HideHint();
    catReaction("Surgery_Sad", "Cat_Surgery_Sad.mp3");
    idleFrames = 0;
    // With the mark cleared, lifting the finger no longer sends the tube home in releaseTool.
    inHand[kGel] = false;
    // delay_action_tools acts only on the value 1, so this must be set before its timer fires.
    gelDone = 1;
    gelIcon->stopAllActions();
    gelTube->runAction(
        Sequence::create(MoveTo::create(0.5f, Vec2(465 * fx() - 50, 550 * fy() + 2 * h())),
                         RotateTo::create(0.5f, -110), nullptr));
    // Timed to the end of the tube's 0.5 s move, when gel_animation replaces it with
    // gelTubeOnBody.
    scheduleOnce(schedule_selector(phase4_liver_surgery::gel_animation), 0.5f);
    unschedule(schedule_selector(phase4_liver_surgery::delay_action_tools));
    // The spread ends about 3.4 s after the hit (0.5 s wait plus 2.9 s of animation), so 4 s keeps
    // the probe locked until the gel is in place.
    scheduleOnce(schedule_selector(phase4_liver_surgery::delay_action_tools), 4.0f);
}

// Moves the probe picture and a separate tip, and only the tip counts for the hit. A hit sets the
// probe down and pushes the scan scene one second later; update finishes the step when play
// returns here.
void phase4_liver_surgery::moveProbe() {
    idleFrames = 0;
    probeIcon->setVisible(false);
    probeIcon->setPosition(5000, 5000);
    probe->setVisible(true);
    const float x = touchPoint.x;
    const float y = touchPoint.y;
    // High touches pin the height, so the probe moves only sideways there. With fx() and fy() at 1
    // and h() at 0, a finger at y 700 gives tip 600 and probe 500, while y 400 gives tip 650 and
    // probe 150.
    if (y > 625 * fy() - 2.6f * h()) {
        probeTip->setPosition(x - 35 * fx(), 600);
        probe->setPosition(x * fx() + 190, 500);
    } else {
        probeTip->setPosition(x - 35 * fx(), y + 250 * fy());
        probe->setPosition(x * fx() + 190, y - 250 * fy());
    }
    probe->setLocalZOrder(100);
    // Taken anew on each move because the gel sprite changes scale while it spreads.
    probeTarget = gelCentre(gelSpread);
    if (!probeVoiceSaid) {
        audio()->stopEffect(openingVoiceId);
        idleFrames = 0;
    }
    sayOnce(probeVoiceSaid, "lets perform a sonography.mp3");
    if (!probeTip->getBoundingBox().intersectsRect(probeTarget)) {
        return;
    }
    catReaction("Surgery_Pain_Left", "Cat_Surgery_Pain_Left.mp3");
    idleFrames = 0;
    // Keeps releaseTool from hiding the probe and restoring its icon during the second before the
    // scan opens.
    inHand[kProbe] = false;
    probe->setPosition(195 * fx() + 330, -50 * fy() + 2 * h());
    scheduleOnce(schedule_selector(phase4_liver_surgery::delay_joystick_call), 1.0f);
    hintLayer->HideHint();
    stepPicture->setVisible(false);
    audio()->playEffect("sonography machine.mp3");
}

// Shows the tissue under the finger and leaves the counting to rubTissue. The icon is only hidden
// and keeps its place, so the release just has to show it again.
void phase4_liver_surgery::moveTissue() {
    idleFrames = 0;
    tissueIcon->setVisible(false);
    tissue->setVisible(true);
    tissue->setLocalZOrder(100);
    tissue->setPosition(touchPoint.x, touchPoint.y + 30 * fy());
    tissueStandIn->setVisible(true);
    tissueTarget = gelCentre(gelSpread);
    sayOnce(tissueVoiceSaid, "wipe out the jaw.mp3");
    rubTissue();
}

// Counted over every drag: the gel fades at the 30th and 50th rub and is gone after the 50th.
void phase4_liver_surgery::rubTissue() {
    // Off the gel the sound stops and its flag is cleared, but rubCount is kept, so wiping can go
    // on in a later drag.
    if (!tissue->getBoundingBox().intersectsRect(tissueTarget)) {
        rubSoundOn = false;
        audio()->stopEffect(rubSoundId);
        return;
    }
    hintLayer->HideRoundHint();
    // One rub is one move event with contact, not one stroke. Opacity drops to 150 at 30 and to
    // 100 at 50, and contact 51 takes the last branch.
    rubCount += 1;
    if (rubCount == 30) {
        gelSpread->setOpacity(150);
    } else if (rubCount == kRubsToClean) {
        gelSpread->setOpacity(100);
    } else if (rubCount > kRubsToClean) {
        gelSpread->setVisible(false);
        audio()->stopEffect(rubSoundId);
        // Set although the sound was just stopped, so that the check below does not start it again
        // in this same call.
        rubSoundOn = true;
        inHand[kTissue] = false;
        tissueDone = 1;
        // tissueDone is already 1 here, which is what delay_action_tools looks for half a second
        // later.
        scheduleOnce(schedule_selector(phase4_liver_surgery::delay_action_tools), 0.5f);
    }
    if (!rubSoundOn) {
        rubSoundOn = true;
        rubSoundId = audio()->playEffect("tissue.mp3");
    }
}

// The mask picture is drawn at an offset from the finger, so maskTip carries the hit test against
// the mouth.
void phase4_liver_surgery::moveMask() {
    const float x = touchPoint.x;
    const float y = touchPoint.y;
    maskOnFace->setPosition(x + 430, y + 140);
    maskTip->setPosition(x, y + 180 * fy());
    maskIcon->setVisible(false);
    maskOnFace->setVisible(true);
    maskOnFace->setLocalZOrder(100);
    maskIcon->setPosition(7000, 7000);
    // Dragging this high drops the mask at once: the mark is cleared and the icon returns to the
    // panel without waiting for the release.
    if (y >= 700 * fy()) {
        inHand[kMask] = false;
        maskOnFace->setVisible(false);
        maskIcon->setVisible(true);
        maskIcon->setPosition(658 * fx(), 109 * fy());
        hintLayer->HideRoundHint();
        stepPicture->setVisible(false);
    }
    sayOnce(maskVoiceSaid, "lets put on an oxygen mask.mp3");
    if (!maskTip->getBoundingBox().intersectsRect(mouthTarget->getBoundingBox())) {
        return;
    }
    hintLayer->HideRoundHint();
    inHand[kMask] = false;
    maskOnFace->setPosition(238 * fx() + 590, 215 * fy() + 480 + 2 * h());
    // A mask put on again still snaps into place, but the burst, the lamp pulse and the sound loop
    // belong to the first time only.
    if (maskDone) {
        return;
    }
    // Opens the lamp in onTouchesBegan.
    maskDone = true;
    restartToolParticles(Vec2(375 * fx(), 639 * fy()), true);
    stepPicture->setVisible(false);
    const float sm = DesignFactors::mean();
    lampSprite->runAction(shape::scalePulse(0.5f, 1.1f * sm, sm));
    // The repeating timer plays the breathing sound every 4 s until the lamp hits its target and
    // unschedules it.
    if (!oxygenLoopStarted) {
        oxygenLoopStarted = true;
        schedule(schedule_selector(phase4_liver_surgery::sound_call), 4.0f);
    }
}

void phase4_liver_surgery::moveLamp() {
    // Keeps the lamp from going far left. With fx() at 1, a finger at x 300 puts it at 450, while
    // one at 445 puts it at 445.
    const float x = touchPoint.x > 444 * fx() ? touchPoint.x : 450 * fx();
    lampSprite->setPosition(x, touchPoint.y);
    lampTip->setPosition(x, touchPoint.y);
    // The pulse or a return flight would otherwise pull against the drag.
    lampSprite->stopAllActions();
    // Above the particle burst, which is raised to 200.
    lampSprite->setLocalZOrder(220);
    sayOnce(lampVoiceSaid, "show some light.mp3");
    if (!lampTarget->getBoundingBox().intersectsRect(lampTip->getBoundingBox())) {
        return;
    }
    lampPlaced = 1;
    audio()->stopEffect(oxygenSoundId);
    // Stopping the current effect is not enough: the timer would start the next one within 4 s.
    unschedule(schedule_selector(phase4_liver_surgery::sound_call));
    hintLayer->HideRoundHint();
    audio()->playEffect("light put.mp3");
    // Without this the release would send the placed lamp back to its rest position.
    inHand[kLamp] = false;
    if (!lampBurstDone) {
        lampBurstDone = true;
        restartToolParticles(Vec2(375 * fx(), 639 * fy()), true);
    }
    lampSprite->runAction(Place::create(Vec2(575 * fx() - 80, 617 * fy() - 150)));
    // Leaves 0.8 s for the burst and the placed lamp to be seen before the fade begins.
    scheduleOnce(schedule_selector(phase4_liver_surgery::light_set_delay_call), 0.8f);
}

// The steps share one particle system, which is moved first and then restarted so the burst begins
// at the new spot. It may be null; the sound plays in either case.
void phase4_liver_surgery::restartToolParticles(const Vec2& position, bool overPatient) {
    if (toolParticles) {
        toolParticles->setPosition(position);
        if (overPatient) {
            toolParticles->setLocalZOrder(200);
        }
        toolParticles->resetSystem();
    }
    audio()->playEffect("particle 1.mp3");
}

// Tools that hit have already cleared their marks, so only those let go off target reach
// releaseTool.
void phase4_liver_surgery::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    setTopButtonsVisible(true);
    log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
    // A lamp on its target keeps its glow after the finger lifts.
    if (lampPlaced != 1) {
        lampGlow->setVisible(false);
    }
    hintLayer->HideRoundHint();
    for (int tool = kGel; tool < kTools; ++tool) {
        if (inHand[tool]) {
            releaseTool(tool);
        }
    }
}

// Sends a missed tool back to the panel and clears its mark, except for the lamp, so that it can
// be picked again. Moving sprites and their icons use equal delays, so the icon appears as the
// dragged sprite vanishes.
void phase4_liver_surgery::releaseTool(int tool) {
    const Vec2 gelHome(110 * fx(), 273 * fy() - 2 * h());
    const Vec2 tissueHome(478 * fx(), 260 * fy() - 2 * h());
    switch (tool) {
        case kGel:
            inHand[kGel] = false;
            gelTube->runAction(
                Sequence::create(MoveTo::create(0.3f, gelHome), Hide::create(), nullptr));
            // Place comes before Show because moveGel parked the icon at 5000, 5000. The 0.3 s
            // delay matches the tube's flight home.
            gelIcon->runAction(Sequence::create(DelayTime::create(0.3f), Place::create(gelHome),
                                                Show::create(), nullptr));
            stepPicture->setVisible(false);
            hintLayer->HideHint();
            break;
        case kProbe:
            probe->setPosition(269 * fx(), 155 * fy() - 2 * h());
            probeIcon->setPosition(315 * fx(), -7 * fy() - 2 * h());
            inHand[kProbe] = false;
            probe->setVisible(false);
            probeIcon->setVisible(true);
            stepPicture->setVisible(false);
            hintLayer->HideHint();
            break;
        case kTissue:
            inHand[kTissue] = false;
            tissue->runAction(
                Sequence::create(MoveTo::create(0.5f, tissueHome), Hide::create(), nullptr));
            tissueStandIn->runAction(
                Sequence::create(DelayTime::create(0.5f), Hide::create(), nullptr));
            tissueIcon->runAction(
                Sequence::create(DelayTime::create(0.5f), Show::create(), nullptr));
            stepPicture->setVisible(false);
            break;
        case kMask:
            inHand[kMask] = false;
            maskOnFace->setVisible(false);
            maskOnFace->setPosition(shape::kParked);
            maskIcon->stopAllActions();
            maskIcon->setVisible(true);
            maskIcon->setPosition(666 * fx(), -68 * fy() - 2 * h());
            hintLayer->HideRoundHint();
            stepPicture->setVisible(false);
            break;
        default:
            // The lamp stays the tool in hand: a later drag moves it again.
            if (!lampReturnLock) {
                lampReturnLock = true;
                lampSprite->runAction(MoveTo::create(0.3f, Vec2(805 * fx(), 900 * fy())));
                // Takes the hit box far away, so it does not stay where the lamp was let go.
                lampTip->setPosition(12000 * fx(), 12000 * fy());
                unschedule(schedule_selector(phase4_liver_surgery::light_delay_call));
                scheduleOnce(schedule_selector(phase4_liver_surgery::light_delay_call), 0.6f);
            }
            break;
    }
}

// Hides the dragged tube for good and runs three animations side by side: the tube on the body,
// the falling drops and the growing gel.
void phase4_liver_surgery::gel_animation(float) {
    const float sm = DesignFactors::mean();
    gelTube->setVisible(false);
    gelTube->setPosition(5000, 5000);
    gelTube->setScale(0);
    gelTubeOnBody->setLocalZOrder(100);
    gelTubeOnBody->runAction(Sequence::create(
        Show::create(), DelayTime::create(3.5f),
        MoveTo::create(0.5f, Vec2(116 * fx(), 196 * fy() + 2 * h())), Hide::create(),
        DelayTime::create(0.5f), ScaleTo::create(0, 0), Place::create(Vec2(7000, 7000)), nullptr));
    const Vec2 dropTop(389 * fx() - 50, 472 * fy() + 2 * h());
    // Each round grows the drop for 0.5 s and lets it fall for 0.2 s, then shrinks it to 0 so the
    // next round can grow it again.
    gelDrop->runAction(Repeat::create(
        Sequence::create(Show::create(), ScaleTo::create(0.5f, sm), Place::create(dropTop),
                         MoveTo::create(0.2f, Vec2(389 * fx() - 50, 435 * fy() + 2 * h())),
                         SoundAction::create("cream put.mp3", 0.29f, 0), Place::create(dropTop),
                         Hide::create(), ScaleTo::create(0, 0), nullptr),
        3));
    // Waits 0.9 s, past the first drop's 0.7 s, then grows to half size, rests for 1 s and grows
    // to full size: 0.9 + 0.5 + 1.0 + 0.5 = 2.9 s in all.
    gelSpread->runAction(Sequence::create(Show::create(), DelayTime::create(0.9f),
                                          ScaleTo::create(0.5f, 0.5f * sm), DelayTime::create(1.0f),
                                          ScaleTo::create(0.5f, sm), nullptr));
}

// Ends both the gel and the tissue step, telling them apart by which field is 1. Each is raised to
// 2 at once, so the later call for the tissue does not run the gel part again.
void phase4_liver_surgery::delay_action_tools(float) {
    if (gelDone == 1) {
        gelDone = 2;
        gelIcon->setPosition(110 * fx(), 273 * fy() - 2 * h());
        gelIcon->runAction(Sequence::create(DelayTime::create(0.5f), Show::create(), nullptr));
        // Locks the gel icon against picking; the probe gets 250 below and becomes the next tool.
        gelIcon->setOpacity(150);
        stepPicture->setVisible(false);
        startToolPulse(probeIcon);
        probeIcon->setOpacity(250);
        restartToolParticles(Vec2(342 * fx(), 411 * fy()));
    }
    if (tissueDone == 1) {
        tissueDone = 2;
        tissue->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(434 * fx(), 110 * fy())),
                                           Hide::create(), DelayTime::create(2.0f),
                                           Place::create(Vec2(7000, 7000)), ScaleTo::create(0, 0),
                                           nullptr));
        tissueStandIn->runAction(
            Sequence::create(DelayTime::create(0.5f), Hide::create(), nullptr));
        tissueIcon->runAction(Sequence::create(
            DelayTime::create(0.5f), Place::create(Vec2(478 * fx(), 260 * fy() - 2 * h())),
            Show::create(), nullptr));
        tissueIcon->setOpacity(150);
        stepPicture->setVisible(false);
        startToolPulse(maskIcon);
        maskIcon->setOpacity(250);
        restartToolParticles(Vec2(342 * fx(), 411 * fy()));
        // Waits out the icon's 0.5 s sequence. Stopping the icon's actions any sooner would also
        // cancel its Place and Show.
        scheduleOnce(schedule_selector(phase4_liver_surgery::delay_tool3_action), 0.6f);
    }
}

void phase4_liver_surgery::delay_tool3_action(float) {
    tissueIcon->stopAllActions();
}

void phase4_liver_surgery::light_delay_call(float) {
    lampReturnLock = false;
}

// The id is kept so that moveLamp can stop the latest playback.
void phase4_liver_surgery::sound_call(float) {
    oxygenSoundId = audio()->playEffect("oxygen mask.mp3");
}

// The engine holds this scene, paused, until the scan pops itself.
void phase4_liver_surgery::delay_joystick_call(float) {
    Director::getInstance()->pushScene(Blood_Bacteria1::createScene());
}

void phase4_liver_surgery::light_set_delay_call(float) {
    Director::getInstance()->replaceScene(
        TransitionRoundFade::create(1.0f, Cutting_common::createScene()));
}

// Counts idle frames and takes up the result left in level_liver_comp. The value 1 ends the probe
// step and opens the tissue; 2 puts the probe icon back and pulses it for another go.
void phase4_liver_surgery::update(float) {
    idleFrames += 1;
    if (level_liver_comp == 1) {
        // Overwritten at once, here and in the branch for 2, so the next frame does not run the
        // same branch again.
        level_liver_comp = 5;
        log("case 1:");
        tissueIcon->setOpacity(250);
        startToolPulse(tissueIcon);
        probe->setVisible(false);
        probeIcon->setVisible(true);
        probeIcon->setPosition(315 * fx(), -7 * fy() - 2 * h());
        probeIcon->setOpacity(150);
        probeIcon->stopAllActions();
    } else if (level_liver_comp == 2) {
        level_liver_comp = 4;
        log("case 2:");
        probeIcon->setVisible(true);
        probeIcon->setPosition(265 * fx(), 172 * fy());
        startToolPulse(probeIcon);
        probe->setVisible(false);
    }
    if (lampPlaced == 5) {
        lampPlaced = 10;
    }
    // An equality test is enough because the count rises by one and returns to 0 here. Without
    // further touches the voice comes back every 500 frames.
    if (idleFrames == kIdleFrames) {
        log("Idel call..");
        idleFrames = 0;
        unschedule(schedule_selector(phase4_liver_surgery::idel_sound_call));
        scheduleOnce(schedule_selector(phase4_liver_surgery::idel_sound_call), 0.1f);
    }
}

void phase4_liver_surgery::idel_sound_call(float) {
    static constexpr const char* kLines[] = {
        "aw i should hurry up.mp3", "aww the patient is in pain .mp3", "let me do it faster .mp3"};
    log("idel sound/..");
    const int line = idleVoiceIndex;
    // The remainder keeps the index in 1 to 3: 1 % 3 + 1 is 2, and 3 % 3 + 1 is 1 again.
    idleVoiceIndex = idleVoiceIndex % 3 + 1;
    audio()->playEffect(kLines[line - 1]);
}
