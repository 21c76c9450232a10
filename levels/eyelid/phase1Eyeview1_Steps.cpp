/*
 * Drives an eyelid operation as a chain of touch steps: tissue, syringe, pencil, cloth, lamp. A
 * press picks a tool up, move events drag the selected tool and test it against a target, and a
 * release puts back one that has not reached its target. Finishing the tissue, syringe or pencil
 * step raises the next icon's opacity to 255, and laying the cloth sets Light_Enabled. The helpers
 * read Touch_Location, which each touch callback refreshes first, and share Eye_Target, which the
 * syringe and lamp steps move. The wipe and the injection switch touch dispatch off, and the
 * scheduled end of each switches it on again.
 */
#include <cmath>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/math/Rect.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/eyelid/Main_Character.h"
#include "levels/eyelid/phase1Eyeview1.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SoundHelpers.h"

using namespace engine;

namespace {

const Vec2 kBurstPoint(488, 630);
// Around the lamp at the right edge: a tap inside picks it.
const Rect kLampArea(691, 609, 100, 100);
// The lamp stops following the finger left of this x: at 480 moveLamp returns before it moves the
// lamp or tests the target.
constexpr float kLampLeftLimit = 500;
// Percentage at which the pencil line counts as drawn. A finger 123 units from the start gives 79
// and has to go on, 124 gives 80 and finishes.
constexpr int kPencilDone = 80;

// Moves a height down by two and a half times I5_Height; with an I5_Height of 40, 390 would become
// 290, and with 0 it stays.
float lowered(float y) {
    return y - 2.5f * I5_Height;
}

}  // namespace

// Apart from the top bar, which ends the press at once, the tests are separate ifs and not a
// chain, so which tool reacts rests on the conditions of each. A new tool needs its own flag or
// opacity test here.
bool phase1Eyeview1::onTouchesBegan(Touch* touch, Event*) {
    Touch_Location = shape::touchInNode(this, touch);
    if (pressTopBar(Touch_Location)) {
        return true;
    }
    if (on(Tissue_Box) && pickable(Tissue_Box)) {
        pickTissue();
    }
    // moveSyringe hides the icon while the large syringe is dragged or lies on the eye, so the
    // visibility test stops a second pick in that time.
    if (on(Syringe_Icon) && pickable(Syringe_Icon) && Syringe_Icon->isVisible()) {
        pickSyringe();
    }
    if (on(Pencil_Icon) && pickable(Pencil_Icon)) {
        pickPencil();
    }
    if (on(Towel_Icon) && pickable(Towel_Icon) && !Towel_Selected) {
        pickTowel();
    }
    if (Light_Enabled && kLampArea.containsPoint(Touch_Location)) {
        pickLamp();
    }
    // The drag that lays the syringe down cannot inject as well, because this test runs on a new
    // press only.
    if (Syringe_On_Eye && on(Syringe_Big)) {
        scheduleOnce(schedule_selector(phase1Eyeview1::syringe), 0.1f);
        Hint_Layer->HideRoundHint();
        sayOnce(Said_Painful, "AW THAT'S PAINFUL .mp3", false);
    }
    return true;
}

void phase1Eyeview1::onTouchesMoved(Touch* touch, Event*) {
    Touch_Location = shape::touchInNode(this, touch);
    log(" POSX --> %3.0f , POSY-->%3.0f  ", Touch_Location.x, Touch_Location.y);
    if (Tissue_Selected) {
        moveTissue();
    }
    if (Syringe_Selected) {
        moveSyringe();
    }
    // Moves to the left of the last drawn x are ignored, so a finger that wavers back does not
    // pull the line short.
    if (Pencil_Selected && Touch_Location.x >= Pencil_Last_Point.x) {
        movePencil();
    }
    if (Towel_Selected) {
        moveTowel();
    }
    if (Light_Selected) {
        moveLamp();
    }
}

