/*
 * Builds the props on the patient's body and the tool panel, and swaps the panel's tools from step
 * to step. Every sprite made through addPanelTool has a parking spot far off screen, and a tool is
 * shown by moving it into its slot. ChangePanelTool slides the panel out, lets ReplaceTool park
 * the old tools and lay out currentStep, then slides the panel back. OnBodyTool and OnPanelTool
 * must run first, because the step layout uses their sprites. The last step leads to endLevel, and
 * the panel does not return.
 */
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/welldone.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/heart_surgery/HeartSurgeryNodes.h"
#include "levels/heart_surgery/Phase5_HeartSurgery.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundAction.h"

using namespace engine;
using heartsurgery::at;
using heartsurgery::designScale;
using heartsurgery::meterRaise;
using heartsurgery::scaleToDesign;

namespace {

const char* const kPanelSound = "panel Entry & Exit.mp3";

}  // namespace

void Phase5_HeartSurgery::OnBodyTool() {
    Node* b = bodyLayer;
    injectionOnBody = heartsurgery::addSprite(b, "InjectionOnBody1.png", at(466, 598, 79), 5);
    // The position now names the lower left corner, so when MenuSelector sets a texture of another
    // size that corner stays where it is.
    injectionOnBody->setAnchorPoint(Vec2(0, 0));
    injectionOnBody->setVisible(false);
    // The meter waits above the top edge until the spreader is on.
    progressFrame =
        heartsurgery::addSprite(b, "ProgerssBar_1.png", at(439, 1153, meterRaise()), 50);
    progressBar = heartsurgery::addBar(b, "ProgerssBar_2.png", at(433, 1167, meterRaise()), 50,
                                       Vec2(0, 0.5f), Vec2(1, 0));
    chestConnector = heartsurgery::addSprite(b, "P5_Connecter1.png", at(430, 582), 5);
    chestConnector->setVisible(false);
    chestScissors = heartsurgery::addSprite(b, "Scissor_close.png", at(466, 598), 5);
    chestScissors->setVisible(false);
}

// Stores the parking point beside the sprite in panelTools, which is how parkPanelTools can put it
// back. A sprite added with plain addSprite is not parked and stays on the panel through a step
// change.
Sprite* Phase5_HeartSurgery::addPanelTool(const char* file, const Vec2& parking, float scale,
                                          const Vec2& anchor) {
    Sprite* tool = heartsurgery::addSprite(panelLayer, file, parking);
    designScale(tool, scale);
    tool->setAnchorPoint(anchor);
    panelTools.push_back({tool, parking});
    return tool;
}

