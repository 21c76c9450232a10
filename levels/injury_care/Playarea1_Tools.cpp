/*
 * Drags the treatment tools over the injured leg and applies their effects. A tool follows the
 * finger while its step variable is 1; finishing or locking it is usually recorded as another
 * value. Move handlers place the tool and a separate hit node from touchPoint, which the touch
 * handlers must convert first, and often turn box overlap into small changes of opacity or scale,
 * so progress is stored in the sprites themselves. Passing a threshold schedules the put-back,
 * while the release handlers do that for a tool let go early.
 */
#include "app/LevelGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/MenuItemImage.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/injury_care/InjuryArt.h"
#include "levels/injury_care/Playarea1.h"
#include "levels/injury_care/bandage_class.h"
#include "toolkit/HintAnimation.h"

using namespace engine;
using injury::kP;

namespace {

// Parking spot for hit nodes and used-up sprites. Moving them is what ends contact, because meet()
// ignores visibility. Two nodes parked here would overlap each other, so a pair tested together
// must not both be sent here.
constexpr Vec2 kFar{100000, 100000};

// Final places of the syringe parts for one case. depth is the needle height at which the push
// counts as complete.
struct Syringe {
    Vec2 body, plunger, needle, target;
    float depth;
};
// Entry 0 is empty so that cases 1 to 4 index the table directly; the other tables here follow the
// same rule.
const Syringe kSyringe[5] = {{},
                             {{419, 619}, {452, 562}, {326, 782}, {321, 786}, 730},
                             {{395, 678}, {426, 622}, {300, 841}, {296, 845}, 780},
                             {{258, 630}, {291, 573}, {164, 794}, {160, 798}, 740},
                             {{342, 616}, {374, 560}, {247, 779}, {243, 783}, 740}};

// Where the pincher locks by case and germ; germ 4 of case 3 sits above its burst sprite like
// the other germs of that case.
const Vec2 kGermLocks[5][4] = {{},
                               {{560, 683}, {572, 723}, {574, 768}, {575, 813}},
                               {{477, 942}, {432, 771}, {464, 820}, {468, 869}},
                               {{397, 937}, {366, 999}, {454, 806}, {426, 873}},
                               {{303, 782}, {284, 847}, {265, 900}, {332, 725}}};

// onLeg and target apply once the bandage sticks; rest is where an unused one glides back to.
struct BandAidPlace {
    Vec2 onLeg, target, rest;
};
const BandAidPlace kBandAidPlaces[5] = {{},
                                        {{507, 485}, {507, 435}, {474, 386}},
                                        {{376, 507}, {376, 507}, {386, 526}},
                                        {{447, 471}, {447, 471}, {280, 439}},
                                        {{387, 449}, {387, 449}, {196, 350}}};

// Compares the two boxes as they are, with no conversion between coordinate spaces, so both nodes
// must be placed in matching spaces.
bool meet(const Node* a, const Node* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

AudioEngine* audio() {
    return AudioEngine::getInstance();
}

}  // namespace

// Germs count from 1 while the columns count from 0. Neither argument is checked: caseNumber must
// be 1 to 4 and germ 1 to 4.
Vec2 Playarea1::germLockPlace(int caseNumber, int germ) {
    return kGermLocks[caseNumber][germ - 1];
}

// Runs on touches that get past the top bar, whatever the current step. What ties it to a locked
// syringe is the target's position, which snapInjection sets.
void Playarea1::tapInjection() {
    if (injectionTarget->getBoundingBox().containsPoint(touchPoint)) {
        injectionStep = 2;
    }
}

// Works in two phases. In step 1 the whole syringe follows the finger until its dot meets the
// marker; in step 2 only the needle moves, pushed in by short strokes.
void Playarea1::moveInjection(Touch* touch) {
    hide_ui();
    dragKind = 0;
    if (injectionStep == 1) {
        if (meet(injectionDot, injectionMarker)) {
            snapInjection();
            return;
        }
        // Opacity 254 serves as an "already played" mark that the eye can't tell from 255, so the
        // sound plays once instead of on every move.
        if (injectionNeedle->getOpacity() == 255) {
            injectionNeedle->setOpacity(254);
            audio()->playEffect("injection.mp3");
        }
        injectionMarker->setVisible(true);
        injectionBody->setPosition(touchPoint);
        injectionPlunger->setPosition(touchPoint);
        injectionNeedle->setPosition(touchPoint.x - 33, injectionPlunger->getPositionY() + 60);
        injectionDot->setPosition(injectionPlunger->getPositionX() + 50,
                                  injectionPlunger->getPositionY() - 90);
        return;
    }
    if (!injectionNeedle->getBoundingBox().containsPoint(touchPoint)) {
        return;
    }
    hintLayer->HideHint();
    const Vec2 now = touch->getLocation();
    const Vec2 before = touch->getPreviousLocation();
    // Only movement to the right and downwards counts as pushing; y grows upwards, so down means a
    // smaller y.
    if (!(now.x > before.x && now.y < before.y)) {
        return;
    }
    // In case 1 the needle starts at y 782 and must reach 730. Eleven strokes of 5 bring it to
    // 727, and the twelfth move finds the depth reached and finishes.
    if (injectionNeedle->getPositionY() <= kSyringe[var_common].depth) {
        injectionStep = 3;
        schedulePutBack(kInjection, 1.0f);
    } else {
        injectionNeedle->setPosition(injectionNeedle->getPosition() + Vec2(3, -5));
    }
}

// Locks the dragged syringe onto the leg and shows the player where to push.
void Playarea1::snapInjection() {
    // Read before the body is moved to its table place, so the hint hand is laid out around the
    // spot where the drag ended.
    const Vec2 body = injectionBody->getPosition();
    hintLayer->hand->setFlippedX(true);
    hintLayer->OneWayHintAnimation(0.5f, body.x - 200, body.y + 100, body.x - 100, body.y, -1, 1);
    dragKind = 0;
    kitButtons[kInjection]->setEnabled(false);
    audio()->playEffect("ouch_sound.mp3");
    hintImage->runAction(MoveTo::create(0.5f, Vec2(918, hintImage->getPositionY())));
    injectionMarker->setVisible(false);
    injectionGrayHint->setVisible(false);
    injectionPlunger->setPosition(touchPoint);
    // The table positions hold only with these anchors. The needle is anchored at its bottom
    // middle, so its y, compared with depth later, is that of its lower edge.
    injectionPlunger->setAnchorPoint(Vec2(0.5f, 0.78f));
    injectionNeedle->setAnchorPoint(Vec2(0.5f, 0));
    const Syringe& place = kSyringe[var_common];
    injectionBody->setPosition(place.body);
    injectionPlunger->setPosition(place.plunger);
    injectionNeedle->setPosition(place.needle);
    injectionTarget->setPosition(place.target);
    // Step 10 is a waiting state: moveInjection is not called for it, so the rest of this drag
    // does nothing to the syringe until a tap on the target sets step 2.
    injectionStep = 10;
}

// Only a syringe still being carried goes back. One that is locked stays on the leg, so the push
// can be spread over several drags.
void Playarea1::releaseInjection() {
    if (injectionStep == 1) {
        schedulePutBack(kInjection, 0.1f);
    }
}

void Playarea1::moveSpray() {
    hide_ui();
    sound_effect_method();
    // Starts the spray loop on the first move after it was requested; later calls find the request
    // cleared.
    if (touchPoint.x >= 572) {
        return;
    }
    waterSpray->setPosition(touchPoint.x + 50, touchPoint.y - 200);
    sprayTarget->setPosition(touchPoint.x + 150, waterSpray->getPositionY() + 400);
    sprayParticle->setPosition(touchPoint.x + 110, waterSpray->getPositionY() + 450);
    if (!meet(sprayTarget, sprayedWater)) {
        return;
    }
    Sprite* dirt = caseSprite(dustSprites);
    // Checking before adding keeps the byte from wrapping: 250 still becomes exactly 255, and the
    // next move ends the job. Starting from 0, that is 51 moves of fading and one to finish.
    if (sprayedWater->getOpacity() > 250) {
        sprayedWater->setOpacity(255);
        dirt->setVisible(false);
        sprayStep = 2;
        audio()->stopEffect(dryerLoopId);
        audio()->stopAllEffects();
        waterSpray->runAction(MoveTo::create(0.1f, Vec2(340, 189)));
        schedulePutBack(kWaterSpray, 0.1f);
        sprayTarget->setPosition(kFar);
        sprayParticle->setPosition(kFar);
        return;
    }
    sprayedWater->setOpacity(static_cast<uint8_t>(sprayedWater->getOpacity() + 5));
    dirt->setOpacity(static_cast<uint8_t>(dirt->getOpacity() - 5));
}

// Undoes what moveSpray built up, fading the same water sprite out again.
void Playarea1::moveDryer() {
    hide_ui();
    if (touchPoint.x >= 648) {
        return;
    }
    dryer->setPosition(touchPoint.x + 150, touchPoint.y - 250);
    dryerTarget->setPosition(touchPoint.x + 310, dryer->getPositionY() + 290);
    dryerParticle->setPosition(touchPoint.x + 130, dryer->getPositionY() + 330);
    if (!meet(dryerTarget, sprayedWater)) {
        return;
    }
    // Anything under 6 is set straight to 0, so the subtraction below can't go under zero. From
    // 255, fifty moves lead to 5 and the next one finishes.
    if (sprayedWater->getOpacity() < 6) {
        sprayedWater->setOpacity(0);
        dryerStep = 2;
        audio()->stopEffect(dryerLoopId);
        dryer->runAction(MoveTo::create(0.3f, Vec2(485, 170)));
        schedulePutBack(kDryer, 0.1f);
        dryerTarget->setPosition(kFar);
        dryerParticle->setPosition(kFar);
        return;
    }
    sprayedWater->setOpacity(static_cast<uint8_t>(sprayedWater->getOpacity() - 5));
}

// The water's opacity is left alone here, so letting go early does not by itself lose the progress
// made.
void Playarea1::releaseSprayAndDryer() {
    if (sprayStep == 1) {
        audio()->stopEffect(dryerLoopId);
        audio()->stopAllEffects();
        waterSpray->runAction(MoveTo::create(0.1f, Vec2(340, 189)));
        schedulePutBack(kWaterSpray, 0.1f);
        sprayTarget->setPosition(kFar);
        sprayParticle->setPosition(kFar);
    }
    if (dryerStep == 1) {
        // Drops a request that has not been served yet; otherwise a later sound_effect_method call
        // for another tool would start the dryer loop.
        dryerLoopRequest = 0;
        audio()->stopEffect(dryerLoopId);
        dryer->setPosition(kFar);
        schedulePutBack(kDryer, 0.1f);
        dryerTarget->setPosition(kFar);
        dryerParticle->setPosition(kFar);
    }
}

void Playarea1::movePus() {
    hide_ui();
    if (meet(pusTarget, pusTarget2)) {
        // The delay does nothing but keep the scene busy for 0.95 seconds, which spaces out the
        // wiping sound. Any other action running on the scene holds the sound back as well.
        if (getNumberOfRunningActions() == 0) {
            runAction(DelayTime::create(0.95f));
            audio()->playEffect("nepkin_move.mp3");
        }
        pusRemover->setTexture("pus_remover3.png");
        // This place lasts only when the wipe finishes below and returns. Otherwise the end of the
        // method puts the remover back under the finger.
        pusRemover->setPosition(403, 761);
        Sprite* pus = caseSprite(pusSprites);
        // The pus need not fade out fully. From 255 in steps of 2, it takes 53 moves to reach 149,
        // and the next move clears it.
        if (pus->getOpacity() <= 150) {
            // Sprites 2 to 5 serve as flying bits. They take the pus position before it is parked
            // below, then jump to a random x from 0 to 999 below the screen's lower edge.
            for (int i = 2; i <= 5; ++i) {
                pusSprites[i]->setPosition(pus->getPosition());
                const auto x = static_cast<float>(Random::next() % 1000);
                const auto height = static_cast<float>(Random::next() % 580);
                pusSprites[i]->runAction(JumpTo::create(1.5f, Vec2(x, -200), height, 1));
            }
            pusTarget->setPosition(kFar);
            pus->setPosition(kFar);
            pusDone = 2;
            schedulePutBack(kPusRemover, 0.2f);
            return;
        }
        pus->setOpacity(static_cast<uint8_t>(pus->getOpacity() - 2));
        pusRemoverGray->setVisible(false);
    }
    pusRemover->setPosition(touchPoint);
    pusTarget2->setPosition(touchPoint.x + 120, touchPoint.y - 160);
}

// Takes the touch in the leg layer's space rather than touchPoint, and places both the cotton and
// its stain by it.
void Playarea1::moveCotton(const Vec2& legPoint) {
    hide_ui();
    cotton->setPosition(legPoint);
    cotton->setGlobalZOrder(100);
    cottonStain->setPosition(legPoint);
    if (!meet(caseSprite(injurySprites), cotton)) {
        // Pausing keeps the loop's id valid, so rubbing on and off the wound continues one sound
        // instead of starting new ones.
        audio()->pauseEffect(cottonLoopId);
    } else {
        sound_effect_method();
        audio()->resumeEffect(cottonLoopId);
        cottonStain->setOpacity(static_cast<uint8_t>(cottonStain->getOpacity() + 5));
    }
    for (int i = 1; i <= 2; ++i) {
        Sprite* drop = bloodDropSprites[i];
        // The zero check stops a cleared drop from wrapping round to 251. Steps of 5 reach exactly
        // 0 only from a multiple of 5, such as 255 after 51 moves.
        if (meet(drop, cotton) && drop->getOpacity() != 0) {
            drop->setOpacity(static_cast<uint8_t>(drop->getOpacity() - 5));
        }
    }
    if (bloodDropSprites[1]->getOpacity() == 0 && bloodDropSprites[2]->getOpacity() == 0) {
        cottonStep = 2;
        audio()->pauseEffect(cottonLoopId);
        audio()->stopEffect(cottonLoopId);
        cottonStain->setPosition(kFar);
        cotton->runAction(MoveTo::create(0.1f, Vec2(460, 401)));
        schedulePutBack(kCotton, 0.1f);
        cotton->setPosition(kFar);
    }
}

void Playarea1::moveIce() {
    hide_ui();
    dragKind = 0;
    ice->setPosition(touchPoint.x, touchPoint.y - 30);
    Sprite* swelling = caseSprite(swellingSprites);
    Sprite* overlay = caseSprite(swellingOverlays);
    // A swelling already gone (a kit press cut in before its put-back) needs no more icing.
    if (!swellingGone && !meet(ice, overlay)) {
        audio()->pauseEffect(iceLoopId);
        return;
    }
    if (!swellingGone) {
        audio()->resumeEffect(iceLoopId);
        sound_effect_method();
        // Each move in contact flattens the swelling by 0.01. From a scale of 1 it takes about 80
        // moves to get down to 0.2, where it counts as gone.
        swelling->setScaleY(swelling->getScaleY() - 0.01f);
        if (swelling->getScaleY() > 0.2f) {
            return;
        }
        swelling->setPosition(kFar);
        overlay->setPosition(kFar);
    }
    swellingGone = true;
    swelling->setScale(0);
    overlay->setScale(0);
    iceStep = 2;
    painImage->setPosition(kFar);
    audio()->pauseEffect(iceLoopId);
    audio()->stopEffect(iceLoopId);
    ice->runAction(MoveTo::create(0.1f, Vec2(493, 179)));
    schedulePutBack(kIce, 0.1f);
}

// Sends back whichever of the three is still in hand. Pus also checks pusDone, since movePus
// records its success there and leaves pusStep unchanged.
void Playarea1::releasePusCottonIce() {
    if (pusStep == 1 || pusDone == 2) {
        pusRemover->runAction(MoveTo::create(0.3f, Vec2(215, 138)));
        schedulePutBack(kPusRemover, 0.1f);
    }
    if (cottonStep == 1) {
        audio()->pauseEffect(cottonLoopId);
        audio()->stopEffect(cottonLoopId);
        cottonStain->setPosition(kFar);
        cotton->runAction(MoveTo::create(0.1f, Vec2(460, 401)));
        schedulePutBack(kCotton, 0.1f);
        cotton->setPosition(kFar);
    }
    if (iceStep == 1) {
        audio()->pauseEffect(iceLoopId);
        audio()->stopEffect(iceLoopId);
        ice->runAction(MoveTo::create(0.1f, Vec2(493, 179)));
        schedulePutBack(kIce, 0.1f);
    }
}

// The hit node sits at the pincher's tip, below the finger. Touching a germ locks the pincher at
// that germ's table place, and step 2 stops further dragging.
void Playarea1::moveGermPincher() {
    hide_ui();
    germRemover->setPosition(touchPoint);
    germTarget->setPosition(touchPoint.x - 10, germRemover->getPositionY() - 140);
    for (int germ = 1; germ <= 4; ++germ) {
        // The loop runs on after a hit, so if the tip touches two germs the higher number decides
        // the place.
        if (meet(germTarget, germBlastSprites[germ])) {
            germRemover->setPosition(kGermLocks[var_common][germ - 1]);
            germStep = 2;
        }
    }
}

// Tests the pincher's tip, not the finger, so once locked the tap need not land on the germ.
void Playarea1::tapGerm() {
    for (int germ = 1; germ <= 4; ++germ) {
        Sprite* blast = germBlastSprites[germ];
        if (!meet(blast, germTarget)) {
            continue;
        }
        audio()->playEffect("tap button.mp3");
        audio()->playEffect("small_girms_kill.m4a");
        ++germsRemoved;
        gumSprites[germ]->setVisible(false);
        blast->setVisible(true);
        Animation* burst = Animation::create();
        for (int frame = 1; frame <= 5; ++frame) {
            burst->addSpriteFrameWithFile(injury::numbered("germs_blast_%d.png", frame));
        }
        burst->setDelayPerUnit(0.1f);
        // Five frames of 0.1 seconds play first; then the sprite leaves the leg so the same germ
        // can't be hit again.
        blast->runAction(
            Sequence::create(Animate::create(burst), MoveTo::create(0.0001f, Vec2(200000, 20000))));
        germStep = 3;
    }
}

void Playarea1::releaseGermPincher() {
    // Step 2 is left out so that a locked pincher stays on its germ when the finger lifts. The
    // next tap sets step 3, and lifting that finger sends it home.
    if (germStep != 3 && germStep != 1) {
        return;
    }
    germRemover->runAction(MoveTo::create(0.1f, Vec2(634, 181)));
    germTarget->setPosition(kFar);
    schedulePutBack(kGermPincher, 0.1f);
    germRemover->runAction(RotateBy::create(0.2f, 0));
}

void Playarea1::moveAntiseptic() {
    hide_ui();
    if (meet(antisepticNozzle, antisepticTarget)) {
        caseSprite(redInjurySprites)->setTexture("white_injury.png");
        var_CB_fingerspray = 1;
        antisepticBottle->runAction(MoveTo::create(0.3f, Vec2(159, 210)));
        antisepticNozzle->setPosition(kFar);
        schedulePutBack(kAntiseptic, 0.2f);
    }
    antisepticBottle->setPosition(touchPoint);
    antisepticNozzle->setPosition(touchPoint.x + 80, touchPoint.y + 93);
    antisepticParticle->setPosition(touchPoint.x + 120, touchPoint.y + 90);
    sound_effect_method();
    audio()->resumeEffect(antisepticLoopId);
    antisepticNozzle->setVisible(true);
    antisepticParticle->setVisible(true);
}

void Playarea1::moveBandAid() {
    hide_ui();
    bandAidOnLeg->setPosition(touchPoint);
    bandAidTarget->setPosition(touchPoint);
    // The antiseptic's target doubles as the place where the bandage must go.
    if (!meet(bandAidTarget, antisepticTarget)) {
        return;
    }
    bandAidStep = 2;
    bandage_flag = true;
    const BandAidPlace& place = kBandAidPlaces[var_common];
    bandAidOnLeg->setPosition(place.onLeg);
    bandAidTarget->setPosition(place.target);
    // Case 1 keeps the rotation the sprite already has; the others are straightened.
    if (var_common != 1) {
        bandAidOnLeg->setRotation(0);
    }
    openBandAidPicker();
}

// One picker at a time; the scene keeps it only when it was made.
void Playarea1::openBandAidPicker() {
    if (!bend_phase1) {
        bandage_class* picker = bandage_class::create();
        // Without a picker the flag is taken back and no polling starts, and bend_phase1 stays
        // null so that a later call can try again.
        if (!picker) {
            bandage_flag = false;
            return;
        }
        bend_phase1 = picker;
        picker->setGlobalZOrder(6000000000.0f);
        // The z-order of the original build, 6,000,000,000 wrapped to 32 bits.
        addChild(picker, 1705032704);
    }
    schedule(schedule_selector(Playarea1::bandage_ckeck_method));
}

// Polls two flags and clears each as soon as it is seen, so one choice gives one reaction.
void Playarea1::bandage_ckeck_method(float) {
    if (bandageDone) {
        bandageDone = false;
        runAction(Sequence::create(DelayTime::create(0.5f),
                                   CallFunc::create([] { var_CB_bandage = 2; })));
    }
    if (bandaidSelectionCheck) {
        bandaidSelectionCheck = false;
        bandAidOnLeg->setVisible(true);
        bandAidOnLeg->setTexture(injury::numbered("bandage_on_leg_%d.png", Bandaid_Color_Tag));
        const float sx = bandAidOnLeg->getScaleX();
        const float sy = bandAidOnLeg->getScaleY();
        // The squash adds to one axis what it takes from the other, so the mean stays the true
        // size: 1.1 and 0.9 still give 1. A choice made in mid-wobble therefore settles at the
        // right scale, and the two turns cancel out.
        bandAidOnLeg->runAction(Sequence::create(
            ScaleTo::create(0.1f, sx + 0.1f, sy - 0.1f),
            ScaleTo::create(0.1f, sx - 0.1f, sy + 0.1f),
            ScaleTo::create(0.1f, sx + 0.1f, sy - 0.1f),
            ScaleTo::create(0.1f, sx - 0.1f, sy + 0.1f), ScaleTo::create(0.1f, (sx + sy) / 2),
            RotateBy::create(0.1f, 20), RotateBy::create(0.1f, -20)));
        audio()->playEffect("bandaid add.mp3");
    }
}

void Playarea1::releaseAntiseptic() {
    if (antisepticStep == 1) {
        schedulePutBack(kAntiseptic, 0.1f);
        antisepticBottle->runAction(MoveTo::create(0.3f, Vec2(159, 210)));
        antisepticNozzle->setPosition(kFar);
    }
}

void Playarea1::releaseBandAid() {
    if (bandAidStep == 1 || bandAidStep == 2) {
        // A bandage that already stuck keeps its place on the leg; only an unused one glides back.
        // Both cases schedule the put-back.
        if (bandAidStep == 1) {
            bandAidOnLeg->runAction(MoveTo::create(0.3f, kBandAidPlaces[var_common].rest));
        }
        schedulePutBack(kBandAid, 0.2f);
    }
}