// dropTissue and dropPencil run on every release and decide for themselves whether there is
// something to put back; the other three are guarded by their flags here.
void phase1Eyeview1::onTouchesEnded(Touch* touch, Event*) {
    Touch_Location = shape::touchInNode(this, touch);
    log(" POSX --> %3.0f , POSY-->%3.0f  ", Touch_Location.x, Touch_Location.y);
    pointerReturns();
    dropTissue();
    if (Syringe_Selected) {
        dropSyringe();
    }
    dropPencil();
    if (Towel_Selected && !Towel_Placed) {
        dropTowel();
    }
    if (Light_Selected) {
        dropLamp();
    }
}

// The pointer shows again over the tool that is offered; it keeps its place and motion.
void phase1Eyeview1::pointerReturns() {
    // Tested in step order, so one tool at most gets the hand. The pencil is judged by
    // Pencil_Taken because its icon is itself the dragged sprite and is not hidden during its
    // step. This runs before the drop helpers, whose own hand placing therefore comes last.
    if (Syringe_Icon->isVisible() && pickable(Syringe_Icon)) {
        Hand_Hint->setVisible(true);
    } else if (!Pencil_Taken && pickable(Pencil_Icon)) {
        Hand_Hint->setVisible(true);
    } else if (Towel_Icon->isVisible() && pickable(Towel_Icon)) {
        Hand_Hint->setVisible(true);
    }
}

// Tissue: the patient sleeps while the eye is wiped.

void phase1Eyeview1::pickTissue() {
    Hand_Hint->setVisible(false);
    showTopBar(false);
    sayOnce(Said_Clean, "TIME TO CLEAN THE EYE LID .mp3", true);
    TapSound();
    Tissue_Selected = true;
    if (Character_Layer) {
        // The three expression timers go first; one of them firing during the wipe would replace
        // the sleeping face.
        Character_Layer->unschedule(schedule_selector(Main_Character::Idle_Expression));
        Character_Layer->unschedule(schedule_selector(Main_Character::Sad_Expression));
        Character_Layer->unschedule(schedule_selector(Main_Character::Normal_Expression));
        Character_Layer->Sleeping_Expression();
    }
    // The picks number the hints from 1 for the tissue to 4 for the cloth, and set the number
    // before ShowCorHint, which takes no argument.
    Hint_Index = 1;
    ShowCorHint();
    Hint_Layer->RoundHint(Vec2(488, 680), 0.1f);
    Hint_Layer->ToolPut(Tissue_Big);
}

// Follows the finger until the tissue's box meets Eye_Target, then takes the tissue out of the
// player's hand: it is snapped to a fixed place, wipes by itself, and Tissue_use_over ends the
// step.
void phase1Eyeview1::moveTissue() {
    Hint_Layer->StopScalingEffect(Tissue_Box);
    Tissue_Box->setTexture("p1tissueBoxEmpty.png");
    Tissue_Big->setPosition(Touch_Location + Vec2(0, 50));
    Tissue_Big->setLocalZOrder(100);
    if (!meets(Tissue_Big, Eye_Target)) {
        return;
    }
    if (Character_Layer) {
        Character_Layer->Sleeping_Expression();
    }
    playSlice("tissue rub.mp3", true, 2.1f);
    Hint_Layer->HideRoundHint();
    // Deselected before the wipe starts, so that no further move event drags the tissue out of its
    // strokes or starts them again.
    Tissue_Selected = false;
    Tissue_Big->setPosition(507, 621);
    shape::setWholeDispatch(false);
    // From x 507 the strokes lead to 467, 547, 487 and 537, and take 2.0 s together.
    Tissue_Big->runAction(Sequence::create(
        MoveBy::create(0.5f, Vec2(-40, 0)), MoveBy::create(0.5f, Vec2(80, 0)),
        MoveBy::create(0.5f, Vec2(-60, 0)), MoveBy::create(0.5f, Vec2(50, 0)), nullptr));
    // Has to stay longer than the strokes, since Tissue_use_over parks the tissue; 2.1 s leaves a
    // tenth to spare and equals the length given to playSlice.
    scheduleOnce(schedule_selector(phase1Eyeview1::Tissue_use_over), 2.1f);
    Hint_Layer->StopScalingEffect(Tissue_Box);
}

