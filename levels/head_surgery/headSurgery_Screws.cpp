/*
 * Runs phase 5: the layer is carried from the plate to the head, the screws are dropped on hole
 * marks, and the driver tightens them one by one. Progress lives in sprite tags and in screwCount,
 * which goes up once for a placed screw and once more for a tightened one. Placing the layer
 * unlocks the screws, placing the last screw unlocks the driver, and tightening the last one
 * starts phase 6. As in the other phases, a tool still held when the touch ends goes back to its
 * panel.
 */
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/Sprite.h"
#include "levels/head_surgery/HeadSurgerySteps.h"
#include "levels/head_surgery/headSurgery.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/TagChangeAction.h"

using namespace engine;
using headsteps::D;
using headsteps::meets;

namespace {

// Screw k is held as tool 9 + k, so screws 1 to 4 take 10 to 13 and 14 is left for the driver. A
// fifth screw would collide with it.
constexpr int kFirstScrewTool = 10;
constexpr int kScrewDriverTool = 14;

Vec2 screwHome(int screw) {
    // Panel places are 70 design units apart: screw 3 rests at x = 127 + 140 = 267 before scaling.
    // The I5_Height shift is taken off after scaling.
    return Vec2((127 + 70.0f * (screw - 1)) * DesignFactors::x(),
                198 * DesignFactors::y() - 3.0f * I5_Height);
}

Vec2 driverHome() {
    return Vec2(559 * DesignFactors::x(), 85 * DesignFactors::y() - 3.0f * I5_Height);
}

// Whether a tightened screw at the point clears hole mark j.
bool clearsMark(int j, const Vec2& screw) {
    // Any screw can sit in any hole, so the mark is found from where the screw is, not from its
    // number. A screw at (500, 520) passes only the test for mark 2, since 500 > 460.
    switch (j) {
        case 1:
            return screw.y > 584;
        case 2:
            return screw.x > 460;
        case 3:
            return screw.y < 458;
        default:
            return screw.x < 300;
    }
}

}  // namespace

void headSurgery::beganScrews() {
    const Vec2 p = plateSkinPoint();
    // A square of 300 by 300 around the skin on the plate, which follows the plate because the
    // centre is worked out anew on each touch.
    if (Rect(p.x - 150, p.y - 150, 300, 300).containsPoint(touchLocation)) {
        headsteps::play("tap button.mp3");
        hideHint();
        arrows[3]->setPosition(D(362, 537));
        // The plate's own skin is hidden and skinLayer takes its place under the finger, so it
        // looks like one piece being lifted. endedScrews swaps them back if the layer is dropped
        // short.
        plateSkin->setVisible(false);
        layerHeld = true;
        skinLayer->setLocalZOrder(25);
        skinLayer->setPosition(touchLocation);
        skinLayer->setScale(0.5f * DesignFactors::mean());
        // Tag 10 makes movedScrews carry the layer along; 20 marks it as placed.
        skinLayer->setTag(10);
    }
    for (int k = 1; k <= kScrews; ++k) {
        Sprite* screw = screwPanelIcons[k];
        // Tags of a panel screw: 10 at rest, 20 in hand, 30 in a hole, 40 tightened. The opacity
        // test holds the screws back until movedScrews raises them to 255 when the layer is
        // placed.
        if (screw->getBoundingBox().containsPoint(touchLocation) && screw->getTag() == 10 &&
            screw->getOpacity() == 255) {
            hideHint();
            hintDisplay(8, true);
            for (int a = 21; a <= 24; ++a) {
                arrows[a]->setVisible(true);
            }
            screw->setTag(20);
            toolInHand = kFirstScrewTool - 1 + k;
        }
    }
    // The driver gets full opacity when the last screw is in its hole, so no screw can be
    // tightened before all are placed. Tag 20 then blocks a new grab until the driver is back
    // home.
    if (screwDriver->getBoundingBox().containsPoint(touchLocation) &&
        screwDriver->getOpacity() == 255 && screwDriver->getTag() == 10) {
        hideHint();
        hintDisplay(9, true);
        toolInHand = kScrewDriverTool;
        hint->StopScalingEffect(screwDriver);
        screwDriver->setTag(20);
        for (int a = 21; a <= 24; ++a) {
            arrows[a]->setVisible(true);
        }
    }
}

