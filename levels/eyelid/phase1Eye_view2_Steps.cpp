/*
 * Turns touches on the eye close-up into five steps: cotton, laser, ointment, scissors and new
 * eyelash. A touch on a tool sets its selected flag, moves are handed to the functions whose flag
 * is set, and the release puts down a tool whose work has not begun. Touch_Location carries the
 * finger's place between these functions. A finished step clears its flag, dims its tool, marks
 * its entry in Eye_Finish_Tool (5 to 9) and, if another step follows, raises the next tool's
 * opacity to 255. The cut and the ending run on timers instead of touches.
 */
#include <cmath>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "app/welldone.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/math/Rect.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/eyelid/phase1Eye_view2.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundHelpers.h"

using namespace engine;

namespace {

const Vec2 kBurstPoint(371, 546);
// The cotton cleans the line only while the finger is inside.
const Rect kRubZone(144, 520, 622 - 144, 590 - 520);
// Where the new eyelash belongs.
const Rect kLashPlace(168, 531, 100, 100);
// Percent at which the laser line counts as drawn; moveLaser then fills in the rest. The finger
// gets there at x = 651, as (651 - 226) / 5 = 85.
constexpr int kLaserDone = 85;

// The tray sits lower by 2.5 times I5_Height, so tray and pointer heights in this scene go through
// here, while points on the eye do not.
float lowered(float y) {
    return y - 2.5f * I5_Height;
}

}  // namespace

// A press on the top bar ends the handling before a tool can be picked. Below it the tool tests
// are separate ifs, not a chain, so each tool relies on its own conditions to stay out of
// another's turn.
bool phase1Eye_view2::onTouchesBegan(Touch* touch, Event*) {
    Touch_Location = shape::touchInNode(this, touch);
    if (pressTopBar(Touch_Location)) {
        return true;
    }
    if (on(Cotton_Icon) && pickable(Cotton_Icon)) {
        pickCommon(Cotton_Selected, Said_Antiseptic, "USE THE ANTISEPTIC SOLUTION .mp3", 1);
        Hint_Layer->ToolPut(Cotton_Icon);
        Hint_Layer->TwoWayHintAnimation(0, 139, 547, 656, 612, -1, 1);
    }
    if (on(Laser_Icon) && pickable(Laser_Icon)) {
        // The sound loops, so its id is kept for stopEffect, which is called when the line is done
        // or the laser is let go before it has started.
        Sound_Id = AudioEngine::getInstance()->playEffect("marker machine.mp3", true);
        pickCommon(Laser_Selected, Said_Laser, "USE THE LASER .mp3", 2);
        if (!Laser_Started) {
            Hint_Layer->RoundHint(Vec2(153, 568), 0);
        }
    }
    if (on(Cream_Icon) && pickable(Cream_Icon) && Cream_Icon->isVisible()) {
        // Once started, the tube shows the picture that moveCream gave it, and picking it up again
        // must not change that back.
        if (!Cream_Started) {
            Cream_Icon->setTexture("p1ointment_without_shadow.png");
        }
        pickCommon(Cream_Selected, Said_Cream, "APPLY THE CREAM .mp3", 3);
        Hint_Layer->OneWayHintAnimation(0, 166, 500, 563, 560, 100, 1);
    }
    if (on(Scissors_Icon) && pickable(Scissors_Icon) && !Scissors_Used) {
        pickCommon(Scissors_Selected, Said_Cut, "CUT IT CAREFULLY .mp3", 4);
        Hint_Layer->RoundHint(Vec2(493, 562), 0.1f);
        Hint_Layer->ToolPut(Scissors_Big);
    }
    if (on(Lash_Box) && pickable(Lash_Box)) {
        pickCommon(Lash_Selected, Said_Mascara, "PLACE THE MASCARA .mp3", 5);
        Hint_Layer->ToolPut(Lash_New);
        Hint_Layer->RoundHint(Vec2(403, 544), 0.1f);
    }
    return true;
}

