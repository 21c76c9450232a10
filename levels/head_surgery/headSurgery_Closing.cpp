/*
 * Drags the skin from the plate onto the head, sews it stitch by stitch and covers it with a
 * plaster. Each step unlocks the next: placing the skin sets the needle icon's tag to 10, and the
 * last stitch fades in the plaster icon. skinTop's tag tells whether it is on the move (10) or in
 * place (20), while toolInHand serves the needle and the plaster. Once the plaster lands,
 * removeView is scheduled.
 */
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/Sprite.h"
#include "levels/head_surgery/HeadSurgerySteps.h"
#include "levels/head_surgery/headSurgery.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ImageChangeAction.h"
#include "toolkit/TagChangeAction.h"

using namespace engine;
using headsteps::D;
using headsteps::meets;

namespace {

constexpr int kNeedle = 15;
constexpr int kPlasterTool = 16;

// With both factors at 1 and I5_Height at 0 this gives (239, 182). The icon is parked while the
// needle is out, so its own position cannot serve as the way back.
Vec2 needleHome() {
    return Vec2(269 * DesignFactors::x() - 30, 182 * DesignFactors::y() - 3.0f * I5_Height);
}

}  // namespace

// The skin is tested first, in a 300 by 300 square around plateSkinPoint, then the needle, then
// the plaster; one touch starts one of them at most.
void headSurgery::beganClosing() {
    const Vec2 p = plateSkinPoint();
    if (Rect(p.x - 150, p.y - 150, 300, 300).containsPoint(touchLocation)) {
        headsteps::play("tap button.mp3");
        skinHeld = true;
        hideHint();
        // From here on the arrow is the drop target that movedClosing tests the skin against.
        arrows[3]->setPosition(D(362, 537));
        plateSkin->setVisible(false);
        skinTop->setVisible(true);
        skinTop->setLocalZOrder(25);
        skinTop->setPosition(touchLocation);
        skinTop->setScale(0.5f * DesignFactors::mean());
        skinTop->setTag(10);
    } else if (needlePanelIcon->getBoundingBox().containsPoint(touchLocation) &&
               needlePanelIcon->getTag() == 10) {
        hideHint();
        hintDisplay(10, true);
        hint->StopScalingEffect(needlePanelIcon);
        // Tag 20 blocks a second pick-up until endedClosing has brought the needle back and set 10
        // again.
        needlePanelIcon->setTag(20);
        shape::park(needlePanelIcon);
        needleInHand->setPosition(touchLocation);
        toolInHand = kNeedle;
    } else if (plasterPanelIcon->getBoundingBox().containsPoint(touchLocation) &&
               plasterPanelIcon->getOpacity() == 255) {
        plasterPanelIcon->setScale(0);
        plasterInHand->setPosition(touchLocation);
        hideHint();
        hintDisplay(11, true);
        toolInHand = kPlasterTool;
    }
}