void headSurgery::movedScrews() {
    if (skinLayer->getTag() == 10) {
        skinLayer->setPosition(touchLocation);
        if (meets(skinLayer, arrows[3])) {
            headsteps::play("put sound.mp3");
            arrows[3]->setVisible(false);
            skinLayer->setTag(20);
            skinLayer->setLocalZOrder(9);
            skinLayer->setPosition(D(385, 528));
            skinLayer->runAction(
                EaseSineInOut::create(ScaleTo::create(0.1f, 1.1f * DesignFactors::mean())));
            // Cleared so that endedScrews leaves the placed layer on the head instead of returning
            // it to the plate.
            layerHeld = false;
            plate->runAction(MoveTo::create(0.5f, D(-200, 400)));
            for (int k = 1; k <= kScrews; ++k) {
                screwPanelIcons[k]->setOpacity(255);
            }
            toolBurst();
            for (int i = 1; i <= kStaples; ++i) {
                // The delay grows with the index, so the staples appear one after another: the
                // third starts at 0.3 seconds and is fully visible at 0.5.
                metalStitches[i]->runAction(
                    Sequence::create(DelayTime::create(0.1f * i), FadeIn::create(0.2f), nullptr));
            }
            headsteps::after(this, 1.0f, [this] { showScrewPanel(); });
        }
    }
    if (toolInHand >= kFirstScrewTool && toolInHand < kScrewDriverTool) {
        // Turns the tool number back into the screw number: tool 12 gives 12 - 10 + 1 = 3.
        const int k = toolInHand - kFirstScrewTool + 1;
        Sprite* screw = screwPanelIcons[k];
        screw->setPosition(touchLocation + D(0, 70));
        for (int j = 1; j <= kScrews; ++j) {
            const Vec2 mark = arrows[20 + j]->getPosition();
            // The target is a 20 by 20 square set off from the arrow's position, not the arrow
            // itself. An arrow at (300, 500) gives x from 368 to 388 and y from 428 to 448.
            if (!meets(screw, Rect(mark.x + 68, mark.y - 72, 20, 20))) {
                continue;
            }
            headsteps::play("put sound.mp3");
            if (k == 1) {
                hintPopup->setVisible(false);
            }
            // Moving the mark away takes its hole out of this test, so a second screw can't land
            // there. Hiding it would not do, as only its position is looked at.
            shape::park(arrows[20 + j]);
            // The panel sprite goes to the hole although it is hidden: it stays there as the
            // target that bladeTip has to meet later. What the player sees is the matching sprite
            // in screwsInHead.
            screw->setPosition(screwRestPoint(j));
            screw->setVisible(false);
            screw->setTag(30);
            const float sm = DesignFactors::mean();
            screwsInHead[k]->setPosition(screwRestPoint(j));
            screwsInHead[k]->runAction(Sequence::create(ScaleTo::create(0.2f, 1.6f * sm),
                                                        ScaleTo::create(0.2f, 1.5f * sm), nullptr));
            oneWayHint(1.2f, D(226, 87), D(383, 494));
            toolInHand = 0;
            ++screwCount;
            // True once, when the last screw is placed. The marks parked one by one are put back
            // on their holes to guide the driver.
            if (screwCount == kScrews) {
                hintDisplay(1, false);
                hideHint();
                headsteps::say(background, 1.0f, "SCREW IT PROPERLY .mp3", 1.54f);
                screwDriver->setOpacity(255);
                oneWayHint(1.2f, D(553, k == 1 ? 206 : 105), D(383, 494));
                for (int m = 1; m <= kScrews; ++m) {
                    arrows[20 + m]->setPosition(holeMark(m));
                }
            }
        }
    }
    if (toolInHand == kScrewDriverTool) {
        // Above the limit the driver stops rising while the blade tip still follows the finger, so
        // high screws stay within reach. If I5_Height were 0, a touch at y = 750 would hold the
        // driver at 698 and put the tip at 910.
        const float limit = 698 - 3.0f * I5_Height;
        if (touchLocation.y > limit) {
            screwDriver->setPosition(touchLocation.x, limit);
            bladeTip->setPosition(touchLocation + Vec2(-50, 160 - 3.0f * I5_Height));
        } else {
            screwDriver->setPosition(touchLocation);
            bladeTip->setPosition(touchLocation + D(-50, 160));
        }
        screwDriver->setLocalZOrder(24);
        for (int k = 1; k <= kScrews; ++k) {
            Sprite* screw = screwPanelIcons[k];
            // Takes only screws that are placed and not yet tight. Setting tag 40 right after
            // keeps one screw from being counted twice.
            if (screw->getTag() != 30 || !meets(bladeTip, screw)) {
                continue;
            }
            screw->setTag(40);
            // With no tool in hand, endedScrews doesn't move the driver, and the timed actions
            // below take over. It stays at the screw for 2 seconds, travels home for 1, and gets
            // tag 10 at 3 seconds, just as it arrives.
            toolInHand = 0;
            screwDriver->runAction(
                Sequence::create(DelayTime::create(3.0f), TagChangeAction::create(10), nullptr));
            screwDriver->runAction(Sequence::create(DelayTime::create(2.0f),
                                                    MoveTo::create(1.0f, driverHome()), nullptr));
            const Vec2 at = screw->getPosition();
            screwDriver->setPosition(at + D(59, -160));
            ++screwCount;
            for (int j = 1; j <= kScrews; ++j) {
                if (clearsMark(j, at)) {
                    shape::park(arrows[20 + j]);
                }
            }
            screwsInHead[k]->runAction(
                Sequence::create(DelayTime::create(1.0f), RotateBy::create(1.0f, 360), nullptr));
            // The driver rocks from 1.0 to 1.8 seconds while the screw makes its turn from 1.0 to
            // 2.0. The four small turns cancel out, so the driver leaves upright as before.
            screwDriver->runAction(Sequence::create(
                DelayTime::create(1.0f), RotateBy::create(0.2f, -5), RotateBy::create(0.2f, 5),
                RotateBy::create(0.2f, -5), RotateBy::create(0.2f, 5), nullptr));
            headsteps::say(background, 1.1f, "screw tight.mp3", 0.44f);
            // With four screws this is 8: four placings, then four tightenings. Otherwise the next
            // hint waits 3.1 seconds, just past the moment the driver can be picked up again.
            if (screwCount == 2 * kScrews) {
                hintDisplay(1, false);
                headsteps::after(this, 2.0f, [this] { startSkinPhase(); });
            } else {
                headsteps::after(this, 3.1f, [this] { showScrewDriverHint(); });
            }
        }
    }
}

