/*
 * Handles the press and the lift around a tool drag, along with the hints, the baby popup and the
 * top bar. A press is offered to the top bar first, then to an open baby popup, and only then to
 * the tool panels, where pickTool sets selectedTool for the moves that follow. On lifting, a tool
 * that is still selected has not finished by itself and is sent back by returnTool. The monitor
 * opened by a scan stays up across touches until resetMonitor clears it.
 */
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/pregnancy_checkup/CheckupView.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SoundAction.h"

using namespace engine;

namespace {

// Where each tool's pick hint points, and where its pointing hand stands after the pick.
constexpr float kHintTarget[][2] = {{0, 0},     {419, 598}, {415, 500}, {355, 345}, {575, 345},
                                    {575, 345}, {450, 440}, {415, 510}, {415, 510}};
// More than decoration: the towel, medicine, pressure meter and oxygen mask are tested against the
// pointing hand's box, so moving an entry moves that tool's target. Tools count from 1, which
// leaves entry 0 as filler.
constexpr float kPointHand[][2] = {{0, 0},     {519, 640}, {480, 500}, {415, 385}, {680, 374},
                                   {675, 374}, {570, 400}, {510, 560}, {520, 560}};
// A null entry means the tool has no line, and playPickVoice skips it. The lookups are by tool
// number, so all three tables must reach index kTools.
constexpr const char* kPickVoice[] = {nullptr,
                                      nullptr,
                                      "GIVE HER A MEDICINE .mp3",
                                      "LET'S CHECK A BLOOD PRESSURE .mp3",
                                      "APPLY SOME GEL .mp3",
                                      "USE THE SONOGRAPHY MACHINE .mp3",
                                      "CHECK THE HEART BEAT .mp3",
                                      "PUT AN OXYGEN MASK .mp3",
                                      "WIPE HER SWEATE.mp3"};

bool contains(const Node* node, const Vec2& point) {
    return node->getBoundingBox().containsPoint(point);
}

}  // namespace

Vec2 CheckupView::layerPoint(const Touch* touch) const {
    return shape::touchInNode(this, touch);
}

void CheckupView::show_Tool_Pick_Indication(const Value& tool) {
    const int n = tool.asInt();
    if (n < 1 || n > kTools) {
        return;
    }
    // Table values are in design units and need converting, while toolHome is passed on as it is.
    const Vec2 target = shape::design(kHintTarget[n][0], kHintTarget[n][1]);
    hintLayer->OneWayHintAnimation(0.3f, toolHome[n].x, toolHome[n].y, target.x, target.y, -1, 1);
}

void CheckupView::show_Tool_After_Pick_Indication(const Value& tool) {
    const int n = tool.asInt();
    // Comes before the range check, so a number out of range still shows the hand, at its last
    // position.
    pointHand->setVisible(true);
    if (n < 1 || n > kTools) {
        return;
    }
    pointHand->setPosition(shape::design(kPointHand[n][0], kPointHand[n][1]));
    // The stethoscope has two places to listen, hence the second hand.
    if (n == kStethoscope) {
        pointHand2->setVisible(true);
        pointHand2->setPosition(shape::design(675, 330));
    }
}

bool CheckupView::onTouchesBegan(Touch* touch, Event*) {
    // Once the completion popup is up, only the popup answers.
    if (welldonePopup) {
        return false;
    }
    touchPoint = layerPoint(touch);
    if (pressTopBar()) {
        return true;
    }
    // Reached only once the opening animation has finished. The tap is used up by closing, so it
    // cannot also pick a tool beneath the popup.
    if (babyPopup->getScaleX() >= 1.0f) {
        closeKittenPopup();
        return true;
    }
    for (int n = 1; n <= kTools; ++n) {
        // The first matching panel wins, and one that is even slightly faded cannot be picked.
        if (contains(toolPanel[n], touchPoint) && toolPanel[n]->getOpacity() == 255) {
            pickTool(n);
            break;
        }
    }
    sadCounter = 0;
    unschedule(schedule_selector(CheckupView::Count_Is_Char_Sad));
    return true;
}

bool CheckupView::pressTopBar() {
    return shape::pressTopBar(this, touchPoint, {levelButton, prevButton, nextButton},
                              {.prevLevel = 10,
                               .nextLevel = 12,
                               .prevFade = shape::TopFade::kPlain,
                               .nextFade = shape::TopFade::kPlain,
                               .stopFirst = [this] { silenceScene(); }});
}

// What is still to sound would go on into the fade: the voice lines this layer runs, the bursts
// to come, the face's eating sound and a returning tool's put sound. The face and the tools are
// held where they are rather than stopped.
void CheckupView::silenceScene() {
    stopAllActions();
    particleLayer->unscheduleAllCallbacks();
    face->pause();
    for (int n = 1; n <= kTools; ++n) {
        toolSprite[n]->pause();
    }
}

void CheckupView::closeKittenPopup() {
    if (monitor->isVisible()) {
        resetMonitor();
    }
    unschedule(schedule_selector(CheckupView::Char_sad_anim));
    unschedule(schedule_selector(CheckupView::Count_Is_Char_Sad));
    // Drops a Sad_call still waiting from an earlier reaction, so that it cannot interrupt this
    // smile.
    face->stopAllActions();
    face->clearTracks();
    face->setAnimation(1, "Idle_Amile", false);
    face->addAnimation(1, "Idle_Amile_EB", false, 0);
    face->addAnimation(1, "Idle_Amile_EB", false, 0);
    const float smile =
        static_cast<float>(static_cast<int>(GetAnimationDuration(face, "Idle_Amile")));
    face->runAction(Sequence::create(DelayTime::create(3 * smile),
                                     CallFunc::create([this] { Sad_call(); }), nullptr));
    AudioEngine::getInstance()->playEffect("Face_Idle_Amile.mp3");
    if (birthParticle1) {
        birthParticle1->stopSystem();
    }
    if (birthParticle2) {
        birthParticle2->stopSystem();
    }
    babyPopup->runAction(ScaleTo::create(0.3f, 0));
}

