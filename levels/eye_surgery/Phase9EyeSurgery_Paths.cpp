/*
 * Plays what follows when a tool is dropped on the eye, and lets the finger lead the second
 * rotator and the two probes along rows of dots. The drop methods animate a tool into place and
 * then set up the next step with a ring, a voice line or a flag. The drag methods share markCount,
 * the index of the next dot, which starts at 1 and has to be back at 1 before another drag begins.
 * Tags, visibility and the second probe's opacity decide which drag owns the finger.
 */
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "levels/eye_surgery/EyeSounds.h"
#include "levels/eye_surgery/Phase9EyeSurgery.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;
using eyesounds::play;
using eyesounds::playingAfter;
using shape::design;

namespace {

// The finger's box reaches right of and above the touch point.
bool fingerMeets(const Vec2& touch, float size, const Sprite* dot) {
    // The touch point is the box's lower left corner, so a larger size forgives more only to the
    // right and upwards.
    return Rect(touch.x, touch.y, size, size).intersectsRect(dot->getBoundingBox());
}

constexpr int kRingDragHits = 35;
constexpr int kProbeHits = 16;

}  // namespace

// The panel icon is not restored here; dragSecondRotator does that once the ring drag is finished.
void Phase9EyeSurgery::dropSecondRotator() {
    takeTool(secondRotatorSprite);
    turnIntoEye(secondRotatorSprite, -70, design(364, 528), secondRotatorRing);
}

void Phase9EyeSurgery::dropProbe() {
    takeTool(probeSprite);
    sendHome(kProbe, 0.0f);
    probeSprite->runAction(playingAfter(0.5f, "part insert.mp3"));
    probeSprite->runAction(Sequence::create(
        DelayTime::create(0.5f), MoveTo::create(1.0f, design(368, 506)), CallFunc::create([this] {
            // Runs 1.5 s after the drop, when the probe has arrived: the ring appears and touches
            // are enabled together.
            play("MARK IT WELL.mp3");
            probeRing->setVisible(true);
            EnableTouch();
        }),
        nullptr));
}

void Phase9EyeSurgery::dropSecondProbe() {
    takeTool(secondProbeSprite);
    // Full opacity marks the ring drag as still to do. dragSecondProbe runs only at 255 and lowers
    // it to 254 when finished, which lets dragProbe take over.
    secondProbeSprite->setOpacity(255);
    sendHome(kSecondProbe, 0.0f);
    probeSprite->runAction(playingAfter(0.5f, "part insert.mp3"));
    probeSprite->runAction(Sequence::create(
        DelayTime::create(0.5f), MoveTo::create(1.0f, design(368, 505)), CallFunc::create([this] {
            play("rotate it carefully.mp3");
            probeRing->setVisible(true);
            probeRing->setRotation(65);
        }),
        nullptr));
    // This target is in the full bar's own points, since the second probe is its child, while the
    // probe above moves in the layer's points. Both moves take the same 1.5 s.
    secondProbeSprite->runAction(
        Sequence::create(DelayTime::create(0.5f), MoveTo::create(1.0f, design(67, -46)),
                         CallFunc::create([this] { EnableTouch(); }), nullptr));
}

void Phase9EyeSurgery::dropKnife() {
    takeTool(knifeSprite);
    sendHome(kKnife, 0.0f);
    knifeSprite->runAction(playingAfter(0.5f, "part insert.mp3"));
    knifeSprite->runAction(Sequence::create(
        DelayTime::create(0.5f), MoveTo::create(1.0f, design(417, 548)), CallFunc::create([this] {
            play("apply some gel.mp3");
            // The first cut's ring is placed here because the cut table holds only the ring that
            // follows each cut.
            hintLayer->RoundHint(design(381, 558), 0.2f);
            EnableTouch();
        }),
        nullptr));
}

