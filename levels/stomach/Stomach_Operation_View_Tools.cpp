// The examination's five tools: each drag, its drop on the cat, its timed end, and the way a
// tool let go short of its target goes home.
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/stomach/Stomach_Operation_View.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SoundHelpers.h"

using namespace engine;

namespace {

// A drop target: its origin is a position, its size is plain.
bool meets(const Sprite* sprite, const Vec2& origin, float width, float height) {
    return sprite->getBoundingBox().intersectsRect(Rect(origin.x, origin.y, width, height));
}

// Drops the sound's id, so it suits sounds that run to their end; the saline sound, which has to
// be stopped, calls playEffect itself.
void play(const char* file) {
    AudioEngine::getInstance()->playEffect(file);
}

// EaseBackOut overshoots the target a little and then settles back on it. The action is new on
// every call, so two sprites can glide home at once, as the saline bag and tool do.
ActionInterval* glideHome(const Vec2& home) {
    return EaseBackOut::create(MoveTo::create(0.3f, home));
}

}  // namespace

// The syringe rides 100 above the touch point. The call ends early until its box overlaps the
// target; with factors of 1 and no raise that target spans x 276 to 326 and y 466 to 496. The drop
// then swaps the dragged picture for Injection_Shot and leaves the syringe armed for pushSyringe.
void Stomach_Operation_View::moveInjection() {
    Injection_Tool->setPosition(Touch_Point.x, Touch_Point.y + 100);
    Tool_Shadow[0]->setVisible(false);
    Hint->setLocalZOrder(6);
    const float x = 246 * DesignFactors::x() + 30;
    if (!meets(Injection_Tool, Vec2(x, 466 * DesignFactors::y() + raise()), 50, 30)) {
        return;
    }
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    Hint->setLocalZOrder(100);
    // The tool is hidden, not removed: Tool1_Complete later shows it again and starts its glide
    // home from this spot.
    Injection_Tool->setPosition(217 * fx + 30, 396 * fy + raise());
    Injection_Tool->setVisible(false);
    Injection_Shot->setPosition(259 * fx + 30, 463 * fy + raise());
    Injection_Shot->setVisible(true);
    Injection_Armed = true;
    Injection_Step = 1;
    Hint->HideRoundHint();
    // The drag ends here and not through releaseTool, which would hide the Injection_Shot just
    // placed and send the tool home.
    Tool_Dragging[kInjection] = false;
    Tool_Enabled[kInjection] = false;
    Hint->RoundHint(Vec2(236 * fx + 30, 340 * fy + raise()), 0);
    catReaction("Surgery_Pain_Down", "Cat baby front_Surgery_Pain_Down.mp3");
}

void Stomach_Operation_View::pushSyringe() {
    catReaction("Surgery_Pain_Left", "Cat baby front_Surgery_Pain_Left.mp3");
    Injection_Shot->setPosition(259 * DesignFactors::x() + 30, 463 * DesignFactors::y() + raise());
    Injection_Tool->setVisible(false);
    Injection_Shot->setVisible(true);
    Hint->HideRoundHint();
    play("Injection push.mp3");
    Animation* plunger = Animation::create();
    for (const char* frame :
         {"Injection_02.png", "Injection_03.png", "Injection_04.png", "Injection_05.png"}) {
        plunger->addSpriteFrameWithFile(frame);
    }
    plunger->setDelayPerUnit(0.2f);
    Injection_Shot->runAction(Animate::create(plunger));
    // Four frames of 0.2 s run for 0.8 s, so the tool's end comes as the plunger animation
    // finishes. A change to the frames or their delay needs the same change here.
    scheduleOnce(schedule_selector(Stomach_Operation_View::Tool1_Complete), 0.8f);
    Injection_Step = 2;
    Injection_Armed = false;
}

// Hands the examination on from the syringe to the blood pressure tool. Opacity 150 dims the
// finished tool and 255 lights the next one; the enabled flags change alongside, so the two have
// to be kept in step.
void Stomach_Operation_View::Tool1_Complete(float) {
    hintPictureOff();
    Injection_Tool->setScale(DesignFactors::mean());
    startToolPulse(Bp_Tool);
    Injection_Tool->runAction(glideHome(shape::design(118, 232)));
    Injection_Tool->setVisible(true);
    Injection_Tool->setOpacity(150);
    Injection_Shot->setVisible(false);
    Bp_Tool->setOpacity(255);
    burst(shape::design(210, 330), 10);
    Tool_Enabled[kInjection] = false;
    Tool_Enabled[kBloodPressure] = true;
    play("lets check the blood prressure.mp3");
    Tool_Shadow[0]->setVisible(true);
}