// Parking x values are about a thousand times a normal panel x: the red bottle parks at 403000 and
// its slot in layOutStep is at 403. Each tool's anchor also applies to its slot, so changing one
// shifts the tool on the panel.
void Phase5_HeartSurgery::OnPanelTool() {
    const Vec2 centre(0.5f, 0.5f);
    const Vec2 foot(0.5f, 0);
    panelPlate = heartsurgery::addSprite(panelLayer, "Panel_plate.png",
                                         at(384, 169, -2.6f * static_cast<float>(I5_Height)));

    injectionShadow = addPanelTool("Panrl_Injuction_Shadow.png", at(468000, 25), 1, centre);
    injectionTool = addPanelTool("InjectionOnBody1.png", at(504000, 243), 1, Vec2(1, 1));
    // The syringe goes straight into its slot, since layOutStep has no row for step 1. panelTools
    // still holds the far spot, so the first parkPanelTools clears it away.
    injectionTool->setPosition(at(504, 243, 79));

    redBottleShadow = addPanelTool("Panel_Bottal_Shadow.png", at(448000, 35), 1, centre);
    redBottle = addPanelTool("Panel_Red_Bottal.png", at(403000, 41), 1, foot);
    redBottleCap = addPanelTool("Panel_Bottal_Cap.png", at(398000, 255), 1, centre);
    redCottonShadow = addPanelTool("Panel_Cotton_Scissor_Shadow.png", at(455000, 3), 1, centre);
    redCotton = addPanelTool("Cotton_scissor.png", at(350000, 44), 0.8f, foot);
    markerShadow = addPanelTool("Panel_Marker_Shadow.png", at(453000, 11), 1, centre);
    marker = addPanelTool("Panel_Marker.png", at(480000, 305), 1, Vec2(1, 1));
    markerCap = addPanelTool("Panel_Marker_Cap.png", at(373000, 97), 1, centre);
    cutterShadow = addPanelTool("Panel_Cutter_Shadow.png", at(484000, 12), 1, centre);
    cutter = addPanelTool("Use_Cutter_10.png", at(485000, 268), 1, Vec2(0.85f, 0.95f));
    panelConnector = addPanelTool("connector.png", at(381000, 44), 0.5f, Vec2(0.5f, 0.1f));
    panelScissorShadow = addPanelTool("Panel_Scissor_Shadow.png", at(409000, 2), 1, centre);
    panelScissors = addPanelTool("Panel_Scissor.png", at(384000, 56), 1, foot);
    newHeart = addPanelTool("Heart1.png", at(390000, 41), 0.5f, foot);
    paddleLeft = addPanelTool("P5_Electric_Tool_L.png", at(464000, 59), 1, centre);
    paddleRight = addPanelTool("P5_Electric_Tool_R.png", at(464000, 59), 1, Vec2(0.3f, 0.5f));
    staplerShadow = addPanelTool("Panel_Stepler_Shadow.png", at(380000, 78), 1, Vec2(0.5f, 1));
    stapler = addPanelTool("Stepler_Close.png", at(241000, 238), 1, Vec2(0, 0.9f));
    greenBottleShadow = addPanelTool("Panel_Bottal_Shadow.png", at(448000, 35), 1, centre);
    greenBottle = addPanelTool("Panel_Green_Bottal.png", at(403000, 41), 1, foot);
    greenBottleCap = addPanelTool("Panel_Bottal_Cap.png", at(398000, 255), 1, centre);
    greenCottonShadow = addPanelTool("Panel_Cotton_Scissor_Shadow.png", at(455000, 3), 1, centre);
    greenCotton = addPanelTool("Cotton_scissor.png", at(350000, 44), 0.8f, foot);

    // The emitter and the overlay become children of the bottle, so they follow it when it moves.
    // Their positions are in the bottle's own space: a 100 by 200 bottle gets its emitter at (42,
    // 190), just under the top edge.
    const auto mouth = [](Sprite* bottle, const char* particles, const char* overlay,
                          ParticleSystemQuad*& emitter, Sprite*& cover) {
        const Size size = bottle->getContentSize();
        emitter = heartsurgery::addParticles(bottle, particles,
                                             Vec2(size.width / 2 - 8, size.height - 10), 0);
        emitter->setScale(1.0f);
        // Without this the liquid would pour as soon as the bottle exists.
        emitter->stopSystem();
        cover = Sprite::create(overlay);
        cover->setPosition(size.width / 2, size.height / 2);
        bottle->addChild(cover);
    };
    mouth(redBottle, "RedLiquid.plist", "Panel_Red_Bottal_1.png", redLiquidParticle,
          redBottleOverlay);
    mouth(greenBottle, "GreenLiquid.plist", "Panel_Green_Bottal_1.png", greenLiquidParticle,
          greenBottleOverlay);
    const auto stain = [](Sprite* cotton, const char* file) {
        Sprite* liquid = Sprite::create(file);
        liquid->setPosition(70, 320);
        // The stain starts fully transparent, so the cotton looks unused until the opacity is
        // raised.
        liquid->setOpacity(0);
        cotton->addChild(liquid);
        return liquid;
    };
    redCottonLiquid = stain(redCotton, "RedCottonLiquid.png");
    greenCottonLiquid = stain(greenCotton, "GreenCottonLiquid.png");

    // The old heart and the open connector ride on the panel layer but are not in panelTools, so
    // parking leaves them alone. ReplaceTool resets the heart's position itself.
    oldHeart = heartsurgery::addSprite(panelLayer, "Heart2.png", at(403, 619), 5);
    oldHeart->setVisible(false);
    openConnector = heartsurgery::addSprite(panelLayer, "P5_Connecter5.png", at(430, 582), 5);
    openConnector->setVisible(false);
    // This is the same point as the cutter's slot in step 5, so the two must be changed together.
    cutterReturnPoint = at(485, 268, 79);
}

