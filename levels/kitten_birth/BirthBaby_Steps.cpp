/*
 * Carries out the dragging part of the operation: a finger move updates touchPoint and goes to the
 * handler of the tool in toolValue. A handler moves the held picture, puts a probe at its working
 * end and tests that against bottles, dots, cut points or blood. Progress lives in node tags,
 * opacities and counters, so it survives lifting the finger. When a step is done, its handler dims
 * the tool's icon, raises what comes next and calls touchEndMehod to put the tool away while the
 * finger is still down.
 */
#include <cstdint>

#include "app/DesignFactors.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextureCache.h"
#include "levels/kitten_birth/BirthBaby.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SoundAction.h"
#include "toolkit/TagChangeAction.h"

using namespace engine;

namespace {

bool meets(const Node* a, const Node* b) {
    // Bounding boxes are upright and in parent coordinates, so the test suits nodes that share a
    // parent, and a rotated picture counts as larger than it looks. Visibility and opacity play no
    // part: a finished node has to be parked or retagged to stop matching.
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

}  // namespace

void BirthBaby::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = layerPoint(touch);
    // A branch that completes its step clears the tool, so later branches stay quiet.
    if (toolValue == kCotton)
        moveCotton();
    if (toolValue == kSyringe)
        moveSyringe();
    if (toolValue == kMarker)
        moveMarker();
    if (toolValue == kSkinKnife)
        moveSkinKnife(touch);
    if (toolValue == kEarBud)
        moveEarBud();
    if (toolValue == kUterusKnife)
        moveUterusKnife(touch);
    if (toolValue == kGloves)
        moveGloves();
    if (toolValue == kPull)
        movePull();
    if (toolValue == kScissors)
        moveScissors();
    if (toolValue == kNeedle)
        moveNeedle();
}

void BirthBaby::startRubSound(const char* file, float seconds) {
    // Rubbing calls this on move after move. The flag lets one sound start and turns the following
    // calls away, so the effect does not pile up on itself.
    if (rubSoundBusy != 0) {
        return;
    }
    rubSoundBusy = 1;
    rubEffectId = AudioEngine::getInstance()->playEffect(file);
    scheduleOnce(schedule_selector(BirthBaby::startSound), seconds);
}

// One erasing stamp per unit the finger travelled since the last move, drawn into the canvas
// and shown at once.
void BirthBaby::stampCut(Touch* touch, RenderTexture* canvas, const char* stamp, float stampScale,
                         Vec2 probeOffset) {
    Director* director = Director::getInstance();
    strokeTo = convertToNodeSpace(director->convertToGL(touch->getLocationInView()));
    strokeFrom = convertToNodeSpace(director->convertToGL(touch->getPreviousLocationInView()));
    canvas->begin();
    knifeInHand->setPosition(touchPoint);
    const float d = strokeTo.distance(strokeFrom);
    // Stamps start at the new point and run back in steps of one unit. Moving from x 100 to x
    // 104.5 gives d = 4.5 and n = 4, with stamps at 104.5, 103.5, 102.5 and 101.5. A move of one
    // unit or less draws nothing, which also keeps d away from zero in the division.
    if (d > 1) {
        const int n = static_cast<int>(d);
        const Vec2 offset = shape::design(probeOffset.x, probeOffset.y);
        for (int k = 0; k < n; ++k) {
            Sprite* brush = Sprite::create(stamp);
            brush->setPosition(strokeTo + (strokeFrom - strokeTo) * (k / d) + offset);
            // The brush adds no colour and multiplies what is there by one minus its alpha: an
            // opaque pixel clears the canvas, and one with alpha 0.25 leaves three quarters.
            brush->setBlendFunc(BlendFunc{BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_ALPHA});
            brush->setScale(stampScale);
            brush->visit();
        }
    }
    canvas->end();
    director->getRenderer()->render();
}

