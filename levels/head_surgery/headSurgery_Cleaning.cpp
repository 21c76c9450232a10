/*
 * Runs the touch steps that pick out thorns, burst bubbles and wipe off dirt, then starts phase 5.
 * A touch begin takes a tool from its panel icon, moves test its tip against the targets, and the
 * touch end sends it home. toolInHand links the three handlers; 0 means that no tool follows the
 * finger. Targets pass through tags 10 (waiting), 20 (taken) and 30 (counted). Icon opacity keeps
 * the order: a finished job dims its icon to 150 and lights the next to 255.
 */
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "levels/head_surgery/HeadSurgerySteps.h"
#include "levels/head_surgery/headSurgery.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ImageChangeAction.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;
using headsteps::D;
using headsteps::meets;

namespace {

constexpr int kTweezers = 7;
constexpr int kInjection = 8;
constexpr int kBud = 9;

// Opacity doubles as the lock: 255 means the tool's turn has come, while an icon dimmed to 150
// ignores the touch. An icon shrunk to scale 0 while its tool is out leaves no area to hit either.
bool pickable(const Sprite* icon, const Vec2& touch) {
    return icon->getOpacity() == 255 && icon->getBoundingBox().containsPoint(touch);
}

// Hit area of 20 by 20 points centred on the thorn: for a thorn at (100, 200) it spans x 90 to 110
// and y 190 to 210.
Rect thornSquare(const Vec2& thorn) {
    return Rect(thorn.x - 10, thorn.y - 10, 20, 20);
}

// {1.0-s move to the icon, park}; the icon comes back at its normal size as the tool arrives.
void sendHome(Sprite* tool, Sprite* icon) {
    headsteps::glideAndPark(tool, icon->getPosition());
    headsteps::restoreAfter(icon, 1.0f);
}

}  // namespace

// Picks up the tool that is lit, or sets off the injection that movedCleaning has locked at a
// bubble. That second tap works with toolInHand at 0, so it depends on injectionLocked.
void headSurgery::beganCleaning() {
    if (pickable(tweezersPanelIcon, touchLocation)) {
        hideHint();
        hintDisplay(5, true);
        toolInHand = kTweezers;
        thornHeld = false;
        thornInTweezers->setVisible(false);
        // Scale 0 hides the icon but keeps its position, which sendHome later reads as the way
        // back.
        tweezersPanelIcon->setScale(0);
        tweezersInHand->setPosition(touchLocation);
        shake(tweezersInHand);
        // Arrow 4 + i belongs to thorn i, so thorn 1 has arrow 5. Arrows of thorns already picked
        // are parked, so showing the whole range does not bring them back to their old places.
        for (int a = 5; a <= 13; ++a) {
            arrows[a]->setVisible(true);
        }
    }
    if (pickable(injectionPanelIcon, touchLocation)) {
        hideHint();
        hintDisplay(6, true);
        toolInHand = kInjection;
        injectionInHand->setTexture("1_injection_Move1.png");
        injectionPanelIcon->setScale(0);
        injectionInHand->setPosition(touchLocation);
        shake(injectionInHand);
        for (int a = 14; a <= 20; ++a) {
            arrows[a]->setVisible(true);
        }
    }
    if (injectionLocked == 1 && injectionInHand->getBoundingBox().containsPoint(touchLocation)) {
        burstLockedBubble();
    }
    if (pickable(budsPanelIcon, touchLocation)) {
        hideHint();
        hintDisplay(7, true);
        toolInHand = kBud;
        budCapPanelIcon->setRotation(-180);
        budInHand->setPosition(touchLocation);
    }
}