// The flags come in by reference: setting selected is what makes onTouchesMoved drive the tool
// from now on, and said is the tool's own record for sayOnce. Hint_Index is set before
// ShowCorHint, which takes no argument.
void phase1Eye_view2::pickCommon(bool& selected, bool& said, const char* voice, int hintIndex) {
    Hand_Hint->setVisible(false);
    TapSound();
    sayOnce(said, voice, false);
    selected = true;
    Hint_Index = hintIndex;
    ShowCorHint();
}

void phase1Eye_view2::onTouchesMoved(Touch* touch, Event*) {
    Touch_Location = shape::touchInNode(this, touch);
    log(" POSX --> %3.0f , POSY-->%3.0f  ", Touch_Location.x, Touch_Location.y);
    if (Cotton_Selected) {
        moveCotton();
    }
    // Left of the furthest point reached, the laser and the tube freeze.
    if (Laser_Selected && Touch_Location.x >= Laser_Last_Point.x) {
        moveLaser();
    }
    if (Cream_Selected && Touch_Location.x >= Cream_Last_Point.x) {
        moveCream();
    }
    if (Scissors_Selected) {
        moveScissors();
    }
    if (Lash_Selected) {
        moveLash();
    }
}

void phase1Eye_view2::onTouchesEnded(Touch* touch, Event*) {
    Touch_Location = shape::touchInNode(this, touch);
    log(" POSX --> %3.0f , POSY-->%3.0f  ", Touch_Location.x, Touch_Location.y);
    endTouch();
}

// Cotton: rubbed along the line until the cleaned line shows in full.

void phase1Eye_view2::moveCotton() {
    Cotton_Icon->setPosition(Touch_Location + Vec2(0, 50));
    Cotton_Icon->setLocalZOrder(100);
    if (!kRubZone.containsPoint(Touch_Location)) {
        return;
    }
    Hint_Layer->HideRoundHint();
    Hint_Layer->HideHint();
    // Steps of 2 end at 240 or 241, and the next move in the zone sets 255. From 238, for example,
    // one move gives 240 and the one after it 255, which finishes the step.
    if (Cotton_Line->getOpacity() <= 239) {
        Cotton_Line->setOpacity(Cotton_Line->getOpacity() + 2);
        playSlice("cotton rub.mp3", false, 0.5f);
    } else {
        Cotton_Line->setOpacity(255);
    }
    if (Cotton_Line->getOpacity() != 255) {
        return;
    }
    HideCorHint();
    silence();
    Cotton_Icon->setOpacity(150);
    Cotton_Icon->setPosition(115, lowered(235));
    Cotton_Selected = false;
    Cotton_Icon->setLocalZOrder(1);
    Laser_Icon->setOpacity(255);
    Hint_Layer->setScalingEffect(Laser_Icon);
    handAt(Vec2(190, lowered(400)));
    Eye_Finish_Tool[5] = true;
    burst(kBurstPoint, 0.3f);
}

// Laser: its beam tip starts it at the line's left end; then the pen runs along the lid.

