/*
 * Applies the tools that work directly on the cat. dragTool moves the hand with the finger and
 * passes control to the treatment of the tool held, which does nothing until the hand's box covers
 * its target. The thermometer, ice bag and pills also need currentStep at 0, 1 and 2, while the
 * eye drops and the cream keep counts of their own. A finished treatment calls ToolCompleted, and
 * the timed ones turn touch off for as long as their animation runs.
 */
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/pet_hospital/HUDLayer.h"
#include "levels/pet_hospital/Hospital_FeverView.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// Index k is shared with pimplePoint and pimpleDone, so the order here must match theirs, whatever
// the numbers in the names.
constexpr const char* kPimpleSlots[4] = {"Fever/pimple", "Fever/pimple6", "Fever/pimple3",
                                         "Fever/pimple4"};

void play(const char* file) {
    AudioEngine::getInstance()->playEffect(file);
}

skeleton::Slot* slotOf(HUDLayer* catLayer, const char* name) {
    return catLayer->cat->findSlot(name);
}

// Alpha runs from 0 to 1. A slot that is not found is passed over.
void setAlpha(HUDLayer* catLayer, const char* slot, float alpha) {
    if (skeleton::Slot* s = slotOf(catLayer, slot)) {
        s->getColor().a = alpha;
    }
}

// The start is the bar's reading when the action is built, not when it runs, so build it right
// before running it.
FiniteTimeAction* gaugeTo(ProgressTimer* bar, float seconds, float percent) {
    return EaseSineOut::create(ProgressFromTo::create(seconds, bar->getPercentage(), percent));
}

FiniteTimeAction* gaugeBump() {
    return Sequence::create(ScaleTo::create(0.2f, 1, 0.9f), ScaleTo::create(0.2f, 1, 1), nullptr);
}

}  // namespace

void Hospital_FeverView::dragTool() {
    // The cream has no hint picture: the hint shows with none.
    if (const char* hint = toolHint(toolInHand); hint[0] != '\0') {
        hintSprite->setTexture(hint);
    }
    hintSprite->setVisible(true);
    // The hand moves before the switch because the treatments test its box. One that takes effect
    // may then place the hand elsewhere.
    handTool->setPosition(touchPoint + handOffset(toolInHand));
    hide_ui();
    switch (toolInHand) {
        case kThermometer:
            useThermometer();
            break;
        case kIceBag:
            useIceBag();
            break;
        case kPills:
            usePill();
            break;
        case kEyeDrops:
            useEyeDrops();
            break;
        default:
            useCream();
            break;
    }
}

void Hospital_FeverView::useThermometer() {
    if (!handTool->getBoundingBox().containsPoint(mouthPoint) || currentStep != 0) {
        return;
    }
    hintSprite->setVisible(false);
    play("Cat_Fever_Sad_Open_Mouth_For_Thermometer.mp3");
    play("Thermometer Progress Bar.mp3");
    catLayer->RunAnimation(0, 3, "Fever_Sad_Open_Thermometer_In_Mouth_EB");
    // The hand stays at the mouth for 3 s and flies back in 0.3 s. The panel picture, the UI and
    // touch all return at 3.3 s, so these times must change together.
    handTool->runAction(Sequence::create(
        Place::create(shape::design(638, 612) + Vec2(0, 2.6f * I5_Height)), DelayTime::create(3),
        MoveTo::create(0.3f, panelTool[kThermometer]->getPosition()), Hide::create(), nullptr));
    panelTool[kThermometer]->runAction(Sequence::create(
        DelayTime::create(3.3f), Show::create(), CallFunc::create([this] { show_ui(); }), nullptr));
    // Growth of 0.5 s and a wait of 2.5 s put the bump at 3 s, just when the bar reaches 100.
    gaugeFrame->runAction(Sequence::create(EaseElasticOut::create(ScaleTo::create(0.5f, 1)),
                                           DelayTime::create(2.5f), gaugeBump(), nullptr));
    gaugeBar->runAction(gaugeTo(gaugeBar, 3, 100));
    ToolCompleted();
    Touch_Disable();
    scheduleOnce(schedule_selector(HospitalScene::Touch_Enable), 3.3f);
}