// Moves the tool in hand and checks its tip. needleTip and bladeTip are shared hit markers set at
// an offset from the finger, so overlaps are judged at the tool's tip and not at the touch point.
void headSurgery::movedCleaning() {
    if (toolInHand == kTweezers) {
        tweezersInHand->setPosition(touchLocation);
        tweezersClosed->setPosition(touchLocation);
        needleTip->setPosition(touchLocation + D(-140, 86));
        thornInTweezers->setPosition(touchLocation + D(-140, 91));
        for (int i = 1; i <= kThorns; ++i) {
            // thornHeld is tested inside the loop because a pick sets it, which keeps a second
            // thorn in reach from being taken in the same move.
            if (thornHeld || thorns[i]->getTag() != 10 ||
                !meets(needleTip, thornSquare(thorns[i]->getPosition()))) {
                continue;
            }
            headsteps::play("Dust pick plucker.mp3");
            plateArrowUp();
            // Parked rather than hidden, because beganCleaning makes the whole arrow range visible
            // again at the next pick-up.
            shape::park(arrows[4 + i]);
            thornHeld = true;
            thorns[i]->setTag(20);
            thorns[i]->setVisible(false);
            plateThorn->runAction(JumpBy::create(0.2f, Vec2(0, 0), 10, 1));
            plateThorn->setVisible(false);
            thornInTweezers->setTexture(getFormatedString("1_Thrones_%d.png", i));
            thornInTweezers->setVisible(true);
            tweezersInHand->setTexture("1_Twizzers_use_2.png");
            tweezersClosed->setVisible(true);
            plateIn(0.5f);
        }
        if (thornHeld && meets(needleTip, plateSquare())) {
            countThorn(true);
        }
    }
    if (toolInHand == kInjection && injectionLocked == 0) {
        injectionInHand->setPosition(touchLocation);
        needleTip->setPosition(touchLocation + D(0, 73));
        for (int l = 1; l <= kBubbles; ++l) {
            if (bubbles[l]->getTag() != 10 || !meets(bubbles[l], needleTip)) {
                continue;
            }
            for (int a = 14; a <= 20; ++a) {
                arrows[a]->setVisible(false);
            }
            // With toolInHand at 0 the rest of this drag and endedCleaning leave the injection
            // alone, so it stays at the bubble until a new touch on it sets it off.
            toolInHand = 0;
            bubbles[l]->setTag(20);
            injectionLocked = 1;
            injectionInHand->setPosition(bubbleLockPoint(l));
            hint->BlinkHint(bubbleLockPoint(l) + D(50, 70));
            log("bubble tag %d", l);
            return;
        }
    }
    if (toolInHand == kBud) {
        budInHand->setPosition(touchLocation);
        bladeTip->setPosition(touchLocation + D(-115, 302));
        for (int k = 1; k <= kDirtSpots; ++k) {
            // budLoaded allows one spot per trip: the first hit sets it to 1, and the other spots
            // wait until countDirt puts it back to 0.
            if (budLoaded != 0 || dirt[k]->getTag() != 10 || !meets(dirt[k], bladeTip)) {
                continue;
            }
            plateArrowUp();
            plateThorn->setVisible(false);
            budLoaded = 1;
            playToolSound("ear bud clean.mp3", 0.6f);
            dirt[k]->setTag(20);
            dirt[k]->runAction(FadeOut::create(0.1f));
            budInHand->runAction(ImageChangeAction::create("1_Bud_Use2.png", 0.1f));
            plateIn(0.5f);
        }
        if (budLoaded == 1 && meets(bladeTip, plateSquare())) {
            countDirt();
            plateThorn->setTexture("1_hade_Dirt_1.png");
            plateThorn->setVisible(true);
            // This test must follow countDirt, which raises the count. dirtDone also sets
            // toolInHand to 0, so endedCleaning does not finish the job a second time.
            if (dirtCount == kDirtSpots) {
                dirtDone();
            }
        }
    }
}