void phase1Eye_view2::moveLaser() {
    const Vec2& finger = Touch_Location;
    Laser_Big->setVisible(true);
    if (Laser_Started) {
        // A started pen goes back to this spot on every move, so the overlap with the line below
        // is tested from the same place wherever the pen was last drawn.
        Laser_Big->setPosition(256, 422);
    } else {
        // High up the pen moves sideways only.
        const bool low = finger.y <= 632 - 4.0f * I5_Height;
        Laser_Big->setPosition(finger.x, low ? finger.y : Laser_Big->getPositionY());
    }
    // Unseen, the tray box follows the finger; a touch on it picks the laser up again.
    Laser_Icon->setVisible(false);
    Laser_Icon->setPosition(finger - Vec2(0, 50));
    Hidden_Marker->setPosition(finger + Vec2(-80, 140));
    Laser_Big->setLocalZOrder(100);
    // Cotton_Big serves here as the mark for the start of the line, and moveCream uses it in the
    // same way. Hidden_Marker stands in for the beam tip, 80 left of the finger and 140 above it.
    if (meets(Hidden_Marker, Cotton_Big) && !Laser_Started) {
        Laser_Started = true;
        Laser_Big->setPosition(256, 422);
        Hint_Layer->HideRoundHint();
        Hint_Layer->HideHint();
        Hint_Layer->OneWayHintAnimation(0, 166, 500, 563, 560, 100, 1);
    }
    if (!Laser_Started) {
        return;
    }
    if (meets(Laser_Big, Laser_Line) && finger.x > 250) {
        Laser_Big->setPosition(226, 402);
        // Five units of x make one percent, with the fraction dropped: x = 311 gives 85 / 5 = 17.
        // As x is above 250 here, the lowest value is about 5.
        const int percent = static_cast<int>(std::fabs(finger.x - 226)) / 5;
        Laser_Line->setPercentage(static_cast<float>(percent));
        log(" dis=%d", percent);
        Laser_Last_Point.x = finger.x;
        log("current= %f", Laser_Last_Point.x);
        Vec2 pen(finger.x + 20, 402);
        // The pen's offset from the finger changes with progress. The tests run from low to high
        // and later ones overwrite earlier ones, so their order matters: at 30 percent the second
        // wins and the pen is 40 left of the finger.
        if (percent > 16) {
            pen = Vec2(finger.x - 15, 402);
        }
        if (percent > 28) {
            pen = Vec2(finger.x - 40, 402);
        }
        if (percent > 69) {
            pen = Vec2(finger.x - 50, 422);
        }
        if (percent > 77) {
            pen = Vec2(finger.x - 70, 432);
        }
        Laser_Big->setPosition(pen);
    }
    // The percentage stays on the line between touches, so a laser put down halfway goes on from
    // where it was.
    if (Laser_Line->getPercentage() < kLaserDone) {
        return;
    }
    silence();
    AudioEngine::getInstance()->stopEffect(Sound_Id);
    Laser_Big->setVisible(false);
    Laser_Line->setPercentage(100);
    shape::park(Laser_Big);
    HideCorHint();
    // The tray icon was hidden and dragged along under the finger, so it has to be shown again and
    // sent back to its place.
    Laser_Icon->setVisible(true);
    Laser_Icon->setOpacity(155);
    Laser_Icon->setPosition(213, lowered(51));
    Laser_Selected = false;
    Laser_Big->setLocalZOrder(1);
    Cream_Icon->setOpacity(255);
    Hint_Layer->setScalingEffect(Cream_Icon);
    Hint_Layer->StopScalingEffect(Laser_Icon);
    handAt(Vec2(340, lowered(400)));
    Hint_Layer->HideHint();
    Eye_Finish_Tool[6] = true;
    burst(kBurstPoint, 0.3f);
}

// Ointment: the tube starts at the line's left end and spreads along the lid.

