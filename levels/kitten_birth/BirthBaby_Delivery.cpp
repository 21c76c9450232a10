/*
 * Runs the operation from the cut in the uterus to the last stitch. The knife, scissors and needle
 * handlers follow the touch, put hitProbe1 at the tool's tip and act when it meets a target. The
 * five pulls are counted across separate drags, with the cord cut between the fourth and the
 * fifth. A finished step leaves its result in tags, opacities and parked sprites, gives the tool
 * up and points the hint at what comes next; the last stitch schedules viewDone.
 */
#include "app/DesignFactors.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "levels/kitten_birth/BirthBaby.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ImageChangeAction.h"
#include "toolkit/SoundAction.h"
#include "toolkit/TagChangeAction.h"

using namespace engine;

namespace {

// Bounding boxes are in the parent's coordinates, so both nodes need the same parent for the test
// to mean anything.
bool meets(const Node* a, const Node* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

// The origin must already be a layer point; only the size is scaled. With factors 1.5 and 2, a 200
// by 200 area becomes 300 by 400.
Rect designRect(Vec2 origin, float w, float h) {
    return Rect(origin, Size(w * DesignFactors::x(), h * DesignFactors::y()));
}

// A sequence that starts after `seconds`.
Sequence* after(float seconds, FiniteTimeAction* action) {
    return Sequence::create(DelayTime::create(seconds), action, nullptr);
}

}  // namespace

void BirthBaby::moveUterusKnife(Touch* touch) {
    knifeInHand->setPosition(touchPoint);
    hitProbe1->setPosition(offsetFromTouch(-150, -115));
    if (knifeParticle) {
        knifeParticle->setPosition(hitProbe1->getPosition());
    }
    hide_ui();
    for (int k = 1; k <= kUterusLines; ++k) {
        Sprite* line = uterusLines[k];
        if (!meets(hitProbe1, line) || line->getTag() != kTargetLive) {
            continue;
        }
        stampCut(touch, uterusCanvas, "BirthBaby_vut_line.png", 4.0f, Vec2(-150, -115));
        AudioEngine::getInstance()->playEffect("cutting.mp3");
        if (knifeParticle) {
            knifeParticle->resetSystem();
        }
        hint->HideHint();
        ++uterusCutCount;
        line->setTag(kTargetCut);
        shape::park(line);
        uterusCutProgress->runAction(
            ProgressTo::create(0.1f, uterusCutProgress->getPercentage() + 10));
        // Moves on to the next line and does not return, since the probe may overlap several lines
        // in one move.
        if (uterusCutCount != kUterusLines) {
            continue;
        }
        show_ui();
        for (int j = 1; j <= kUterusLines; ++j) {
            shape::park(uterusLines[j]);
        }
        // The progress bar, the cut sprite and the canvas all leave together, as the picture of
        // the opened uterus takes their place.
        shape::park(uterusCutProgress);
        shape::park(uterusCutSprite);
        shape::park(uterusCanvas);
        uterusOpen->runAction(ImageChangeAction::create("BirthBaby_vut_3.png", 0.1f));
        blood->setPosition(body(509, 189));
        blood->runAction(FadeIn::create(0.3f));
        baby->setVisible(true);
        cord->setVisible(true);
        bodyOutline->setVisible(true);
        dim(knifeIcon);
        burst(body(518, 197), 0.3f);
        touchEndMehod();
        raise(earBudIcon);
        oneWayHint(1.0f, at(earBudIcon->getPositionX(), earBudIcon->getPositionY()),
                   body(603, 198));
        sayWhenIdle(1.0f, "CLEAN THE BLOOD WITH THE COTTON .mp3", 1.88f);
    }
}

void BirthBaby::moveGloves() {
    glovesInHand->setPosition(offsetFromTouch(0, 50));
    hide_ui();
    if (!designRect(body(439, 208), 200, 200).intersectsRect(glovesInHand->getBoundingBox())) {
        return;
    }
    // The single held sprite gives way to two gloves on the body, which the pulls can then move
    // separately.
    shape::park(glovesInHand);
    rightGlove->setVisible(true);
    leftGlove->setVisible(true);
    burst(body(525, 253), 0.2f);
    toolValue = kNoTool;
    hint->HideHint();
    oneWayHint(1.0f, body(555, 249), body(555, 71));
}

void BirthBaby::movePull() {
    hide_ui();
    // Only downward travel of more than 100 design units counts. With a y factor of 1.5 and a
    // start at 600, the touch must drop below 450; at exactly 450 nothing happens yet.
    if (pullStart.y - touchPoint.y <= 100 * DesignFactors::y()) {
        return;
    }
    // The tool is given up before the pull is counted, so the rest of the same drag is no longer a
    // kPull drag and cannot count again.
    toolValue = kNoTool;
    ++pullCount;
    // The turns are relative and each set used here sums to zero, such as 10 - 10 + 5 - 5, so a
    // sprite is back at its starting angle after 2 s.
    const auto wobble = [](float a, float b, float c, float d) {
        return Sequence::create(RotateBy::create(0.5f, a), RotateBy::create(0.5f, b),
                                RotateBy::create(0.5f, c), RotateBy::create(0.5f, d), nullptr);
    };
    switch (pullCount) {
        case 1:
            rightGlove->runAction(wobble(10, -10, 5, -5));
            leftGlove->runAction(wobble(10, -10, 5, -5));
            baby->runAction(wobble(2, -2, 1, -1));
            skinFlap2->runAction(after(0.5f, FadeIn::create(0.3f)));
            body2->runAction(after(0.5f, FadeIn::create(0.3f)));
            break;
        case 2:
            // Gloves, baby and cord get the same move so that they stay together. The distance is
            // in plain layer units, unlike the scaled threshold above.
            for (Node* node : {static_cast<Node*>(rightGlove), static_cast<Node*>(leftGlove),
                               static_cast<Node*>(baby), static_cast<Node*>(cord)}) {
                node->runAction(MoveBy::create(0.8f, Vec2(0, -100)));
            }
            cryEffectId = AudioEngine::getInstance()->playEffect("Baby Cry.mp3", true);
            break;
        case 3:
            rightGlove->runAction(after(0.5f, MoveBy::create(0.5f, Vec2(0, -80))));
            // The left glove takes a new grip: up 80, then down 80 with the others. It ends at its
            // old height while they end 80 lower.
            leftGlove->runAction(
                Sequence::create(Spawn::create(MoveBy::create(0.5f, Vec2(0, 80)),
                                               RotateBy::create(0.5f, 10), nullptr),
                                 MoveBy::create(0.5f, Vec2(0, -80)), nullptr));
            baby->runAction(after(0.5f, MoveBy::create(0.5f, Vec2(0, -80))));
            cord->runAction(after(0.5f, MoveBy::create(0.5f, Vec2(0, -80))));
            break;
        case 4:
            rightGlove->runAction(after(0.5f, MoveBy::create(0.8f, Vec2(-10, -80))));
            // Adds up to (-10, -20) over 1.3 s, finishing together with the right glove's 0.5 +
            // 0.8.
            leftGlove->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(-10, 60)),
                                                  MoveBy::create(0.8f, Vec2(0, -80)), nullptr));
            baby->runAction(after(0.5f, MoveBy::create(0.8f, Vec2(0, -80))));
            cord->runAction(after(0.5f, MoveBy::create(0.8f, Vec2(0, -80))));
            // Marks the pulling as held up by the cord until moveScissors sets the tag back.
            rightGlove->setTag(kCordUncut);
            scissorsIcon->setOpacity(kRaised);
            hint->HideHint();
            oneWayHint(1.0f, at(153, 198), body(506, 260));
            break;
        case 5:
            deliver();
            break;
        default:
            break;
    }
}