// A plain tap on the box leaves the tissue parked, so this finds nothing: the hint picture, the
// ring and the sleeping face stay.
void phase1Eyeview1::dropTissue() {
    Tissue_Selected = false;
    // moveTissue holds the tissue 50 above the finger, so the same offset finds it if it is still
    // being dragged.
    if (!Tissue_Big->getBoundingBox().containsPoint(Touch_Location + Vec2(0, 50))) {
        return;
    }
    handAt(Vec2(130, lowered(390)));
    Hint_Layer->setScalingEffect(Tissue_Box);
    Tissue_Box->setTexture("p1tissueBox.png");
    shape::park(Tissue_Big);
    Tissue_Big->setLocalZOrder(2);
    HideCorHint();
    Hint_Layer->HideRoundHint();
    if (Character_Layer) {
        Character_Layer->Normal_Expression();
    }
}

// Closes the wipe that moveTissue began: the tissue is parked, its box dimmed, and the syringe
// becomes the tool on offer.
void phase1Eyeview1::Tissue_use_over(float) {
    silence();
    burst(kBurstPoint, 0.3f);
    Hint_Layer->setScalingEffect(Syringe_Icon);
    handAt(Vec2(320, lowered(330)));
    // The eyes open half a second after the burst has been started. Character_Layer is tested
    // inside the callback, when the delay has passed, and not when the action is built.
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] {
                                   if (Character_Layer) {
                                       Character_Layer->eyes_open();
                                   }
                               }),
                               nullptr));
    Syringe_Icon->setOpacity(255);
    // Pairs with the switch-off in moveTissue; without it no touch would reach the syringe step.
    shape::setWholeDispatch(true);
    shape::park(Tissue_Big);
    Tissue_Box->setTexture("p1tissueBoxEmpty.png");
    Tissue_Box->setOpacity(150);
    HideCorHint();
    Eye_Finish_Tool[1] = true;
}

// Syringe: laid on the eye at the ring, then a tap injects.

void phase1Eyeview1::pickSyringe() {
    if (Character_Layer) {
        Character_Layer->close_eyes();
    }
    Hand_Hint->setVisible(false);
    showTopBar(false);
    TapSound();
    Syringe_Selected = true;
    Hint_Index = 2;
    ShowCorHint();
    // One below the syringe, so that the ring does not cover the tool about to be dragged over it.
    Hint_Layer->setLocalZOrder(Syringe_Big->getLocalZOrder() - 1);
    Hint_Layer->RoundHint(Vec2(454, 633), 0.1f);
    Hint_Layer->ToolPut(Syringe_Big);
}

// The small icon gives way to the large syringe on the first move, not on the press. The step then
// has two halves: this drag ends at the ring, and a later tap starts the injection.
void phase1Eyeview1::moveSyringe() {
    Syringe_Big->setVisible(true);
    Syringe_Icon->setVisible(false);
    // The syringe is held 50 right of and 120 above the finger, and Eye_Target, which does the
    // testing, 40 further left. A finger at (444, 513) puts the target on the ring's place (454,
    // 633) and the syringe at (494, 633), from where it snaps to (526, 620). Changing one offset
    // without the other shifts the point of contact.
    Syringe_Big->setPosition(Touch_Location + Vec2(50, 120));
    Syringe_Big->setLocalZOrder(100);
    // The needle's tip.
    Eye_Target->setPosition(Touch_Location + Vec2(10, 120));
    if (!meets(Eye_Target, Hint_Layer->ring)) {
        return;
    }
    Syringe_On_Eye = true;
    // With the flag cleared, the release skips dropSyringe, and the syringe stays on the eye
    // waiting for the tap.
    Syringe_Selected = false;
    // Above the dragged syringe's order of 100, because the second ring marks where to tap on it.
    Hint_Layer->setLocalZOrder(200);
    Syringe_Big->setPosition(526, 620);
    Hint_Layer->RoundHint(Vec2(591, 609), 0.1f);
    play("injection put on eye.mp3");
}

void phase1Eyeview1::dropSyringe() {
    Hand_Hint->setVisible(true);
    Syringe_Selected = false;
    Syringe_Big->setVisible(false);
    shape::park(Syringe_Big);
    Syringe_Big->setLocalZOrder(2);
    Syringe_Icon->setVisible(true);
    HideCorHint();
    Hint_Layer->HideRoundHint();
}

