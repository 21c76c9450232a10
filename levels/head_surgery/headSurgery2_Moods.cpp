/*
 * Drives the patient's looks and sounds, and the level's later turning points. A scheduled idle
 * callback feeds random looks into animation track 0, while steps clear that track to show a
 * reaction at once. openZoomView starts the inner headSurgery view and a poll that resumes this
 * level when isOpenZoomView turns false. cuttingAction2 then counts the plasters, and the last one
 * leads to levelComplete and its popup.
 */
#include <cstring>

#include "app/DesignFactors.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "app/welldone.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/sprites/Sprite.h"
#include "levels/head_surgery/HeadSurgerySteps.h"
#include "levels/head_surgery/headSurgery.h"
#include "levels/head_surgery/headSurgery2.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;
using headsteps::D;

namespace {

// Pairs a word searched for inside an animation name with the sound for each kind of patient.
struct MoodSound {
    const char* word;
    const char* boy;
    const char* girl;  // null: a girl stays silent
};

constexpr MoodSound kMoodSounds[] = {
    {"Happy", "Boy_Happy.mp3", "Girl_Happy.mp3"},
    {"Pain", "Boy_Pain.mp3", "Girl_Pain.mp3"},
    {"Sad", "Boy_Sad.mp3", nullptr},
    {"Tired", "Boy_Tired.mp3", "Girl_Tired.mp3"},
    {"Weird", "Boy_Weird.mp3", "Girl_Weird.mp3"},
    {"Wonder", "Boy_Wonder.mp3", "Girl_Wonder.mp3"},
};

// The draw in appreciation_Vocal masks to 0..3, so this must hold four entries; the repeated one
// is picked half the time.
constexpr const char* kPraise[] = {"GOOD JOB .mp3", "THANK YOU .mp3", "THAT'S RIGHT .mp3",
                                   "THANK YOU .mp3"};

// Whether a new look may be queued: the track is empty or nothing waits behind its animation.
bool trackIsFree(SkeletonAnimation* patient) {
    skeleton::TrackEntry* current = patient->getCurrent(0);
    return !current || !current->getNext();
}

}  // namespace

// The mood-sound pause lives in the bottom bar's actions: a sound asked for while it runs is
// dropped.
void headSurgery2::PlayAnimationSound(const char* name) {
    if (toolBar->getNumberOfRunningActions() != 0) {
        return;
    }
    // The pause starts before a sound is looked up, so a name without one, such as "Idle", also
    // silences the next 1.5 seconds.
    toolBar->runAction(DelayTime::create(1.5f));
    const bool boy = patientVariant == 1 || patientVariant == 2;
    for (const MoodSound& mood : kMoodSounds) {
        const char* file = boy ? mood.boy : mood.girl;
        // Matches part of the name, so "Pain_Right" finds the "Pain" row. The loop does not stop
        // at a match: a name holding two of the words would play two sounds.
        if (file && std::strstr(name, mood.word)) {
            headsteps::play(file);
        }
    }
}

// Queues one random look followed by three "Sad" ones. trackIsFree then holds further calls back
// until the last queued entry is playing, so the queue cannot grow without limit.
void headSurgery2::Random_Animation(float) {
    if (!patient || !trackIsFree(patient)) {
        return;
    }
    const std::vector<std::string>& looks = moodAnimLists[0];
    // The list must not be empty, or the remainder would divide by zero.
    const std::string& look = looks[Random::next() % looks.size()];
    patient->addAnimation(0, look, false, 0);
    PlayAnimationSound(look.c_str());
    for (int i = 0; i < 3; ++i) {
        patient->addAnimation(0, "Sad", false, 0);
    }
}

// Same scheme as Random_Animation, drawing from the second list and filling with "Idle".
void headSurgery2::Random_Animation2(float) {
    if (!patient || !trackIsFree(patient)) {
        return;
    }
    const std::vector<std::string>& looks = moodAnimLists[1];
    const std::string& look = looks[Random::next() % looks.size()];
    patient->addAnimation(0, look, false, 0);
    PlayAnimationSound(look.c_str());
    for (int i = 0; i < 3; ++i) {
        patient->addAnimation(0, "Idle", false, 0);
    }
}

void headSurgery2::scheduleIdle() {
    schedule(schedule_selector(headSurgery2::Random_Animation));
}

// Stops new looks from being queued; those already on the track still play unless it is cleared.
void headSurgery2::unscheduleIdle() {
    unschedule(schedule_selector(headSurgery2::Random_Animation));
}