void phase1Eye_view2::moveCream() {
    const Vec2& finger = Touch_Location;
    if (!Cream_Started) {
        const float lift = isIphone5 ? 150.0f : 120.0f;
        // The tube is held below the finger, but not when the finger is under y = 150. With a lift
        // of 120, a finger at 300 puts it at 180, while one at 140 leaves it at 140.
        Cream_Icon->setPosition(finger.y >= 150 ? finger - Vec2(0, lift) : finger);
    } else {
        Cream_Icon->setPosition(178, 813);
        playSlice("ointment.mp3", false, 0.5f);
    }
    Cream_Icon->setLocalZOrder(100);
    if (meets(Cream_Icon, Cotton_Big) && finger.x > 196) {
        Cream_Icon->setTexture("tube_use.png");
        Cream_Started = true;
        Cream_Icon->setPosition(178, 813);
        Hint_Layer->HideHint();
        Hint_Layer->StopScalingEffect(Cream_Icon);
    }
    if (!Cream_Started) {
        return;
    }
    // From here on endTouch leaves the tube on the lid instead of returning it to the tray.
    Cream_Applied = true;
    if (meets(Cream_Icon, Cream_Line)) {
        Cream_Icon->setPosition(164, 813);
        Cream_Last_Point.x = finger.x;
        // Four units of x make one percent, so the line is full at x = 620: (620 - 220) / 4 = 100.
        const int percent = static_cast<int>(std::fabs(finger.x - 220)) / 4;
        Cream_Line->setPercentage(static_cast<float>(percent));
        log(" dis=%d", percent);
        log("current= %f", Cream_Last_Point.x);
        // The tube follows the curve of the lid.
        float y = 640;
        // Later tests overwrite earlier ones, so the limits must rise. At x = 520 the percent is
        // 75, which passes the first two, and the tube goes to y = 650.
        if (percent > 24) {
            y = 630;
        }
        if (percent > 69) {
            y = 650;
        }
        if (percent > 79) {
            y = 710;
        }
        if (percent > 85) {
            y = 750;
        }
        if (percent > 93) {
            y = 770;
        }
        Cream_Icon->setPosition(finger.x - 10, y);
    }
    if (Cream_Line->getPercentage() != 100) {
        return;
    }
    Cream_Icon->setPosition(368, lowered(236));
    Cream_Icon->setTexture("p1ointment.png");
    Cream_Selected = false;
    Cream_Icon->setLocalZOrder(1);
    Cream_Icon->setOpacity(155);
    Scissors_Icon->setOpacity(255);
    HideCorHint();
    // The casts give the list a single element type, since it mixes ProgressTimer and Sprite
    // pointers. All the marks drawn on the lid fade out together over two seconds.
    for (Node* mark : {static_cast<Node*>(Laser_Line), static_cast<Node*>(Cream_Line),
                       static_cast<Node*>(Cotton_Line), static_cast<Node*>(Big_Line)}) {
        mark->runAction(FadeTo::create(2.0f, 0));
    }
    Hint_Layer->setScalingEffect(Scissors_Icon);
    Hint_Layer->StopScalingEffect(Cream_Icon);
    handAt(Vec2(493, lowered(400)));
    Hint_Layer->HideHint();
    Eye_Finish_Tool[7] = true;
    burst(kBurstPoint, 0.3f);
}

// Scissors: on the old eyelash they cut it by themselves.

void phase1Eye_view2::moveScissors() {
    Scissors_Big->setVisible(true);
    Scissors_Big->setPosition(Touch_Location + Vec2(90, 0));
    Scissors_Icon->setVisible(false);
    Scissors_Icon->setPosition(Touch_Location);
    Scissors_Big->setLocalZOrder(100);
    if (!meets(Scissors_Big, Cotton_Small)) {
        return;
    }
    scissor_animation();
    Scissors_Used = true;
    Scissors_Icon->setOpacity(150);
    Hint_Layer->HideRoundHint();
}

// Plays the cut without the player. Dispatch is switched off first, as Scissors_Selected stays set
// until viewPanelScissor and a further move would pull the scissors back to the finger.
void phase1Eye_view2::scissor_animation() {
    AudioEngine::getInstance()->playEffect("scissor.mp3", true);
    shape::setWholeDispatch(false);
    Scissors_Big->setFlippedX(true);
    Scissors_Anim = shape::addBurst(this, "Eyebrow_fall.plist", Vec2(433, 472), 50,
                                    1.25f * DesignFactors::mean());
    Animation* snips = Animation::create();
    for (int frame = 0; frame < 8; ++frame) {
        snips->addSpriteFrameWithFile(frame % 2 == 0 ? "scissors_01.png" : "scissors_00.png");
    }
    // Eight frames of 0.3 last 2.4 seconds, just within the 2.5 second move. The scissors are then
    // parked, the looping sound stops at 2.8, and viewPanelScissor ends the step at 3.0.
    snips->setDelayPerUnit(0.3f);
    Scissors_Big->setPosition(730, 455);
    Scissors_Big->runAction(Sequence::create(
        Spawn::create(MoveTo::create(2.5f, Vec2(350, 485)), Animate::create(snips), nullptr),
        MoveTo::create(0, shape::kParked), nullptr));
    scheduleOnce(schedule_selector(phase1Eye_view2::stopSound), 2.8f);
    scheduleOnce(schedule_selector(phase1Eye_view2::viewPanelScissor), 3.0f);
}