void phase1Eyeview1::syringe(float) {
    shape::setWholeDispatch(false);
    Animation* plunger = Animation::create();
    for (const char* frame :
         {"p1syringe_3.png", "p1syringe_2.png", "p1syringe_1.png", "p1syringe_0.png"}) {
        plunger->addSpriteFrameWithFile(frame);
    }
    // Four frames of 0.4 s last 1.6 s, which leaves half a second before syringe_use_over hides
    // the syringe. More frames or a longer unit need a later timer.
    plunger->setDelayPerUnit(0.4f);
    Syringe_Big->runAction(Animate::create(plunger));
    scheduleOnce(schedule_selector(phase1Eyeview1::syringe_use_over), 2.1f);
    play("injection.mp3");
}

void phase1Eyeview1::syringe_use_over(float) {
    burst(kBurstPoint, 0.3f);
    Hint_Layer->StopScalingEffect(Syringe_Icon);
    Hint_Layer->setScalingEffect(Pencil_Icon);
    handAt(Vec2(483, lowered(410)));
    shape::setWholeDispatch(true);
    Pencil_Icon->setOpacity(255);
    Syringe_Big->setVisible(false);
    shape::park(Syringe_Big);
    Syringe_Icon->setVisible(true);
    Syringe_Icon->setOpacity(150);
    Eye_Finish_Tool[2] = true;
    // The drag carried Eye_Target along with the syringe. The cloth is tested against it later, so
    // it has to return to the eye here.
    Eye_Target->setPosition(495, 631);
    HideCorHint();
}

// Pencil: from its start target it draws the line along the lid, left to right.

void phase1Eyeview1::pickPencil() {
    Hand_Hint->setVisible(false);
    showTopBar(false);
    Hint_Layer->HideHint();
    sayOnce(Said_Mark, "MARK IT PROPERLY .mp3", true);
    // A pencil lifted halfway keeps its drawing picture and gets no start ring when it is pressed
    // again, since it goes on from where it stands.
    if (!Pencil_Taken) {
        Pencil_Icon->setTexture("p1pencil_icon_without_shadow.png");
        TapSound();
        Hint_Layer->RoundHint(Vec2(445, 637), 0.1f);
    }
    Pencil_Selected = true;
    Hint_Index = 3;
    ShowCorHint();
    Hint_Layer->ToolPut(Pencil_Icon);
    // movePencil draws only while this is set; dropPencil clears it when the pencil goes back to
    // the tray.
    Pencil_Active = true;
}

// Works in two stages. Until the pencil is taken it hangs 13 below the finger; once it meets the
// start target it snaps to the line's start, and from then on the finger's distance from that
// start sets the percentage drawn.
void phase1Eyeview1::movePencil() {
    const Vec2& finger = Touch_Location;
    if (!Pencil_Taken) {
        Pencil_Icon->setPosition(finger - Vec2(0, 13));
    }
    // Pencil_Taken is not asked here, so while a taken pencil still overlaps the start target it
    // is set back to the start before the drawing below moves it on.
    if (meets(Pencil_Icon, Pencil_Start_Target) && finger.x > 440) {
        Pencil_Icon->setTexture("p1pencil.png");
        Pencil_Taken = true;
        Pencil_Icon->setPosition(pencilStartX(), 690);
        Hint_Layer->HideRoundHint();
    }
    if (!Pencil_Taken || !meets(Pencil_Icon, Pencil_Line) || !Pencil_Active) {
        return;
    }
    showTopBar(false);
    if (on(Pencil_Icon)) {
        playSlice("pencil mark .mp3", false, 0.5f);
        // 154 units make the full line. Both casts cut off the fraction: 100 units give 64
        // percent, 101 give 65.
        const int distance = static_cast<int>(std::fabs(finger.x - pencilStartX()));
        const int percent = static_cast<int>(distance / 1.54);
        Pencil_Line->setPercentage(static_cast<float>(percent));
        log(" dis=%d", percent);
        Pencil_Last_Point.x = finger.x;
        log("current= %f", Pencil_Last_Point.x);
        // The pencil rides at height 705 up to 64 percent and at 715 from 65 on, closer to the
        // finger.
        Pencil_Icon->setPosition(percent > 64 ? Vec2(finger.x + 2, 715) : Vec2(finger.x + 8, 705));
    }
    if (Pencil_Line->getPercentage() < kPencilDone) {
        return;
    }
    Pencil_Selected = false;
    Hint_Layer->HideRoundHint();
    silence();
    Pencil_Icon->setOpacity(150);
    Pencil_Icon->setPosition(pencilHome());
    Towel_Icon->setOpacity(255);
    Hint_Layer->setScalingEffect(Towel_Icon);
    // From 80 percent on the rest is filled in, so the player need not reach the exact end.
    Pencil_Line->setPercentage(100);
    handAt(Vec2(630, lowered(350)));
    Hint_Layer->StopScalingEffect(Pencil_Icon);
    Pencil_Icon->setTexture("p1pencil_icon.png");
    Pencil_Icon->setRotation(0);
    Hint_Layer->HideHint();
    // Guards the burst and the finished mark, which must not come twice.
    if (!Pencil_Finished) {
        Pencil_Finished = true;
        Eye_Finish_Tool[3] = true;
        HideCorHint();
        burst(kBurstPoint, 0.3f);
    }
}