void CheckupView::resetMonitor() {
    // Must come first: a scan without gel repeats practically forever and would go on changing the
    // opacity set below.
    monitorBaby->stopAllActions();
    Sprite* probe = toolSprite[kProbe];
    probe->setVisible(true);
    probe->runAction(Sequence::create(MoveTo::create(0.2f, toolHome[kProbe]),
                                      MoveTo::create(0, shape::kParked), nullptr));
    toolPanel[kProbe]->runAction(
        Sequence::create(MoveTo::create(0.2f, toolHome[kProbe]), Show::create(), nullptr));
    monitor->setVisible(false);
    monitorBaby->setOpacity(20);
    // The blob is restored while hidden: opacity back to full, scale down to 0.6. Being below full
    // scale is what lets moveGel grow it again.
    gelBlob->runAction(Sequence::create(
        FadeOut::create(1.0f), Hide::create(), FadeIn::create(0),
        ScaleTo::create(0, 0.6f * DesignFactors::x(), 0.6f * DesignFactors::y()), nullptr));
}

// Each line is spoken once; later picks of the same tool stay silent.
void CheckupView::playPickVoice(int n) {
    if (pickVocalPlayed[n] || !kPickVoice[n]) {
        return;
    }
    pickVocalPlayed[n] = 1;
    sayVoice(kPickVoice[n]);
}

void CheckupView::pickTool(int n) {
    selectedTool = n;
    AudioEngine::getInstance()->playEffect("tap button.mp3");
    hintLayer->HideHint();
    show_Tool_After_Pick_Indication(Value(n));
    // An earlier scan is still on show, so it is praised and cleared away before the new tool
    // starts.
    if (monitor->isVisible()) {
        particleLayer->ResetParticle(false, gelBlob->getPosition(), 0);
        appreciation_Vocal();
        resetMonitor();
    }
    switch (n) {
        case kStethoscope:
            // Starts each pick afresh, so the reaction on return depends on this drag alone.
            heartReached = false;
            playPickVoice(n);
            heartBoard->setVisible(true);
            heartBoard->runAction(MoveTo::create(0.3f, shape::design(164.62262f, 793.831787f)));
            break;
        case kMedicine:
        case kPressure:
        case kGel:
        case kProbe:
        case kOxygenMask:
            playPickVoice(n);
            break;
        case kTissues:
            // The napkin line only asks while there is sweat to wipe.
            if (sweatDrop[1]->isVisible()) {
                playPickVoice(n);
            } else {
                pointHand->setVisible(false);
            }
            break;
        default:
            break;
    }
}

void CheckupView::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = layerPoint(touch);
    show_ui();
    // Tools that completed their task have already cleared selectedTool. The stethoscope never
    // does, so it always comes through here.
    if (selectedTool != kNoTool) {
        returnTool(selectedTool);
        selectedTool = kNoTool;
    }
    log("Location Of X is :: %f And Location Of Y is :: %f", touchPoint.x, touchPoint.y);
}

void CheckupView::returnTool(int n) {
    // The 0.2 s wait matches the tool's trip home, so the panel appears as the sprite is parked.
    toolPanel[n]->runAction(Sequence::create(DelayTime::create(0.2f), Show::create(), nullptr));
    toolSprite[n]->runAction(
        Sequence::create(MoveTo::create(0.2f, toolHome[n]), MoveTo::create(0, shape::kParked),
                         SoundAction::create("put sound.mp3", 0.3f, 0), nullptr));
    if (n != kStethoscope) {
        pointHand->setVisible(false);
        return;
    }
    // Ends the heartbeat and removes its playing mark, so that startHeartbeat can begin again on
    // the next pick.
    toolTip->stopAllActions();
    AudioEngine::getInstance()->stopEffect(toolSoundId);
    heartBoard->runAction(Sequence::create(MoveTo::create(0.3f, shape::design(-323, 793.831787f)),
                                           Hide::create(), nullptr));
    // The flag stays set once a spot was touched, so lifting the finger elsewhere still brings the
    // reaction.
    if (heartReached) {
        stethoscopeReaction();
    }
    pointHand->setVisible(false);
    pointHand2->setVisible(false);
}

void CheckupView::stethoscopeReaction() {
    show_Tool_Pick_Indication(Value(static_cast<int>(kOxygenMask)));
    unschedule(schedule_selector(CheckupView::Sad_call));
    unschedule(schedule_selector(CheckupView::Count_Is_Char_Sad));
    unschedule(schedule_selector(CheckupView::Char_sad_anim));
    face->clearTracks();
    face->setAnimation(1, "Idle_Left_Down_Cross", false);
    face->addAnimation(1, "Idle_Amile_EB", false, 0);
    // Waits for the full durations one after the other, not for whole seconds as the smile
    // reactions do.
    face->runAction(
        Sequence::create(DelayTime::create(GetAnimationDuration(face, "Idle_Left_Down_Cross")),
                         DelayTime::create(GetAnimationDuration(face, "Idle_EB")),
                         CallFunc::create([this] { Sad_call(); }), nullptr));
}