void phase1Eye_view2::stopSound(float) {
    silence();
}

// Ends the cut: touches work again, the scissors return to the tray, and the eyelash box is ready.
// Both Lash_Box and Empty_Icon are lit, since a touch is tested on the box while the icon is what
// disappears when the lash is taken.
void phase1Eye_view2::viewPanelScissor(float) {
    shape::setWholeDispatch(true);
    Eye_Finish_Tool[8] = true;
    HideCorHint();
    burst(kBurstPoint, 0.1f);
    Lash_Box->setOpacity(255);
    Empty_Icon->setOpacity(255);
    if (Scissors_Anim) {
        shape::park(Scissors_Anim);
    }
    Scissors_Selected = false;
    Lash_Old->setTexture("eyelash2.png");
    Scissors_Icon->setVisible(true);
    Hint_Layer->setScalingEffect(Empty_Icon);
    handAt(Vec2(620, lowered(400)));
    Hint_Layer->StopScalingEffect(Scissors_Icon);
    Scissors_Icon->setPosition(479, lowered(233));
}

// The new eyelash: placed on the lid, it ends the level.

void phase1Eye_view2::moveLash() {
    Lash_New->setVisible(true);
    Lash_New->setPosition(Touch_Location);
    Empty_Icon->setVisible(false);
    Empty_Icon->setPosition(Touch_Location);
    Lash_New->setLocalZOrder(100);
    // Raised before the test below, so it is the lash as drawn, not the finger, that must reach
    // its place.
    if (isIphone5) {
        Lash_New->setPosition(Touch_Location + Vec2(0, 70));
    }
    // Any overlap with the area from (168, 531) to (268, 631) is enough; the lash need not lie
    // inside it.
    if (!Lash_New->getBoundingBox().intersectsRect(kLashPlace)) {
        return;
    }
    Hint_Layer->HideRoundHint();
    play("eye lash select.mp3");
    HideCorHint();
    // Opacity, not visibility: the release after this may make the pointer visible again in
    // endTouch, and at 0 it still cannot be seen.
    Hand_Hint->setOpacity(0);
    Lash_New->setVisible(false);
    shape::park(Lash_New);
    Empty_Icon->setOpacity(150);
    Empty_Icon->setPosition(640, lowered(100));
    // Cleared at once, so later moves of the same touch cannot place the lash or schedule the
    // ending again.
    Lash_Selected = false;
    Lash_Box->setOpacity(150);
    Empty_Icon->setVisible(true);
    Hint_Layer->StopScalingEffect(Empty_Icon);
    Eye_Finish_Tool[9] = true;
    sayOnce(Said_Beautiful, "WOW MY EYES LOOK BEAUTIFUL .mp3", false);
    scheduleOnce(schedule_selector(phase1Eye_view2::game_complete), 3.0f);
    Lash_Old->setTexture("eyelash3.png");
    burst(kBurstPoint, 0.3f);
}