// Three sprites share this drag: Bp_Tool is hidden, Bp_Device is the picture that moves, and the
// unseen Hit_Probe, 130 left of the touch and 80 above it, decides the drop. After the drop the
// probe moves over to the pump and is enlarged there.
void Stomach_Operation_View::moveBloodPressure() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    Tool_Shadow[1]->setVisible(false);
    Hint->setLocalZOrder(6);
    Bp_Device->setVisible(true);
    Bp_Tool->setVisible(false);
    Bp_Tool->setOpacity(252);
    Bp_Tool->setPosition(Bp_Device->getPosition());
    Bp_Device->setPosition(Touch_Point.x - 30 * fx, Touch_Point.y + 40 * fy);
    Hit_Probe->setPosition(Touch_Point.x - 130 * fx, Touch_Point.y + 80 * fy);
    if (!meets(Hit_Probe, raised(500, 420), 100, 60)) {
        return;
    }
    Hint->setLocalZOrder(60);
    TapSound();
    Bp_Meter->setVisible(true);
    Bp_Machine->setVisible(true);
    Bp_Device->runAction(MoveTo::create(0.2f, raised(625, 477)));
    Hit_Probe->runAction(MoveTo::create(0.2f, raised(699, 490)));
    Hit_Probe->setScale(0.7f * DesignFactors::mean());
    Pump_Armed = true;
    // Counts from 1 because it names the coming press; pump subtracts 1 to index its table.
    Pump_Count = 1;
    Hint->HideRoundHint();
    Hint->RoundHint(raised(698, 496), 0);
    Tool_Dragging[kBloodPressure] = false;
    Tool_Enabled[kBloodPressure] = false;
    catReaction("Surgery_Tired_EB", "Cat baby front_Surgery_Tired.mp3");
}

// One press of the pump. Pump_Count must be 1, 2 or 3 on entry, as it picks the table row: the
// gauge goes to 30, 70 and then 100, and the third press raises the count to 4, which disarms the
// pump.
void Stomach_Operation_View::pump() {
    struct PumpStep {
        float gauge;
        const char* device;
    };
    static constexpr PumpStep kSteps[] = {{30, "SOVBlood-_presure2.png"},
                                          {70, "SOVBlood-_presure1.png"},
                                          {100, "SOVBlood-_presure2.png"}};
    Hint->HideRoundHint();
    play("blood pressure check.mp3");
    // 254 marks a reaction younger than the 3 s fade that brings the cat back to 255.
    if (Cat_Skeleton->getOpacity() == 255) {
        Cat_Skeleton->setOpacity(254);
        catReaction("Surgery_Ohh_Right", "Cat baby front_Surgery_Ohh_Right.mp3");
        Cat_Skeleton->runAction(FadeIn::create(3.0f));
    }
    Hint->RoundHint(raised(698, 496), 0);
    const PumpStep& step = kSteps[Pump_Count - 1];
    Bp_Meter->setPercentage(step.gauge);
    Bp_Device->setTexture(step.device);
    ++Pump_Count;
    if (Pump_Count == 4) {
        Pump_Armed = false;
        // A smaller probe makes the next drops more exact: saline, mouth tool and light all test
        // this same sprite.
        Hit_Probe->setScale(0.1f * DesignFactors::mean());
        // The delay of a second leaves the full gauge on view before Tool2_Complete hides it.
        scheduleOnce(schedule_selector(Stomach_Operation_View::Tool2_Complete), 1.0f);
    }
}

void Stomach_Operation_View::Tool2_Complete(float) {
    Hint->HideRoundHint();
    Bp_Device->setTexture("SOVBlood-_presure1.png");
    Bp_Meter->setVisible(false);
    Bp_Machine->setVisible(false);
    Bp_Tool->setVisible(true);
    Bp_Device->setVisible(false);
    hintPictureOff();
    Bp_Tool->setScale(0.8f * DesignFactors::mean());
    startToolPulse(Saline_Tool);
    Bp_Tool->runAction(glideHome(shape::design(313, 233)));
    Injection_Tool->setOpacity(150);
    Bp_Tool->setOpacity(150);
    Saline_Tool->setOpacity(255);
    burst(shape::design(520, 500), 10);
    Tool_Enabled[kInjection] = false;
    Tool_Enabled[kBloodPressure] = false;
    Tool_Enabled[kSaline] = true;
    play("time to give a saline.mp3");
    Tool_Shadow[1]->setVisible(true);
}