// The injector slides the lens in; its icon comes back dimmed to 250, so it cannot be picked
// again while the gel tap is awaited.
void Phase9EyeSurgery::dropLensInjector() {
    takeTool(lensInjectorSprite);
    sendHome(kLensInjector, 0.0f);
    lensInjectorSprite->runAction(playingAfter(0.5f, "part insert.mp3"));
    lensInjectorSprite->runAction(Sequence::create(
        DelayTime::create(0.5f), MoveTo::create(1.0f, design(961, 959)), CallFunc::create([this] {
            eyeLance->setVisible(true);
            // The lens slides for 0.5 s and unfolds to full width for another 0.5 s, which fills
            // the 1 s the injector waits before it pulls back.
            eyeLance->runAction(Sequence::create(MoveTo::create(0.5f, design(438, 549)),
                                                 ScaleTo::create(0.5f, 1.0f),
                                                 MoveTo::create(0.0f, design(433, 556)), nullptr));
        }),
        DelayTime::create(1.0f), MoveTo::create(0.5f, design(1045, 1023)), CallFunc::create([this] {
            EnableTouch();
            lensInjectorSprite->setVisible(false);
            heldIcon()->setVisible(true);
            heldIcon()->setOpacity(250);
            // Arms tapGel, which takes the ring placed on the next line as its tap area, so the
            // flag and the ring belong together.
            isGelApplied = true;
            hintLayer->RoundHint(design(515, 617), 0.1f);
            EyeBallFinish[12] = true;
        }),
        nullptr));
}

// Runs once for each of two drops, told apart by dropBottlePhase. Phase 1 treats zoomCutParts[2]
// and phase 2 treats zoomCutParts[1]; after the second the phase is 3, and the work moves on to
// the eye pad.
void Phase9EyeSurgery::dropBottle() {
    Sprite* icon = heldIcon();
    takeTool();
    const bool first = dropBottlePhase == 1;
    Vec2 stopA;
    Vec2 stopB;
    if (first) {
        icon->setPosition(design(1439, 1107));
        dropEffects[1]->setPosition(design(483, 600));
        // The drop effect starts at 0.5 s and grows for 1.5 s, so the cut begins to fade at 2 s,
        // just as the effect reaches full size.
        zoomCutParts[2]->runAction(
            Sequence::create(DelayTime::create(2.0f), FadeOut::create(0.2f), nullptr));
        stopA = Vec2(1407, 1098);
        stopB = Vec2(1482, 1144);
    } else {
        icon->setPosition(design(1418, 973));
        dropEffects[2]->setPosition(design(470, 504));
        zoomCutParts[1]->runAction(
            Sequence::create(DelayTime::create(2.0f), FadeOut::create(0.2f), nullptr));
        stopA = Vec2(1410, 1012);
        stopB = Vec2(1446, 958);
    }
    dropEffects[dropBottlePhase]->setScale(0.0f);
    icon->runAction(playingAfter(0.5f, "part insert.mp3"));
    icon->runAction(Sequence::create(
        MoveTo::create(0.5f, stopA), CallFunc::create([this] {
            play("liquid apply.mp3");
            // Reading the phase inside the callback still gives this drop's number, because it is
            // raised only in the last callback of the same sequence.
            dropEffects[dropBottlePhase]->runAction(
                Sequence::create(ScaleTo::create(1.5f, 3.5f), FadeOut::create(0.2f),
                                 ScaleTo::create(0.0f, 0.0f), nullptr));
        }),
        DelayTime::create(2.0f), MoveTo::create(1.0f, stopB), CallFunc::create([this] {
            particleLayer->ResetParticle(false, design(384, 512), 0.1f);
            dropBottlePhase += 1;
            EnableTouch();
            heldIcon()->setRotation(10);
            sendHome(kDropBottle);
            // Both drops are done. At opacity 250 the icon fails pickTool's test for 255, so the
            // bottle cannot be taken a third time.
            if (dropBottlePhase == 3) {
                heldIcon()->setOpacity(250);
                shape::park(zoomLayer);
                play("PUT ON THE BANDADE .mp3");
                currentTool = kEyePad;
            }
            ToolEntry();
        }),
        nullptr));
}