// The tool let go: back to the tray, or left lying where its work goes on.
void phase1Eye_view2::endTouch() {
    if (pickable(Cotton_Icon)) {
        Hand_Hint->setVisible(true);
        Cotton_Icon->setPosition(98, lowered(254));
        Cotton_Selected = false;
    } else if (pickable(Laser_Icon) && Laser_Icon->isVisible() && !Laser_Started) {
        Hand_Hint->setVisible(true);
        Laser_Icon->setPosition(213, lowered(51));
    } else if (!Cream_Started && Cream_Icon->isVisible() && Laser_Icon->isVisible()) {
        Hand_Hint->setVisible(true);
        Cream_Icon->setPosition(368, lowered(236));
        Cream_Icon->setTexture("p1ointment.png");
    } else if (pickable(Scissors_Icon) && Scissors_Icon->isVisible()) {
        Hand_Hint->setVisible(true);
    } else if (pickable(Empty_Icon) && Empty_Icon->isVisible()) {
        Hand_Hint->setVisible(true);
    }
    // A laser in hand has its icon hidden, which keeps it out of the chain above, so its pointer
    // is brought back here.
    if (!Laser_Icon->isVisible() && !Laser_Started) {
        Hint_Layer->HideRoundHint();
        Hand_Hint->setVisible(true);
    }
    if (on(Cotton_Icon)) {
        // A finished cotton was dimmed to 150, so only one still to be used gets its scaling
        // effect and pointer back.
        if (Cotton_Icon->getOpacity() > 200) {
            Hint_Layer->setScalingEffect(Cotton_Icon);
            handAt(Vec2(110, lowered(400)));
        }
        Cotton_Icon->setPosition(98, lowered(254));
        Cotton_Selected = false;
        Cotton_Icon->setLocalZOrder(1);
        HideCorHint();
        Hint_Layer->HideHint();
        Hint_Layer->HideRoundHint();
    }
    // A started laser stays on the lid, its sound going on.
    if (Laser_Selected && Laser_Started) {
        Laser_Selected = false;
        return;
    }
    if (Laser_Selected) {
        AudioEngine::getInstance()->stopEffect(Sound_Id);
        Laser_Big->setVisible(false);
        shape::park(Laser_Big);
        Laser_Icon->setVisible(true);
        Laser_Icon->setPosition(213, lowered(51));
        Laser_Selected = false;
        Laser_Big->setLocalZOrder(1);
        HideCorHint();
    }
    Cream_Selected = false;
    if (!Cream_Applied) {
        Cream_Icon->setTexture("p1ointment.png");
        Cream_Icon->setPosition(368, lowered(236));
        Cream_Icon->setLocalZOrder(1);
        HideCorHint();
        Hint_Layer->HideHint();
        Hint_Layer->HideRoundHint();
        Cream_Icon->setRotation(0);
    }
    if (Scissors_Selected) {
        Hint_Layer->HideRoundHint();
        Scissors_Big->setVisible(false);
        shape::park(Scissors_Big);
        Scissors_Icon->setVisible(true);
        Scissors_Icon->setPosition(513, lowered(226));
        Scissors_Selected = false;
        Scissors_Big->setLocalZOrder(1);
        HideCorHint();
        // Tested again because the chain above ran while the icon was still hidden by
        // moveScissors. The eyelash below needs the same second test.
        if (pickable(Scissors_Icon) && Scissors_Icon->isVisible()) {
            Hand_Hint->setVisible(true);
        }
    }
    if (Lash_Selected) {
        Lash_New->setVisible(false);
        shape::park(Lash_New);
        Empty_Icon->setVisible(true);
        Empty_Icon->setPosition(640, lowered(100));
        Lash_Selected = false;
        Lash_New->setLocalZOrder(1);
        HideCorHint();
        Hint_Layer->HideRoundHint();
        if (pickable(Empty_Icon) && Empty_Icon->isVisible()) {
            Hand_Hint->setVisible(true);
        }
    }
}

// Runs three seconds after the lash is placed and waits two more, so the popup comes five seconds
// after the last step.
void phase1Eye_view2::game_complete(float) {
    Particle_Layer->ResetParticle(true, Vec2(384, 512), 0);
    runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] { addPopup(); }),
                               nullptr));
}

void phase1Eye_view2::addPopup() {
    Complete_Popup = welldone::create();
    if (Complete_Popup) {
        addChild(Complete_Popup, 10000);
    }
}