void headSurgery2::appreciation_Vocal() {
    const uint32_t draw = Random::next() & 3u;
    // Cuts off the previous praise so that two voices do not overlap.
    headsteps::stopEffect(praiseVoiceId);
    praiseVoiceId = headsteps::play(kPraise[draw]);
    if (patient) {
        patient->clearTracks();
        patient->setAnimation(0, "Happy", false);
    }
    PlayAnimationSound("Happy");
}

// Runs 1.5 seconds after the magnifier reached its target. The panels of groups three and four
// change places at 2.0 seconds, when the plasters appear too, long after the inner view has grown
// to full size at 0.3.
void headSurgery2::openZoomView(float) {
    const float sm = DesignFactors::mean();
    zoomInHand->runAction(Sequence::create(MoveTo::create(1.0f, Vec2(384, 950)),
                                           MoveTo::create(0.0f, shape::kParked), nullptr));
    // pickTool shrank this panel to 0; it regains its size as the magnifier is parked.
    zoomPanel->runAction(
        Sequence::create(DelayTime::create(1.0f), ScaleTo::create(0.0f, sm), nullptr));
    headsteps::slideOut(panelLayers[3], 2.0f, Vec2(0, -800), 0.5f);
    headsteps::slideIn(panelLayers[4], 2.0f, Vec2(0, 0), 0.5f);
    stepGroup = 4;
    for (int n = 1; n <= kPlasters; ++n) {
        plasters[n]->runAction(Sequence::create(DelayTime::create(2.0f), Show::create(), nullptr));
    }
    unscheduleIdle();
    // Polling is how this level learns that the inner view has closed.
    schedule(schedule_selector(headSurgery2::checkLayerIsClose));
    if (headSurgery* inner = headSurgery::create()) {
        addChild(inner, 5000);
        inner->setScale(0);
        inner->runAction(ScaleTo::create(0.3f, 1.0f));
    }
    // The buttons came back when the magnifier was dropped, so they are hidden again here.
    setTopButtonsVisible(false);
}

// The inner view's back key and top buttons also clear the flag, but they leave the level at
// the same moment: a scene on its way out resumes nothing.
void headSurgery2::checkLayerIsClose(float) {
    if (isOpenZoomView || isLeaving()) {
        return;
    }
    headsteps::say(headBg, 1.0f, "USE HE SCISSOR AND REMOVE THE LAYOR IN THE HEAD .mp3", 2.92f);
    oneWayHint(1.2f, D(376, 294), D(465, 805));
    setTopButtonsVisible(true);
    scheduleIdle();
    // Ends the poll, so the resume steps above run once per opening.
    unschedule(schedule_selector(headSurgery2::checkLayerIsClose));
}

void headSurgery2::startTuch(float) {
    setTouchEnabled(true);
}

void headSurgery2::startRunSound(float) {
    rubSoundBusy = false;
}

void headSurgery2::view_Finish() {
    particles->ResetParticle(true, D(384, 512), 0.1f);
}

// Expects a plaster still tagged kTodo, since each call raises the count. Its arrow sits 14 places
// further on: plaster 1 uses arrow 15, plaster 3 arrow 17.
void headSurgery2::cuttingAction2(int plaster) {
    ++plasterCutCount;
    plasters[plaster]->setTag(kDone);
    shape::park(arrows[14 + plaster]);
    plasters[plaster]->runAction(
        Sequence::create(DelayTime::create(1.0f),
                         MoveBy::create(2.0f, Vec2(0, -1500 * DesignFactors::y())), nullptr));
    if (plasterCutCount == kPlasters) {
        levelComplete();
    }
}

// Puts the scissors away itself, because clearing toolInHand makes releaseTool skip them. A second
// burst follows at 1 second and the popup at 2.
void headSurgery2::levelComplete() {
    appreciation_Vocal();
    toolInHand = kNoTool;
    forcedMood("Happy", "Happy");
    scheduleIdle();
    particles->ResetParticle(false, D(374, 876), 2.5f);
    shape::park(toolProbe);
    headsteps::glideAndPark(scissorsBack, plasterScissorsPanel->getPosition());
    headsteps::glideAndPark(scissorsFront, plasterScissorsPanel->getPosition());
    headsteps::restoreAfter(plasterScissorsPanel, 1.0f);
    // Below 255 the panel no longer counts as lit, so the scissors cannot be picked up again.
    plasterScissorsPanel->setOpacity(150);
    sprayPanel->setOpacity(255);
    headsteps::after(this, 1.0f, [this] { particles->ResetParticle(true, Vec2(384, 512), 0.0f); });
    headsteps::after(this, 2.0f, [this] {
        if (welldone* popup = welldone::create()) {
            completionPopup = popup;
            // Drawn above the inner view's order of 5000.
            addChild(popup, 10000);
        }
    });
    hintDisplay(1, false);
}