void headSurgery::endedScrews() {
    // Still set only if the layer missed its target, since placing it clears the flag.
    if (layerHeld) {
        plateSkin->setVisible(true);
        skinLayer->setPosition(123, 428);
        layerHeld = false;
    }
    for (int a = 21; a <= 24; ++a) {
        arrows[a]->setVisible(false);
    }
    for (int k = 1; k <= kScrews; ++k) {
        // The tag goes back to 10 after the one-second move, so a screw can't be caught on its way
        // to the panel.
        if (screwPanelIcons[k]->getTag() == 20 && toolInHand == kFirstScrewTool - 1 + k) {
            screwPanelIcons[k]->runAction(Sequence::create(MoveTo::create(1.0f, screwHome(k)),
                                                           TagChangeAction::create(10), nullptr));
            oneWayHint(1.2f, D(226, 217 - 2.0f * I5_Height), D(383, 494));
        }
    }
    if (toolInHand == kScrewDriverTool) {
        screwDriver->runAction(
            Sequence::create(DelayTime::create(1.0f), TagChangeAction::create(10), nullptr));
        screwDriver->runAction(MoveTo::create(1.0f, driverHome()));
        // The hint comes after 1.1 seconds, when the driver has reached its place and its tag
        // allows a new grab.
        reshowHintLater(kScrewDriverTool);
        hintDisplay(1, false);
    }
}

void headSurgery::showScrewPanel() {
    headsteps::slideIn(panels[5], 2.0f, Vec2(0, 0), 1.0f);
    headsteps::say(background, 1.0f, "PUT THE SCREW ON TOP .mp3", 1.3f);
    oneWayHint(3.2f, D(226, 198 - 2.0f * I5_Height), D(383, 494));
}

void headSurgery::showScrewDriverHint() {
    oneWayHint(0.2f, D(553, 105), D(383, 494));
}

void headSurgery::startSkinPhase() {
    // Set first, so touches during the slides below already go to the closing handlers.
    phase = 6;
    headsteps::slideIn(panels[5], 2.0f, Vec2(0, -800), 1.0f);
    plateThorn->setVisible(false);
    plateSkin->setTexture("1_Head_Skin_PillPlate.png");
    // Has to be shown again, because it was hidden when the layer was lifted off the plate in
    // beganScrews. Its new texture makes the returning plate carry the next piece.
    plateSkin->setVisible(true);
    headsteps::slideIn(plate, 3.0f, D(80, 400), 1.0f);
    arrows[3]->setPosition(D(51, 582));
    arrows[3]->runAction(Sequence::create(DelayTime::create(4.0f), Show::create(), nullptr));
    headsteps::say(background, 1.1f, "NOW PUT THE LAYER BACK .mp3", 1.67f);
}