void headSurgery::movedClosing() {
    if (skinTop->getTag() == 10) {
        skinTop->setPosition(touchLocation);
        if (meets(skinTop, arrows[3])) {
            headsteps::play("put sound.mp3");
            skinHeld = false;
            arrows[3]->setVisible(false);
            // Tag 20 shuts the drag branch, so the skin is placed once. Its z-order drops from 25
            // to 9 now that it no longer has to pass over the scene.
            skinTop->setTag(20);
            skinTop->setLocalZOrder(9);
            skinTop->setPosition(D(385, 528));
            skinTop->runAction(EaseSineInOut::create(ScaleTo::create(0.1f, DesignFactors::mean())));
            needlePanelIcon->setTag(10);
            plate->runAction(MoveTo::create(0.5f, D(-200, 400)));
            toolBurst();
            for (int i = 1; i <= kStaples; ++i) {
                metalStitches[i]->setVisible(false);
            }
            for (int k = 1; k <= kScrews; ++k) {
                screwsInHead[k]->setVisible(false);
            }
            headsteps::after(this, 1.0f, [this] { startStitching(); });
        }
    }
    if (toolInHand == kNeedle) {
        needleInHand->setPosition(touchLocation);
        bladeTip->setPosition(touchLocation + D(-63, 117));
        bladeTip->setScale(0.5f);
        for (int i = 1; i <= kStitches && toolInHand == kNeedle; ++i) {
            // A stitch counts if its opacity is still 0 and the needle is idle. The 0.4 s needle
            // animation started below thus holds back the next stitch, even if the tip touches two
            // at once.
            if (!meets(bladeTip, stitches[i]) || needleInHand->getNumberOfRunningActions() != 0 ||
                stitches[i]->getOpacity() != 0) {
                continue;
            }
            playToolSound("stitches.mp3", 0.44f);
            if (hints[i]) {
                hints[i]->HideHint();
            }
            stitches[i]->runAction(FadeIn::create(0.4f));
            needleInHand->runAction(
                Sequence::create(ImageChangeAction::create("Needel_2Use.png", 0.1f),
                                 ImageChangeAction::create("Needel_3Use.png", 0.1f),
                                 ImageChangeAction::create("Needel_4Use.png", 0.1f),
                                 ImageChangeAction::create("Needel_1Use.png", 0.1f), nullptr));
            ++stitchCount;
            if (stitchCount != kStitches) {
                continue;
            }
            hintPopup->setVisible(false);
            appreciation_Vocal();
            // Ends the loop through its condition and keeps endedClosing from sending the needle
            // home again.
            toolInHand = 0;
            headsteps::glideAndPark(needleInHand, D(269, 62));
            headsteps::placeAfter(needlePanelIcon, 1.0f, needleHome());
            needlePanelIcon->setOpacity(150);
            // beganClosing asks for full opacity on the plaster icon, so the plaster can be taken
            // up only after this 1.1 s wait.
            plasterPanelIcon->runAction(
                Sequence::create(DelayTime::create(1.1f), FadeIn::create(0.0f), nullptr));
            toolBurst();
            headsteps::say(background, 1.1f, "PUT THE BANDAGE .mp3", 1.2f);
            oneWayHint(1.2f, D(620, 93), D(364, 556));
        }
    }
    if (toolInHand == kPlasterTool) {
        plasterInHand->setPosition(touchLocation);
        bladeTip->setPosition(touchLocation);
        plasterInHand->setLocalZOrder(23);
        if (meets(bladeTip, plasterRectangle())) {
            headsteps::play("bandage.mp3");
            appreciation_Vocal();
            hintDisplay(1, false);
            toolBurst();
            plaster->setVisible(true);
            shape::park(bladeTip);
            shape::park(plasterInHand);
            scheduleOnce(schedule_selector(headSurgery::removeView), 2.0f);
            // Cleared so that endedClosing does not bring the parked plaster back to its icon.
            toolInHand = 0;
        }
    }
}

void headSurgery::endedClosing() {
    if (skinHeld) {
        skinTop->setPosition(123, 428);
        skinHeld = false;
    }
    if (toolInHand == kNeedle) {
        shape::park(bladeTip);
        headsteps::glideAndPark(needleInHand, Vec2(269 * DesignFactors::x(),
                                                   62 * DesignFactors::y() - 3.0f * I5_Height));
        headsteps::placeAfter(needlePanelIcon, 1.0f, needleHome());
        // The tag turns to 10 after the same 1.0 s as the icon's return, so the needle cannot be
        // picked up before its icon is back.
        needlePanelIcon->runAction(
            Sequence::create(DelayTime::create(1.0f), TagChangeAction::create(10), nullptr));
        reshowHintLater(kNeedle);
        hintDisplay(1, false);
    } else if (toolInHand == kPlasterTool) {
        shape::park(bladeTip);
        headsteps::glideAndPark(plasterInHand, plasterPanelIcon->getPosition());
        headsteps::restoreAfter(plasterPanelIcon, 1.0f);
        hintDisplay(1, false);
        oneWayHint(1.2f, D(620, 93 - 2.0f * I5_Height), D(364, 556));
    }
}

void headSurgery::startStitching() {
    for (int i = 1; i <= kStitches; ++i) {
        // Rings mark only the stitches still open; an empty hints slot is skipped.
        if (stitches[i]->getOpacity() == 0 && hints[i]) {
            hints[i]->RoundHint(stitches[i]->getPosition(), 0.0f);
        }
    }
    headsteps::say(background, 1.1f, "STITCHING TIME .mp3", 1.36f);
    appreciation_Vocal();
    hintDisplay(1, false);
    headsteps::slideIn(panels[6], 0.0f, Vec2(0, 0), 1.0f);
    oneWayHint(1.2f, D(287, 107), D(383, 494));
}