void Hospital_FeverView::useIceBag() {
    if (!handTool->getBoundingBox().containsPoint(iceBagTarget()) || currentStep != 1) {
        return;
    }
    hintSprite->setVisible(false);
    play("Thermometer Progress Bar Down1.mp3");
    play("Ice bag.mp3");
    setAlpha(catLayer, "Fever/red-part", 0.8f);
    gaugeBar->runAction(gaugeTo(gaugeBar, 3, 75));
    handTool->runAction(Sequence::create(
        Place::create(shape::design(546, 869) + Vec2(0, 2.6f * I5_Height)), DelayTime::create(3),
        MoveTo::create(0.3f, panelTool[kIceBag]->getPosition()), Hide::create(), nullptr));
    // The pills get their new picture and scale only at 3.3 s, when the ice bag is back on the
    // panel.
    panelTool[kIceBag]->runAction(
        Sequence::create(DelayTime::create(3.3f), Show::create(), CallFunc::create([this] {
                             panelTool[kPills]->setTexture("FeverView_UseToolMed_1.png");
                             panelTool[kPills]->setScale(1.3f);
                         }),
                         nullptr));
    ToolCompleted();
    scheduleOnce(schedule_selector(Hospital_FeverView::show_ui), 3.3f);
    Touch_Disable();
    scheduleOnce(schedule_selector(HospitalScene::Touch_Enable), 3.3f);
}

// Runs once for each of three pills, and only the third completes the treatment.
void Hospital_FeverView::usePill() {
    if (!handTool->getBoundingBox().containsPoint(mouthPoint) || currentStep != 2) {
        return;
    }
    hintSprite->setVisible(false);
    play("Cat_Fever_Sad_Eat_Medicine.mp3");
    play("Pills put in Mouth.mp3");
    catLayer->RunAnimation(0, catLayer->getAnimationDuration("Fever_Sad_Eat_Medicine"),
                           "Fever_Sad_Eat_Medicine");
    play("Thermometer Progress Bar Down4.mp3");
    // Taken from the current reading, so the ice bag's 75 goes to 50, 25 and 0. That holds only if
    // the previous run has ended, which is why touch stays off for the same 0.5 s.
    gaugeBar->runAction(gaugeTo(gaugeBar, 0.5f, gaugeBar->getPercentage() - 25));
    panelTool[kPills]->runAction(
        Sequence::create(DelayTime::create(0.1f), Show::create(), nullptr));
    handTool->setVisible(false);
    Touch_Disable();
    scheduleOnce(schedule_selector(Hospital_FeverView::show_ui), 0.5f);
    scheduleOnce(schedule_selector(HospitalScene::Touch_Enable), 0.5f);
    ++pillCount;
    // Emptied on each pill, as ToolCompleted is called only for the third.
    toolInHand = 0;
    if (pillCount > 2) {
        play("Thermometer Progress Bar Finish.mp3");
        setAlpha(catLayer, "Fever/red-part", 0);
        ToolCompleted();
        scheduleOnce(schedule_selector(Hospital_FeverView::PannelChnage), 0.5f);
        // The frame waits 0.6 s for the bar to reach its end, bumps for 0.4 s and is gone at 1.2
        // s.
        gaugeFrame->runAction(Sequence::create(DelayTime::create(0.6f), gaugeBump(),
                                               ScaleTo::create(0.2f, 0), nullptr));
    }
}