void BirthBaby::moveCotton() {
    hide_ui();
    cottonInHand->setPosition(touchPoint);
    hitProbe1->setPosition(offsetFromTouch(217, 32));
    // The tag makes the dip happen once per pick-up. Putting the cotton down sets it back to
    // waiting, so the cotton has to be dipped again before it can rub.
    if (meets(hitProbe1, iodineBottle) && iodineBottle->getTag() == kBottleWaiting) {
        bobbingHand->setVisible(false);
        iodineBottle->stopAllActions();
        iodineBottle->runAction(
            Sequence::create(DelayTime::create(0.5f),
                             EaseSineOut::create(MoveTo::create(0.5f, body(950, 74))), nullptr));
        iodineBottle->setTag(kBottleInUse);
        cottonInHand->setTexture(
            Director::getInstance()->getTextureCache()->addImage("BirthBaby_cotton_Move2.png"));
        hint->RoundHint(body(506, 246), 0.3f);
    }
    if (!meets(iodineOnBelly, hitProbe1) || iodineBottle->getTag() != kBottleInUse) {
        return;
    }
    startRubSound("cotton rub.mp3", 0.55f);
    hint->HideRoundHint();
    // Each rubbing move adds 2. From 0 the opacity reaches 250 after 125 moves, and the next one
    // finishes the step. The limit also keeps the sum at 251 or less, inside the 8-bit range.
    if (iodineOnBelly->getOpacity() <= 249) {
        iodineOnBelly->setOpacity(static_cast<uint8_t>(iodineOnBelly->getOpacity() + 2));
        return;
    }
    iodineOnBelly->runAction(
        Sequence::create(DelayTime::create(0.5f), FadeOut::create(0.2f), nullptr));
    burst(body(531, 374), 0.1f);
    // Dimming comes before touchEndMehod, which brings the hand back to the cotton if that icon
    // still has the raised opacity. The hand is meant to point at the syringe now.
    dim(cottonIcon);
    raise(syringeIcon);
    bobbingHand->setPosition(at(786, 496));
    bobbingHand->runAction(Sequence::create(DelayTime::create(0.5f), Show::create(), nullptr));
    if (voiceIdle()) {
        show_ui();
        sayWhenIdle(1.0f, "IT'S TIME TO GIVE AN injection.mp3", 1.98f);
    }
    touchEndMehod();
}

void BirthBaby::moveSyringe() {
    hide_ui();
    syringeInHand->setRotation(0);
    syringeInHand->setPosition(touchPoint);
    hitProbe1->setPosition(offsetFromTouch(227, -103));
    // Set when the syringe is filled and used up here, so the tap sounds once, on the first move
    // afterwards.
    if (fillTapPending == 1) {
        fillTapPending = 0;
        AudioEngine::getInstance()->playEffect("tap button.mp3");
    }
    if (meets(hitProbe1, medicineBottle) && medicineBottle->getTag() == kBottleWaiting) {
        show_ui();
        bobbingHand->setVisible(false);
        medicineBottle->setTag(kBottleInUse);
        syringeInHand->runAction(Sequence::create(
            Spawn::create(JumpTo::create(0.2f, at(752, 336), 10, 1), RotateBy::create(0.2f, 30),
                          nullptr),
            DelayTime::create(0.3f), TagChangeAction::create(kSyringeAtBottle), nullptr));
        hint->setLocalZOrder(24);
        hint->BlinkHint(at(841, 202), 0.5f);
        // The tool is dropped without touchEndMehod, so the syringe stays at the bottle instead of
        // going home. After 0.2 + 0.3 = 0.5 seconds its tag changes, and from then on a tap on it
        // fills it.
        toolValue = kNoTool;
    }
    // body(400, 275) is the lower left corner of this square, not its centre.
    const Rect injectionPoint(body(400, 275),
                              Size(100 * DesignFactors::x(), 100 * DesignFactors::y()));
    if (injectionPoint.intersectsRect(hitProbe1->getBoundingBox()) &&
        syringeInHand->getTag() == kSyringeFilled) {
        show_ui();
        syringeInHand->setTag(kSyringeAtBelly);
        syringeInHand->runAction(EaseSineInOut::create(MoveTo::create(0.2f, body(198, 403))));
        shape::park(hitProbe1);
        hint->HideRoundHint();
        hint->setLocalZOrder(24);
        hint->BlinkHint(body(279, 280), 0.5f);
        // As at the bottle, the syringe stays where it is and waits for a tap, this time to
        // inject.
        toolValue = kNoTool;
    }
}

void BirthBaby::moveMarker() {
    markerInHand->setPosition(touchPoint);
    hitProbe1->setPosition(offsetFromTouch(-85, 120));
    hide_ui();
    for (int dot = 1; dot <= kMarkerDots; ++dot) {
        Sprite* mark = markerDots[dot];
        if (!meets(hitProbe1, mark) || mark->getTag() != kDotWaiting) {
            continue;
        }
        AudioEngine::getInstance()->playEffect("Marker pen.mp3");
        ++markerCount;
        // The tag keeps a dot from being counted twice, so markerCount equals kMarkerDots only
        // when each dot has been met.
        mark->setTag(kDotDrawn);
        mark->runAction(FadeIn::create(0.1f));
        if (markerCount == kMarkerDots) {
            show_ui();
            dim(markerIcon);
            burst(body(518, 197), 0.3f);
            touchEndMehod();
            raise(knifeIcon);
            // touchEndMehod has just asked for the marker's own hint, so hiding it and pointing to
            // the knife has to come afterwards.
            hint->HideHint();
            oneWayHint(1.0f, at(884, 218), body(656, 198));
            sayWhenIdle(1.3f, "NOW CAREFULLY MAKE A CUT .mp3", 2.01f);
        }
    }
}