// A thorn counts at the plate or, held and let go, where it falls.
void headSurgery::countThorn(bool atPlate) {
    for (int i = 1; i <= kThorns; ++i) {
        if (thorns[i]->getTag() != 20) {
            continue;
        }
        if (atPlate) {
            headsteps::play("put in plate.mp3");
            plateArrowDown();
            thornHeld = false;
            plateThorn->setTexture(getFormatedString("1_Thrones_%d.png", i));
            plateThorn->setVisible(true);
            tweezersInHand->setTexture("1_Twizzers_use_1.png");
            tweezersClosed->setVisible(false);
            thornInTweezers->setVisible(false);
            plateOut();
        } else {
            // Let go away from the plate, the thorn drops 1000 points while turning once, and it
            // is still counted below.
            shape::park(arrows[3]);
            thornInTweezers->runAction(Spawn::create(MoveBy::create(1.0f, Vec2(0, -1000)),
                                                     RotateBy::create(1.0f, 360), nullptr));
        }
        thorns[i]->setTag(30);
        ++thornCount;
        log("thronCounter2%d", thornCount);
        if (thornCount != kThorns) {
            continue;
        }
        appreciation_Vocal();
        headsteps::say(background, 1.0f, "USE THE INJECTOION .mp3", 1.33f);
        toolBurst();
        // At a let-go endedCleaning sends the tweezers home and lights the injection, so only the
        // plate case does it here. Clearing toolInHand then keeps endedCleaning from repeating it.
        if (atPlate) {
            tweezersInHand->setTexture("1_Twizzers_use_1.png");
            tweezersClosed->setVisible(false);
            sendHome(tweezersInHand, tweezersPanelIcon);
            tweezersPanelIcon->setOpacity(150);
            injectionPanelIcon->setOpacity(255);
            oneWayHint(1.2f, D(378, 195 - 2.0f * I5_Height), D(392, 562));
            hintPopup->setVisible(false);
            toolInHand = 0;
        }
    }
}

// Works on the bubble with tag 20, which movedCleaning set when it locked the injection. Clearing
// injectionLocked and setting tag 30 frees the injection for the next bubble.
void headSurgery::burstLockedBubble() {
    for (int l = 1; l <= kBubbles; ++l) {
        if (bubbles[l]->getTag() != 20) {
            continue;
        }
        headsteps::play("injection.mp3");
        setTouchEnabled(false);
        scheduleOnce(schedule_selector(headSurgery::startTuch), 0.5f);
        shape::park(arrows[13 + l]);
        hideHint();
        // This action and the frame sequence below run side by side: four frames of 0.1 s end at
        // 0.4 s, well before the injection leaves at 1.0 s. The icon returns at 1.5 s, the 1.0 s
        // wait plus the 0.5 s move.
        injectionInHand->runAction(Sequence::create(
            DelayTime::create(1.0f), MoveTo::create(0.5f, injectionPanelIcon->getPosition()),
            MoveTo::create(0.0f, shape::kParked), nullptr));
        headsteps::restoreAfter(injectionPanelIcon, 1.5f);
        injectionInHand->runAction(
            Sequence::create(ImageChangeAction::create("1_injection_Move2.png", 0.1f),
                             ImageChangeAction::create("1_injection_Move3.png", 0.1f),
                             ImageChangeAction::create("1_injection_Move4.png", 0.1f),
                             ImageChangeAction::create("1_injection_Move5.png", 0.1f), nullptr));
        ++bubbleCount;
        injectionLocked = 0;
        bubbles[l]->runAction(Sequence::create(
            ImageChangeAction::create(l <= 3 ? "1_Bubble_1_2.png" : "1_Bubble_2_2.png", 0.2f),
            ScaleTo::create(0.2f, 0), nullptr));
        bubbles[l]->setTag(30);
        if (bubbleCount == kBurstableBubbles) {
            toolInHand = 0;
            hideHint();
            appreciation_Vocal();
            headsteps::say(background, 1.0f, "WIPE IT PROPERLY .mp3", 1.29f);
            hintDisplay(1, false);
            toolBurst();
            injectionPanelIcon->setOpacity(150);
            injectionInHand->runAction(Sequence::create(
                DelayTime::create(2.0f), MoveTo::create(1.0f, injectionPanelIcon->getPosition()),
                MoveTo::create(0.0f, shape::kParked), nullptr));
            headsteps::restoreAfter(injectionPanelIcon, 3.0f);
            oneWayHint(3.2f, D(646, 174), D(400, 650));
            for (Sprite* icon : {budsPanelIcon, budBottlePanelIcon, budCapPanelIcon}) {
                icon->setOpacity(255);
            }
        }
    }
}