// The pad stays on the eye, dimmed so it cannot be picked again; the level ends a second later.
void Phase9EyeSurgery::dropEyePad() {
    Sprite* icon = heldIcon();
    toolHintImage->setVisible(false);
    EyeBallFinish[13] = true;
    play("cotton put.mp3");
    // With the tag at 0, onTouchesEnded returns before sendHome, so releasing the finger does not
    // pull the pad back to the panel.
    icon->setTag(0);
    particleLayer->ResetParticle(false, design(205, 679), 0.2f);
    icon->setPosition(design(270, 688));
    icon->setScale(0.55f);
    icon->setOpacity(252);
    hintLayer->HideRoundHint();
    scheduleOnce(schedule_selector(Phase9EyeSurgery::ViewComplete), 1.0f);
}

// At most one tool reacts to a call. A drag method returns true when the finger belongs to its
// tool, even if no dot was reached, and that stops the later ones from being tried.
void Phase9EyeSurgery::dragAlongPaths() {
    if (dragSecondRotator() || dragProbe()) {
        return;
    }
    dragSecondProbe();
}

// The second rotator follows the ring around the pupil, one dot at a time in order.
bool Phase9EyeSurgery::dragSecondRotator() {
    if (secondRotatorSprite->getTag() != 1 || !secondRotatorSprite->isVisible()) {
        return false;
    }
    // The count is tested first, so ringDots is not read past the last dot of the drag. A dot the
    // finger skipped holds the rotator until the finger comes back to it.
    if (markCount > kRingDragHits || !fingerMeets(touchPoint, 40, ringDots[markCount])) {
        return true;
    }
    secondRotatorSprite->setPosition(ringDots[markCount]->getPosition());
    markCount += 1;
    playThrottled("rotate.mp3", 0.81f);
    // markCount starts at 1, so the hit on dot 35 raises it to 36 and ends the drag.
    if (markCount <= kRingDragHits) {
        return true;
    }
    DisableTouch();
    // Dropping the tag ends the drag at once, while markCount stays at 36 until the callback below
    // resets it for the probe.
    secondRotatorSprite->setTag(0);
    secondRotatorRing->setVisible(false);
    secondRotatorSprite->runAction(Sequence::create(
        DelayTime::create(1.0f), MoveTo::create(0.5f, Vec2(488, 597)), DelayTime::create(0.5f),
        CallFunc::create([this] {
            markCount = 1;
            particleLayer->ResetParticle(false, design(435, 544), 1.0f);
            secondRotatorSprite->setVisible(false);
            secondRotatorSprite->setScale(0.0f);
            Sprite* icon = panelTools[kSecondRotator];
            icon->setVisible(true);
            icon->setRotation(0);
            sendHome(kSecondRotator, 0.0f);
            icon->runAction(Sequence::create(
                DelayTime::create(1.0f), CallFunc::create([this] {
                    play("insert it carefully.mp3");
                    EyeBallFinish[9] = true;
                    currentTool = kProbe;
                    scheduleOnce(schedule_selector(Phase9EyeSurgery::EnableTouch), 1.5f);
                    offerNextPair();
                }),
                nullptr));
        }),
        nullptr));
    return true;
}

// The probe draws across the pupil while the bar grows: first with tool 11, again with tool 12
// once the second probe's ring drag is over (its opacity 254 tells).
bool Phase9EyeSurgery::dragProbe() {
    // A hidden second probe means the first pass. While it is visible at 255 the ring drag is due,
    // so this returns false and leaves the finger to dragSecondProbe.
    const bool firstPass = !secondProbeSprite->isVisible();
    if (probeSprite->getTag() != 1 || !(firstPass || secondProbeSprite->getOpacity() == 254)) {
        return false;
    }
    if (markCount > kProbeDots || !fingerMeets(touchPoint, 20, probeDots[markCount])) {
        return true;
    }
    probeSprite->setPosition(probeDots[markCount]->getPosition());
    markCount += 1;
    // Counting from 0, fifteen hits give 0.975 and the sixteenth gives 1.04. That last value is
    // not drawn, and probePassDone sets the bar to exactly 1.
    progressScale += 0.065f;
    log("blackpartScaleValueblackpartScaleValue %f %d", progressScale, markCount);
    if (progressScale <= 1.0f) {
        progressBar->setScaleX(progressScale);
    }
    playThrottled("make mark.mp3", 1.1f);
    if (markCount > kProbeHits) {
        probePassDone();
    }
    return true;
}