void BirthBaby::deliver() {
    shape::park(skinFlap2);
    shape::park(body2);
    baby->runAction(Sequence::create(
        Spawn::create(RotateTo::create(1.5f, 50), MoveBy::create(1.5f, Vec2(0, -230)), nullptr),
        DelayTime::create(0.3f), MoveBy::create(0.5f, Vec2(-180, 0)), FadeOut::create(0.5f),
        nullptr));
    leftGlove->runAction(Sequence::create(
        Spawn::create(MoveBy::create(1.5f, Vec2(0, -60)), RotateBy::create(0.2f, 10), nullptr),
        DelayTime::create(0.3f), MoveBy::create(0.5f, Vec2(-150, 0)), FadeOut::create(0.5f),
        nullptr));
    // Baby and gloves all take 1.5 + 0.3 + 0.5 + 0.5 = 2.8 s. The 0.2 s turn does not shorten the
    // first part, because a spawn lasts as long as its longest member. The cry stops at the very
    // end.
    rightGlove->runAction(Sequence::create(
        Spawn::create(MoveBy::create(1.5f, Vec2(70, 80)), RotateBy::create(0.2f, -10), nullptr),
        DelayTime::create(0.3f), MoveBy::create(0.5f, Vec2(-200, 0)), FadeOut::create(0.5f),
        CallFunc::create([this] { stopCry(); }), nullptr));
    // Runs beside the sequence above and fires after 1.5 + 0.3 + 0.5 = 2.3 s, as the fade begins.
    // The blinking hint waits the same time, so it does not invite a tap too early.
    rightGlove->runAction(after(2.3f, TagChangeAction::create(kClosable)));
    hint->BlinkHint(body(535, 250), 2.3f);
    bodyOutline->setVisible(false);
    // The belly was drawn into the skin canvas and hidden; it comes back with its new picture.
    body1->runAction(Sequence::create(DelayTime::create(1.0f),
                                      ImageChangeAction::create("BirthBaby_body3.png", 1.0f),
                                      Show::create(), nullptr));
    shape::park(skinFlap1);
    if (voiceIdle()) {
        show_ui();
        // Both lines go into one sequence, because a second call to sayWhenIdle would find the
        // voice busy and drop its line.
        background->runAction(
            Sequence::create(DelayTime::create(1.0f),
                             SoundAction::create("CONGRATULATIONS IT'S A GIRL .mp3", 2.76f, 0),
                             SoundAction::create("STITCHING TIME .mp3", 1.25f, 0), nullptr));
    }
}