// The bag hangs 130 below the touch while the probe rides 100 above it. With factors of 1 and no
// raise, the target's y range of 467 to 497 is therefore met with the finger near 367 to 397,
// widened by the probe's own size.
void Stomach_Operation_View::moveSaline() {
    const float fy = DesignFactors::y();
    Saline_Bag->setVisible(true);
    Saline_Tool->setVisible(false);
    Saline_Bag->setPosition(Touch_Point.x, Touch_Point.y - 130 * fy);
    Hit_Probe->setPosition(Touch_Point.x, Touch_Point.y + 100 * fy);
    Saline_Tool->setPosition(Saline_Bag->getPosition());
    if (Touch_Point.y > 700 * fy) {
        hintPictureOff();
        Saline_Tool->setVisible(true);
        Saline_Bag->setVisible(false);
        Hint->HideRoundHint();
        Tool_Dragging[kSaline] = false;
    }
    if (Touch_Point.y >= 600 * fy) {
        hintPictureOff();
        Saline_Tool->setVisible(true);
        Saline_Bag->setVisible(false);
        Saline_Bag->runAction(glideHome(raised(557, 95)));
        Saline_Tool->runAction(glideHome(raised(456, 8)));
        Hint->HideRoundHint();
        Tool_Dragging[kSaline] = false;
        unschedule(schedule_selector(Stomach_Operation_View::SadAnimationCall));
        unschedule(schedule_selector(Stomach_Operation_View::SadAnimation));
    }
    if (!meets(Hit_Probe, raised(557, 467), 30, 30)) {
        return;
    }
    catReaction("Surgery_Pain_Right", "Cat baby front_Surgery_Pain_Right.mp3");
    catReaction("Surgery_Pain", "Cat baby front_Surgery_Pain.mp3");
    Hint->HideRoundHint();
    Saline_Bag->runAction(MoveTo::create(0.1f, raised(557, 251)));
    Saline_Tool->setPosition(580 * DesignFactors::x() - 10, 300 * fy + raise());
    Drip_Strip->setVisible(true);
    Tool_Dragging[kSaline] = false;
    Tool_Enabled[kSaline] = false;
    Tool_Enabled[kLight] = false;
    // The id is kept because Tool4_Complete stops this sound after 3 s, whether or not it has run
    // out.
    Saline_Sound = AudioEngine::getInstance()->playEffect("saline.mp3");
    scheduleOnce(schedule_selector(Stomach_Operation_View::Tool4_Complete), 3.0f);
}

// Runs before Tool3_Complete despite its number: the enum gives saline 4 and the mouth tool 3, yet
// saline comes first in play. The bag and the drip strip are left showing.
void Stomach_Operation_View::Tool4_Complete(float) {
    hintPictureOff();
    Saline_Tool->setOpacity(150);
    Mouth_Tool->setOpacity(255);
    burst(shape::design(550, 380), 10);
    Tool_Enabled[kSaline] = false;
    Tool_Enabled[kMouthTool] = true;
    AudioEngine::getInstance()->stopEffect(Saline_Sound);
    startToolPulse(Mouth_Tool);
}

// The probe sits 100 left of the touch and 120 above it. With factors of 1 and no raise, a finger
// at (540, 640) puts it at (440, 760), inside the target of x 404 to 484 and y 739 to 779.
void Stomach_Operation_View::moveMouthTool() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    Mouth_Tool->setVisible(false);
    Mouth_Tool_Drag->setVisible(true);
    Mouth_Tool_Drag->setPosition(Touch_Point.x - 350 * fx, Touch_Point.y + 150 * fy);
    Hit_Probe->setPosition(Touch_Point.x - 100 * fx, Touch_Point.y + 120 * fy);
    if (Touch_Point.y > 660 * fy + raise()) {
        hintPictureOff();
        Mouth_Tool->setVisible(true);
        Mouth_Tool_Drag->setVisible(false);
        Hint->HideRoundHint();
        Tool_Dragging[kMouthTool] = false;
    }
    if (!meets(Hit_Probe, Vec2(404 * fx, 677 * fy + 62 + raise()), 80, 40)) {
        return;
    }
    catReaction("Surgery_Ohh", "Cat baby front_Surgery_Ohh.mp3");
    play("suction put.mp3");
    Tool_Enabled[kMouthTool] = false;
    Mouth_Tool_Drag->stopAllActions();
    Mouth_Tool_Drag->runAction(MoveTo::create(0.2f, Vec2(142 * fx, 709 * fy + 62 + raise())));
    // Two timers start from one drop: Push_Class is due after 1 s, when the 0.2 s slide is over,
    // and Tool3_Complete is set for 2 s so that it comes second.
    scheduleOnce(schedule_selector(Stomach_Operation_View::Push_Class), 1.0f);
    check_scale_stomach = false;
    Hint->HideRoundHint();
    Tool_Dragging[kMouthTool] = false;
    scheduleOnce(schedule_selector(Stomach_Operation_View::Tool3_Complete), 2.0f);
}