// Resets positions and nothing else: scale, opacity and running actions stay as they are.
void Phase5_HeartSurgery::parkPanelTools() {
    for (const PanelTool& tool : panelTools) {
        tool.sprite->setPosition(tool.parking);
    }
}

// The caller must set currentStep first. It is read in ReplaceTool about a second later, so it
// must not change in between.
void Phase5_HeartSurgery::ChangePanelTool() {
    TouchOff();
    parkPanelTools();
    // ReplaceTool runs while the panel is out to the side, so the new tools are in place before it
    // slides back. Touch returns one second after the slide ends, unless the step turns it on
    // earlier.
    panelLayer->runAction(Sequence::create(
        Spawn::create(EaseBackIn::create(MoveTo::create(0.5f, at(768, 0))),
                      SoundAction::create(kPanelSound, 0.5f, 0), nullptr),
        DelayTime::create(0.5f), CallFunc::create([this] { ReplaceTool(); }),
        Spawn::create(MoveTo::create(0.5f, Vec2(0, 0)),
                      Sequence::create(DelayTime::create(0.3f),
                                       SoundAction::create(kPanelSound, 0.2f, 0), nullptr),
                      nullptr),
        DelayTime::create(1.0f), CallFunc::create([this] { TouchOn(); }), nullptr));
}

void Phase5_HeartSurgery::startHint(float delay, const Vec2& from, const Vec2& to, int repeat) {
    hint->OneWayHintAnimation(delay, from.x, from.y, to.x, to.y, repeat, 1);
}

void Phase5_HeartSurgery::startToolHint(float toY) {
    startHint(0.5f, at(428, 112, 79), at(389, toY));
}

void Phase5_HeartSurgery::burstAt(const Vec2& point, float delay) {
    particleLayer->ResetParticle(false, point, delay);
}

void Phase5_HeartSurgery::ReplaceTool() {
    // A move still running when ChangePanelTool parked the tools, such as the half second one from
    // returnSpawn, may have brought a sprite back, so they are parked once more.
    parkPanelTools();
    oldHeart->setPosition(at(403, 619));
    layOutStep(currentStep);
    // A step is used up once laid out. Calling ReplaceTool again without a new step finds no row
    // for 0 and leaves the tools parked.
    currentStep = 0;
}