// Ends either pass and resets the shared count and scale. After the first pass the full bar shows
// the finished line, the growing bar is emptied and turned for the second line, and the second
// probe is next. After the second pass the growing bar stays full, the probe leaves and the knife
// is next.
void Phase9EyeSurgery::probePassDone() {
    progressBar->setScaleX(1.0f);
    DisableTouch();
    progressBar->setRotation(319);
    progressBar->setPosition(374, 503);
    probeSprite->setTag(0);
    progressBarFull->setVisible(true);
    if (!isProbePassDone) {
        progressBar->setScaleX(0.0f);
    }
    progressScale = 0.0f;
    probeRing->setVisible(false);
    markCount = 1;
    if (!isProbePassDone) {
        play("insert it carefully.mp3");
        EnableTouch();
        currentTool = kSecondProbe;
        ToolEntry();
    } else {
        probeSprite->runAction(Sequence::create(MoveTo::create(1.0f, Vec2(590, 682)),
                                                CallFunc::create([this] {
                                                    probeSprite->setScale(0.0f);
                                                    panelTools[kProbe]->setVisible(true);
                                                    EnableTouch();
                                                    play("insert it carefully.mp3");
                                                    EyeBallFinish[10] = true;
                                                    currentTool = kKnife;
                                                    ToolEntry();
                                                    TwoToolComplete();
                                                }),
                                                nullptr));
    }
    // Set last, because both branches above must still see which pass has just ended.
    isProbePassDone = true;
}

// The second probe turns with the bar holder along the first sixteen dots of the ring.
void Phase9EyeSurgery::dragSecondProbe() {
    // The opacity of 255 keeps this to the ring drag, and the count test comes before ringDots is
    // indexed.
    if (probeSprite->getTag() != 1 || !secondProbeSprite->isVisible() ||
        secondProbeSprite->getOpacity() != 255 || markCount > kProbeDots ||
        !fingerMeets(touchPoint, 40, ringDots[markCount])) {
        return;
    }
    const Vec2 dot = ringDots[markCount]->getPosition();
    probeSprite->setPosition(dot);
    // The offset carries the layer point over into the points of the full bar, the second probe's
    // parent.
    secondProbeSprite->setPosition(dot - Vec2(360, 530));
    markCount += 1;
    playThrottled("rotate.mp3", 0.81f);
    if (markCount <= 14) {
        // The turn grows with each hit: 3 degrees on the first, where markCount is already 2, up
        // to 15 on the thirteenth, 117 in all. Later hits leave the angle alone until the
        // sixteenth sets it to 37.
        progressBarFull->runAction(Spawn::create(RotateBy::create(0.0f, markCount + 1.0f),
                                                 MoveTo::create(0.0f, design(433, 557)), nullptr));
    }
    if (markCount > kProbeHits) {
        play("MARK IT PROPERLY.mp3");
        progressBarFull->setRotation(37);
        // The probe has to be tapped again before the second pass, since dragProbe needs its tag
        // at 1.
        probeSprite->setTag(0);
        probeSprite->runAction(MoveTo::create(1.0f, Vec2(368, 505)));
        secondProbeSprite->runAction(Spawn::create(
            RotateTo::create(1.0f, -50), MoveTo::create(1.0f, design(115, -10)), nullptr));
        secondProbeSprite->setOpacity(254);
        probeRing->setRotation(105);
        markCount = 1;
    }
    log("DrawPointCount == %d", markCount);
}