// The opacity tests leave out a finished pencil: movePencil dims it to 150, so later releases
// neither show the way on nor send it back to the tray.
void phase1Eyeview1::dropPencil() {
    // Lifted on the line: the pencil stays and the hand shows the way on.
    if (Pencil_Taken && Pencil_Icon->getOpacity() > 200 && Pencil_Selected) {
        // The drawn percentage and Pencil_Last_Point stay as they are. After the next press the
        // line goes on once the finger is at that x or right of it.
        Pencil_Selected = false;
        Hint_Layer->OneWayHintAnimation(0, 443, 628, 540, 640, -1, 1);
        showTopBar(true);
    }
    // Dropped before the line: back to the tray.
    if (on(Pencil_Icon) && !Pencil_Taken && Pencil_Icon->getOpacity() > 200) {
        Hand_Hint->setVisible(true);
        Pencil_Icon->setTexture("p1pencil_icon.png");
        Hint_Layer->setScalingEffect(Pencil_Icon);
        handAt(Vec2(443, lowered(410)));
        Pencil_Selected = false;
        Pencil_Icon->setPosition(pencilHome());
        Pencil_Icon->setLocalZOrder(2);
        Pencil_Icon->setRotation(0);
        HideCorHint();
        Hint_Layer->HideRoundHint();
        Pencil_Active = false;
    }
}

// Cloth: laid on the face, it brings the lamp into play.

void phase1Eyeview1::pickTowel() {
    Towel_Icon->setTexture("p1towel_icon_without_shadow.png");
    Hand_Hint->setVisible(false);
    showTopBar(false);
    Hint_Layer->RoundHint(Vec2(488, 630), 0);
    sayOnce(Said_Cloth, "PUT THE CLOTH .mp3", true);
    TapSound();
    Towel_Selected = true;
    Hint_Index = 4;
    ShowCorHint();
    Hint_Layer->ToolPut(Towel_Icon);
    Hint_Layer->setLocalZOrder(Towel_Icon->getLocalZOrder() - 1);
}