void BirthBaby::moveScissors() {
    scissorsInHand->setPosition(touchPoint);
    hitProbe1->setPosition(offsetFromTouch(82, 197));
    hide_ui();
    if (!designRect(body(562, 269), 50, 50).intersectsRect(hitProbe1->getBoundingBox())) {
        return;
    }
    // Runs on the layer and not on the background, so voiceIdle does not take it for speech.
    runAction(after(1.0f, SoundAction::create("Clip Use.mp3", 0.24f, 0)));
    show_ui();
    scissorsCutBack->setVisible(true);
    scissorsCutFront->setVisible(true);
    scissorsInHand->setVisible(false);
    // Builds a new sequence for each half, since one action instance cannot drive two nodes. With
    // the times given, the halves are parked after 1.0 + 0.1 + 0.5 + 0.5 = 2.1 s, and so is the
    // cord after 1.0 + 0.2 + 0.9.
    const auto flyHome = [this](const char* picture) {
        return Sequence::create(DelayTime::create(1.0f), ImageChangeAction::create(picture, 0.1f),
                                DelayTime::create(0.5f),
                                MoveTo::create(0.5f, scissorsIcon->getPosition()),
                                MoveTo::create(0, shape::kParked), nullptr);
    };
    scissorsCutBack->runAction(flyHome("BirthBaby_scissors_Move12.png"));
    scissorsCutFront->runAction(flyHome("BirthBaby_scissors_Move11.png"));
    cord->runAction(Sequence::create(
        DelayTime::create(1.0f), ImageChangeAction::create("BirthBaby_rope2.png", 0.2f),
        DelayTime::create(0.9f), MoveTo::create(0, shape::kParked), nullptr));
    burst(body(573, 298), 1.3f);
    dim(scissorsIcon);
    scissorsIcon->runAction(after(1.9f, ScaleTo::create(0, DesignFactors::mean())));
    // Pulling opens again only after the cut has been shown; the hint for it follows at 2.3 s.
    rightGlove->runAction(after(1.9f, TagChangeAction::create(kPullReady)));
    hint->HideRoundHint();
    oneWayHint(2.3f, body(555, 249), body(555, 71));
    shape::park(hitProbe1);
    toolValue = kNoTool;
}

void BirthBaby::moveNeedle() {
    needleInHand->setPosition(touchPoint);
    hitProbe1->setPosition(offsetFromTouch(70, 122));
    hide_ui();
    for (int k = 1; k <= kStitches; ++k) {
        Sprite* placed = stitches[k];
        if (!meets(placed, hitProbe1) || placed->getTag() != kStitchNext) {
            continue;
        }
        AudioEngine::getInstance()->playEffect("stitches.mp3");
        show_ui();
        placed->setTag(kStitchPlaced);
        placed->runAction(ScaleTo::create(0.1f, DesignFactors::x(), DesignFactors::y()));
        stitchHints[k]->HideRoundHint();
        // The successor goes live within the same loop, so a probe that overlaps stitches 3 and 4
        // can place both in one move. The last stitch has no successor, hence the guard.
        if (k < kStitches) {
            stitches[k + 1]->setTag(kStitchNext);
            stitchHints[k + 1]->RoundHint(stitches[k + 1]->getPosition(), 0.1f);
        }
        ++stitchCount;
        if (stitchCount == kStitches) {
            for (int j = 1; j <= kStitches; ++j) {
                stitches[j]->setOpacity(150);
            }
            burst(body(540, 261), 0.3f);
            dim(needleIcon);
            // The delay leaves a second for the burst, and a back key release in that time still
            // cancels the callback.
            scheduleOnce(schedule_selector(BirthBaby::viewDone), 1.0f);
            touchEndMehod();
            hint->HideHint();
        }
    }
}