// The count is tested first, since it also picks the eye: 0 and 1 are the two uses, and from 2 on
// the tool does nothing.
void Hospital_FeverView::useEyeDrops() {
    if (dropCount > 1 || !handTool->getBoundingBox().containsPoint(eyePoint[dropCount])) {
        return;
    }
    hintSprite->setVisible(false);
    handTool->setPosition(eyePoint[dropCount]);
    const Rect box = handTool->getBoundingBox();
    Sprite* drop = panelTool[0];
    // Slot 0 of the panel array holds the falling drop, as tools count from 1. One fall takes 0.1
    // + 0.5 + 0.1 s and jumps back up 30 for the next, so three take the 2.1 s used by the timers
    // below.
    drop->runAction(Sequence::create(
        Place::create(Vec2(box.getMidX(), box.getMinY())),
        Repeat::create(Sequence::create(FadeIn::create(0.1f), MoveBy::create(0.5f, Vec2(0, -30)),
                                        FadeOut::create(0.1f), MoveBy::create(0, Vec2(0, 30)),
                                        CallFunc::create([this] { dropLanded(); }), nullptr),
                       3),
        nullptr));
    handTool->runAction(Sequence::create(DelayTime::create(2.1f), Hide::create(), nullptr));
    panelTool[kEyeDrops]->runAction(
        Sequence::create(DelayTime::create(2.1f), Show::create(), nullptr));
    ++dropCount;
    toolInHand = 0;
    Touch_Disable();
    scheduleOnce(schedule_selector(Hospital_FeverView::show_ui), 2.1f);
    scheduleOnce(schedule_selector(HospitalScene::Touch_Enable), 2.1f);
    if (dropCount == 2) {
        ToolCompleted();
    }
}

// dropCount has already been raised when a drop lands, so 1 means the first use and 2 the second.
// It can't change between drops, because touch is off until the last one.
void Hospital_FeverView::dropLanded() {
    play("Eye drop.mp3");
    const char* eye = dropCount == 2 ? "left-eye" : "right-eye";
    if (skeleton::Slot* slot = slotOf(catLayer, eye)) {
        // Three drops take off 0.96, so an alpha of 1 ends near 0.04.
        slot->getColor().a -= 0.32f;
    }
}

// The spot follows the top left corner of the hand's box, and it is the spot that must cover a
// pimple. There is no break, so one move can treat several pimples that it covers.
void Hospital_FeverView::useCream() {
    const Rect box = handTool->getBoundingBox();
    creamSpot->setPosition(box.getMinX(), box.getMaxY());
    for (int k = 0; k < 4; ++k) {
        if (!creamSpot->getBoundingBox().containsPoint(pimplePoint[k]) || pimpleDone[k] != 0) {
            continue;
        }
        skeleton::Slot* slot = slotOf(catLayer, kPimpleSlots[k]);
        // A missing slot reads as 0, so its pimple counts as done at first contact and the
        // treatment can still finish.
        const float alpha = slot ? slot->getColor().a : 0.0f;
        if (alpha >= 0.2f) {
            // The empty 0.3 s action serves as a timer: while it runs on the background, the sound
            // is not started again.
            if (background->getNumberOfRunningActions() == 0) {
                background->runAction(DelayTime::create(0.3f));
                play("cream put.mp3");
            }
            // Each move takes 0.01, so a pimple at alpha 1 needs about eighty moves to fall below
            // 0.2 and be cleared.
            setAlpha(catLayer, kPimpleSlots[k], alpha - 0.01f);
            if (ParticleSystemQuad* spray = shape::addBurst(this, "1drug_spray_particle.plist",
                                                            creamSpot->getPosition(), 0, 1.0f)) {
                spray->setAutoRemoveOnFinish(true);
            }
            continue;
        }
        setAlpha(catLayer, kPimpleSlots[k], 0);
        ++pimpleCount;
        pimpleDone[k] = 1;
        if (pimpleCount > 3) {
            handTool->runAction(Sequence::create(DelayTime::create(0.1f), Hide::create(), nullptr));
            panelTool[kCream]->runAction(
                Sequence::create(DelayTime::create(0.1f), Show::create(), nullptr));
            ToolCompleted();
        }
    }
}