void Stomach_Operation_View::Tool3_Complete(float) {
    hintPictureOff();
    Mouth_Tool->setScale(DesignFactors::mean());
    Mouth_Tool->setVisible(true);
    Mouth_Tool->setOpacity(150);
    Tool_Enabled[kLight] = true;
    Mouth_Tool_Drag->setVisible(false);
    Mouth_Tool_Drag->setPosition(20000, 0);
    startToolPulse(Light_Tool);
    play("give some light.mp3");
}

// The lamp goes no further left than 575 times the factor, and the probe keeps 100 to its left.
// With a factor of 1, a touch at x 400 leaves the lamp at 575 and the probe at 475, while a touch
// at 700 gives 700 and 600.
void Stomach_Operation_View::moveLight() {
    const float fx = DesignFactors::x();
    Light_Tool->setLocalZOrder(15);
    // 254 marks a drag that has already switched the light on.
    if (Light_Tool->getOpacity() == 255) {
        play("light on.mp3");
        Light_Tool->setOpacity(254);
    }
    if (Touch_Point.x > 575 * fx) {
        Light_Tool->setPosition(Touch_Point);
        Hit_Probe->setPosition(Touch_Point.x - 100 * fx, Touch_Point.y);
    } else {
        Light_Tool->setPosition(575 * fx, Touch_Point.y);
        Hit_Probe->setPosition(475 * fx, Touch_Point.y);
    }
    if (!meets(Hit_Probe, Vec2(408 * fx + 127, 454 * DesignFactors::y() + raise()), 300, 200)) {
        return;
    }
    play("light put.mp3");
    Light_Tool->setScale(DesignFactors::mean());
    Hint->HideRoundHint();
    // Both flags fall at the drop itself, although Scene_Change is still a second away.
    Tool_Dragging[kLight] = false;
    Tool_Enabled[kLight] = false;
    Light_Tool->runAction(MoveTo::create(0.3f, raised(586, 450)));
    burst(raised(410, 480), 50);
    scheduleOnce(schedule_selector(Stomach_Operation_View::Scene_Change), 1.0f);
}

// Takes home a tool let go short of its target. The number must be a valid index of the flag
// arrays; values other than the four named cases are handled as the light. Tool_Enabled is left
// alone, so the tool stays available for another try.
void Stomach_Operation_View::releaseTool(int tool) {
    Tool_Dragging[tool] = false;
    switch (tool) {
        case kInjection:
            hintPictureOff();
            // An ease-out move of no length: the syringe is home on the next frame.
            Injection_Tool->runAction(MoveTo::create(0.0f, shape::design(118, 232)));
            Injection_Tool->setVisible(true);
            Injection_Shot->setVisible(false);
            Hint->HideRoundHint();
            Tool_Shadow[0]->setVisible(true);
            break;
        case kBloodPressure:
            Bp_Device->setVisible(false);
            Bp_Tool->setVisible(true);
            hintPictureOff();
            Bp_Tool->runAction(MoveTo::create(0.0f, shape::design(313, 233)));
            Hint->HideRoundHint();
            Tool_Shadow[1]->setVisible(true);
            break;
        case kMouthTool:
            Mouth_Tool->setVisible(true);
            Mouth_Tool_Drag->setVisible(false);
            hintPictureOff();
            Mouth_Tool->runAction(glideHome(shape::design(660, 230)));
            Hint->HideRoundHint();
            break;
        case kSaline:
            hintPictureOff();
            Saline_Tool->setVisible(true);
            Saline_Bag->setVisible(false);
            Saline_Tool->runAction(glideHome(shape::design(456, 8)));
            Hint->HideRoundHint();
            break;
        default:
            play("light off.mp3");
            // Back to 255, the value moveLight looks for, so the next drag plays the switch-on
            // sound again.
            Light_Tool->setOpacity(255);
            Hint->HideRoundHint();
            Light_Glow->setVisible(false);
            Light_Tool->runAction(glideHome(shape::design(805, 900)));
            break;
    }
}