// Carries the cloth 100 above the finger. On contact the icon is exchanged for Towel_Face, and the
// same call already prepares the lamp step: flag, voice, pointer and pulse.
void phase1Eyeview1::moveTowel() {
    Towel_Icon->setPosition(Touch_Location + Vec2(0, 100));
    Hint_Layer->StopScalingEffect(Towel_Icon);
    Towel_Icon->setLocalZOrder(100);
    if (!meets(Towel_Icon, Eye_Target)) {
        return;
    }
    play("cloth put on face.mp3");
    Hint_Layer->StopScalingEffect(Towel_Icon);
    Hint_Layer->HideRoundHint();
    Light_Enabled = true;
    Towel_Placed = true;
    Towel_Icon->setVisible(false);
    // A hidden icon would still keep its box over the eye; parking takes the box away as well.
    shape::park(Towel_Icon);
    Towel_Selected = false;
    Towel_Face->setVisible(true);
    Light_Lamp->setOpacity(255);
    sayOnce(Said_Light, "DRAG THE LIGHT .mp3", true);
    // The pointer turns to the lamp and nudges at it sideways.
    Hand_Hint->setVisible(true);
    // The pointer's earlier motion must end first, or both would move it together. The new one
    // goes 20 right and 20 back, so it does not drift however long it repeats.
    Hand_Hint->stopAllActions();
    Hand_Hint->setRotation(130);
    Hand_Hint->setPosition(598.666077f, lowered(793.610779f - 50));
    Hand_Hint->runAction(RepeatForever::create(Sequence::create(
        MoveBy::create(0.7f, Vec2(20, 0)), MoveBy::create(0.5f, Vec2(-20, 0)), nullptr)));
    const float mean = DesignFactors::mean();
    Light_Lamp->runAction(shape::scalePulse(1.0f, 1.1f * mean, mean));
    if (!Towel_Finished) {
        Towel_Finished = true;
        burst(kBurstPoint, 0);
        Eye_Finish_Tool[4] = true;
        HideCorHint();
    }
}

// Reached only when the cloth was let go before it met the eye, because moveTowel clears
// Towel_Selected on contact.
void phase1Eyeview1::dropTowel() {
    if (Towel_Icon->getOpacity() > 200) {
        Hint_Layer->setScalingEffect(Towel_Icon);
        handAt(Vec2(630, lowered(350)));
    }
    Towel_Selected = false;
    Towel_Icon->setTexture("p1towel_icon.png");
    Towel_Icon->setPosition(towelHome());
    Towel_Icon->setLocalZOrder(2);
    HideCorHint();
    Hint_Layer->HideRoundHint();
    showTopBar(true);
}

// Lamp: dragged from the right edge onto the eye, it opens the eyelash scene.

void phase1Eyeview1::pickLamp() {
    showTopBar(false);
    Hand_Hint->setVisible(false);
    // The lamp's position cannot get left of x 500, so this target at x 300 is met by the edge of
    // the lamp's box and not by its centre. Moving the target or the limit changes how far the
    // lamp must be dragged.
    Eye_Target->setPosition(300, 651);
    play("LIGHT.mp3");
    Light_Selected = true;
    Hint_Layer->OneWayHintAnimation(0, 624.6011f, 764.6501f - 50, 376.0574f + 50, 536.8544f + 50,
                                    -1, 1);
    Hint_Layer->setLocalZOrder(Towel_Face->getLocalZOrder() + 1000);
    Light_Lamp->setTexture("p1light_on.png");
}

void phase1Eyeview1::moveLamp() {
    // Ends the pulse that moveTowel started, so the lamp is not scaled while it is dragged.
    Light_Lamp->stopAllActions();
    if (Touch_Location.x < kLampLeftLimit) {
        return;
    }
    Light_Lamp->setPosition(Touch_Location);
    Light_Glow->setPosition(Touch_Location);
    Light_Lamp->setLocalZOrder(100);
    Light_Lamp->setTexture("p1light_on.png");
    if (!meets(Light_Lamp, Eye_Target)) {
        return;
    }
    Hint_Layer->HideHint();
    // Keeps the release out of dropLamp, which would send the lamp back to the edge during the
    // second before zoom_level.
    Light_Selected = false;
    shape::setWholeDispatch(false);
    Hand_Hint->setOpacity(0);
    Light_Lamp->setPosition(650, 650);
    scheduleOnce(schedule_selector(phase1Eyeview1::zoom_level), 1.0f);
}

// The resting place (743, 623) has to lie inside kLampArea, x 691 to 791 and y 609 to 709, or the
// lamp could not be picked again. Light_Enabled stays set for that.
void phase1Eyeview1::dropLamp() {
    Hint_Layer->HideHint();
    Hand_Hint->setVisible(true);
    Light_Lamp->setPosition(743, 623);
    Light_Lamp->setTexture("p1light_off.png");
    Light_Glow->setPosition(663, 667);
    showTopBar(true);
    Hand_Hint->setLocalZOrder(Light_Lamp->getLocalZOrder() + 1);
    Light_Selected = false;
}