void BirthBaby::moveSkinKnife(Touch* touch) {
    knifeInHand->setPosition(touchPoint);
    hitProbe2->setPosition(offsetFromTouch(-156, -120));
    hide_ui();
    if (knifeParticle) {
        knifeParticle->setPosition(hitProbe2->getPosition());
    }
    hitProbe2->setScale(0.8f);
    for (int target = 1; target <= kIncisionTargets; ++target) {
        Sprite* spot = incisionTargets[target];
        if (!meets(hitProbe2, spot) || spot->getTag() != kTargetLive) {
            continue;
        }
        // The stamp offset repeats the probe offset above, so the gap opens where the blade tests
        // for hits. Cutting happens only on a move that meets a fresh target, and the last
        // argument must follow any change to the probe.
        stampCut(touch, skinCanvas, "Back_spa_brush.png", hitProbe2->getScaleX(), Vec2(-156, -120));
        // The cutting sound gives way to a voice line that is still playing.
        if (voiceIdle()) {
            background->runAction(SoundAction::create("cutting.mp3", 0.62f, 0));
        }
        if (knifeParticle) {
            knifeParticle->resetSystem();
        }
        hint->HideHint();
        ++skinCutCount;
        log("lineMarkerCounter %d", markerCount);
        spot->setTag(kTargetCut);
        shape::park(spot);
        if (skinCutCount == kIncisionTargets) {
            for (int dot = 1; dot <= kMarkerDots; ++dot) {
                markerDots[dot]->setVisible(false);
            }
            incisionLine->setVisible(false);
            dim(knifeIcon);
            burst(body(518, 197), 0.3f);
            touchEndMehod();
            // The fade brings the blood to full opacity, the amount that the ear bud then has to
            // wipe away.
            uterusClosed->runAction(FadeIn::create(0.3f));
            blood->runAction(FadeIn::create(0.3f));
            raise(earBudIcon);
            hint->HideHint();
            oneWayHint(1.0f, at(90, 620), body(656, 198));
        }
    }
}

void BirthBaby::moveEarBud() {
    earBudInHand->setPosition(touchPoint);
    earBudRedTip1->setPosition(offsetFromTouch(-79, 156));
    earBudRedTip2->setPosition(offsetFromTouch(-32, 29));
    hide_ui();
    // Once the first tip finishes the cleaning the blood is parked, so the second finds nothing.
    cleanWith(earBudRedTip1);
    cleanWith(earBudRedTip2);
}

void BirthBaby::cleanWith(Sprite* tip) {
    if (!meets(blood, tip)) {
        return;
    }
    startRubSound("ear bud clean.mp3", 0.6f);
    hint->HideHint();
    // Each touching tip takes off 1. From 255, a single tip needs 255 moves to reach 0 and one
    // more to finish. With both tips on the blood, the 128th move does it: the first tip lowers 1
    // to 0 and the second finds 0.
    if (blood->getOpacity() != 0) {
        tip->runAction(Sequence::create(DelayTime::create(0.3f), Show::create(), nullptr));
        blood->setOpacity(static_cast<uint8_t>(blood->getOpacity() - 1));
        return;
    }
    shape::park(blood);
    burst(body(522, 236), 0.2f);
    // The same cleaning serves twice. An untouched uterus cut leads to clips 1 and 2, a started
    // one to clips 3 and 4, and the pointing hand is placed to match.
    const bool firstCleaning = uterusCutProgress->getPercentage() == 0;
    const int firstClip = firstCleaning ? 1 : 3;
    raise(clipIcons[firstClip]);
    raise(clipIcons[firstClip + 1]);
    bobbingHand->setRotation(320);
    bobbingHand->runAction(Sequence::create(DelayTime::create(0.5f), Show::create(), nullptr));
    bobbingHand->setPosition(at(202, firstCleaning ? 560 : 477));
    dim(earBudIcon);
    touchEndMehod();
    hint->HideHint();
    sayWhenIdle(1.0f, "PUT THE  CLIP .mp3", 1.22f);
}