void Phase5_HeartSurgery::layOutStep(int step) {
    struct Row {
        int step;
        std::vector<std::pair<Sprite*, Vec2>> tools;
        const char* voice;
    };
    // The rows hold this object's sprite pointers, so the table is built on each call; a static
    // one would keep the sprites of the first scene. Steps 8, 11 and 15 list no tools but still
    // need a row to get past the check below.
    const std::vector<Row> rows = {
        {2,
         {{redBottleShadow, at(451, 150)},
          {redBottle, at(403, 41, 79)},
          {redBottleCap, at(398, 255, 79)}},
         "apply the iodine.mp3"},
        {3,
         {{redCottonShadow, at(409, 102)}, {redCotton, at(350, 44, 79)}},
         "rub the iodine now.mp3"},
        {4,
         {{markerShadow, at(428, 257)}, {marker, at(480, 305, 79)}, {markerCap, at(373, 97, 79)}},
         "MAKE A MARK .mp3"},
        {5,
         {{cutterShadow, at(435, 225)}, {cutter, at(485, 268, 79)}},
         "lets make an incision.mp3"},
        {6, {{panelConnector, at(381, 44, 79)}}, nullptr},
        {7,
         {{panelScissorShadow, at(397, 254)}, {panelScissors, at(384, 56, 79)}},
         "MAKE A CUT CAREFULLY TO PULL THE HEART OUT .mp3"},
        {8, {}, nullptr},
        {9, {{newHeart, at(390, 41, 79)}}, "PLACE THE NEW HEART .mp3"},
        {10,
         {{paddleLeft, at(464, 59, 79)}, {paddleRight, at(464, 59, 79)}},
         "NOW LET'S CHECK IF THE HEART FUNCTIONING WELL.mp3"},
        {11, {}, "close them up properly  and you are done.mp3"},
        {12, {{staplerShadow, at(346, 329)}, {stapler, at(241, 238, 79)}}, nullptr},
        {13,
         {{greenBottleShadow, at(446, 129)},
          {greenBottle, at(403, 41, 79)},
          {greenBottleCap, at(398, 255, 79)}},
         "APPLY SOME GEL .mp3"},
        {14,
         {{greenCottonShadow, at(409, 102)}, {greenCotton, at(350, 44, 79)}},
         "USE SOME COTTON .mp3"},
        {15, {}, "THE HEART SURGERY IS DONE YOU DONE A FANTASTIC JOB .mp3"},
    };
    const Row* row = nullptr;
    for (const Row& r : rows) {
        if (r.step == step) {
            row = &r;
        }
    }
    // An unlisted step, including 0, stops here with no voice, hint or change of state.
    if (!row) {
        return;
    }
    for (const auto& [tool, slot] : row->tools) {
        tool->setPosition(slot);
    }
    switch (step) {
        case 8:
            toolInHand = kOldHeartWaiting;
            break;
        case 9:
            oldHeart->setVisible(false);
            break;
        case 11:
            toolInHand = kClosingTaps;
            // Touch opens here while the panel is still out, ahead of the TouchOn that ends
            // ChangePanelTool.
            TouchOn();
            // The old sound is stopped before its handle is overwritten, as it could not be
            // stopped through heartBeatSound afterwards.
            AudioEngine::getInstance()->stopEffect(heartBeatSound);
            heartBeatSound = AudioEngine::getInstance()->playEffect("heart beat.mp3", true);
            // The bar is emptied before the meter appears, so no earlier value shows.
            progressBar->setPercentage(0);
            showMeter();
            break;
        default:
            break;
    }
    if (row->voice) {
        AudioEngine::getInstance()->playEffect(row->voice);
    }
    // Hints come after the voice. Steps 8 and 9 use the same two points in opposite directions,
    // first from the chest to the panel and then back, while steps not listed here get the default
    // tool hint.
    switch (step) {
        case 4:
        case 5:
            startToolHint(730);
            break;
        case 8:
            startHint(0.5f, at(472, 523), at(442, 74, 79));
            break;
        case 9:
            startHint(0.5f, at(442, 74, 79), at(472, 523));
            break;
        case 11:
            hint->HideHint();
            hint->BlinkHint(at(601, 393));
            break;
        case 15:
            endLevel();
            break;
        default:
            startToolHint();
            break;
    }
}

void Phase5_HeartSurgery::endLevel() {
    // This drops the rest of the sequence in ChangePanelTool, which would otherwise slide the
    // panel back into view and turn touch on by its own timing.
    panelLayer->stopAllActions();
    panelLayer->setPosition(10000, 100000);
    particleLayer->ResetParticle(true, at(384, 512), 0);
    TouchOff();
    completionPopup = welldone::create();
    addChild(completionPopup, 10000);
    // Touch stays off for the first second of the popup.
    scheduleOnce(schedule_selector(Phase5_HeartSurgery::TouchOn), 1.0f);
}

// Builds the action without running it. ScaleTo sets an absolute scale, so the design factors are
// multiplied in here, while place is used as given and must already be a converted point.
FiniteTimeAction* Phase5_HeartSurgery::returnSpawn(const Vec2& place, float scale) {
    return Spawn::create(
        EaseBackOut::create(MoveTo::create(0.5f, place)),
        ScaleTo::create(0.5f, scale * DesignFactors::x(), scale * DesignFactors::y()), nullptr);
}