// A loaded spot counts at the plate or at a let-go.
void headSurgery::countDirt() {
    for (int k = 1; k <= kDirtSpots; ++k) {
        if (dirt[k]->getTag() != 20) {
            continue;
        }
        headsteps::play("put in plate.mp3");
        plateArrowDown();
        budLoaded = 0;
        dirt[k]->setTag(30);
        budInHand->runAction(ImageChangeAction::create("1_Bud_Use.png", 0.0f));
        plateOut();
        // The total is not tested here; both callers compare it with kDirtSpots and then call
        // dirtDone.
        ++dirtCount;
    }
}

void headSurgery::dirtDone() {
    appreciation_Vocal();
    hintDisplay(1, false);
    toolInHand = 0;
    toolBurst();
    headsteps::glideAndPark(budInHand, budsPanelIcon->getPosition());
    budCapPanelIcon->runAction(
        Sequence::create(DelayTime::create(1.0f), RotateTo::create(0.1f, 0), nullptr));
    for (Sprite* icon : {budsPanelIcon, budBottlePanelIcon, budCapPanelIcon}) {
        icon->setOpacity(150);
    }
    headsteps::after(this, 1.2f, [this] { startLayerPhase(); });
}

void headSurgery::endedCleaning() {
    const float h = 2.0f * I5_Height;
    if (toolInHand == kTweezers) {
        tweezersInHand->setTexture("1_Twizzers_use_1.png");
        tweezersClosed->setVisible(false);
        sendHome(tweezersInHand, tweezersPanelIcon);
        arrows[3]->setVisible(false);
        // Stops a plate slide still running, so that it cannot pull against the move out.
        plate->stopAllActions();
        plate->runAction(MoveTo::create(0.5f, D(-200, 400)));
        for (int i = 1; i <= kThorns; ++i) {
            arrows[4 + i]->setVisible(false);
        }
        // Must come before the test of thornCount: a last thorn let go in mid-air is counted here
        // and then opens the injection below.
        if (thornHeld) {
            plateArrowDown();
            thornHeld = false;
            countThorn(false);
        }
        if (thornCount == kThorns) {
            oneWayHint(1.2f, D(393, 130 - h), D(392, 562));
            injectionPanelIcon->setOpacity(255);
            tweezersPanelIcon->setOpacity(150);
        } else {
            oneWayHint(1.2f, D(151, 228 - h), D(392, 562));
        }
        hintDisplay(1, false);
    }
    if (toolInHand == kInjection && injectionLocked == 0) {
        shape::park(needleTip);
        sendHome(injectionInHand, injectionPanelIcon);
        oneWayHint(1.2f, D(377, 188 - h), D(346, 559));
        for (int a = 14; a <= 20; ++a) {
            arrows[a]->setVisible(false);
        }
        hintDisplay(1, false);
    }
    if (toolInHand == kBud) {
        shape::park(bladeTip);
        headsteps::glideAndPark(budInHand, budsPanelIcon->getPosition());
        budCapPanelIcon->runAction(
            Sequence::create(DelayTime::create(1.0f), RotateTo::create(0.1f, 0), nullptr));
        hintDisplay(1, false);
        if (budLoaded == 1) {
            countDirt();
            if (dirtCount == kDirtSpots) {
                dirtDone();
            }
        }
    }
}

void headSurgery::startLayerPhase() {
    phase = 5;
    headsteps::slideIn(panels[4], 3.0f, Vec2(0, -800), 1.0f);
    plateThorn->setVisible(false);
    plateSkin->setTexture("1_Hade_LayerSkinPlate.png");
    plateSkin->setVisible(true);
    headsteps::slideIn(plate, 3.0f, D(80, 400), 1.0f);
    // countThorn may have parked this arrow, so it needs a position again. beganClosing later
    // moves it to where the skin has to go. Its 4.0 s wait equals the 3.0 plus 1.0 given for the
    // plate.
    arrows[3]->setPosition(D(51, 582));
    arrows[3]->runAction(Sequence::create(DelayTime::create(4.0f), Show::create(), nullptr));
    headsteps::say(background, 1.0f, "NOW PUT THE LAYER BACK .mp3", 1.67f);
}
