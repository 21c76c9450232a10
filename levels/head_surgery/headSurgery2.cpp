/*
 * Builds the outer head scene and holds its shared state: buttons, hints, head art, tool panels
 * and in-hand tools are made up front in init, so later steps just move, show or retag them.
 * Panels hang on one layer per tool group, while the sprites held in the hand hang on the scene
 * itself and wait far off screen. Progress lives in sprite tags and in the counters that stepState
 * prints. The hint layers have to exist before createPanels, which asks for the first hint. The
 * rest deals with leaving the scene and with the fixed places the tests read.
 */
#include "levels/head_surgery/headSurgery2.h"

#include <cstdio>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "levels/head_surgery/HeadSurgerySteps.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ImageChangeAction.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;
using headsteps::D;

namespace {

// A table entry in design units. The tables stay constexpr and pass through D at the point of use,
// because the screen factors are known only at run time.
struct Spot {
    float x, y;
};

// These tables count from 0 while the sprite arrays count from 1, so entry n - 1 belongs to sprite
// n. The arrows differ: entry i belongs to arrow 7 + i.
constexpr Spot kArrowPlaces[] = {{323, 971}, {396, 978}, {464, 970}, {364, 935},
                                 {507, 950}, {286, 955}, {509, 896}, {377, 896},
                                 {191, 933}, {303, 946}, {481, 905}};
// Degrees, one per entry of kArrowPlaces; the two tables must keep the same length.
constexpr float kArrowTurns[] = {45, 45, 45, 45, 45, 45, 90, 90, 0, 0, 0};
constexpr Spot kPustulesTable[] = {{323, 841}, {396, 848}, {464, 840},
                                   {364, 825}, {517, 820}, {266, 825}};
constexpr Spot kDirtTable[] = {{429, 851}, {536, 813}, {306, 842}, {570, 776},
                               {488, 824}, {218, 746}, {415, 845}};
constexpr Spot kRashesTable[] = {{242, 808}, {330, 829}, {376, 815}, {445, 816}, {310, 820},
                                 {406, 797}, {456, 800}, {378, 803}, {456, 804}};
// The four plasters lie almost exactly on top of each other, x 387 to 389 at y 844, so they are
// created hidden.
constexpr Spot kPlastersTable[] = {{389, 844}, {389, 844}, {387, 844}, {388, 844}};
// Four runs of three, each climbing the head: the first goes through y 751, 855 and 960. Their
// order is the target number used by plasterTargetPosition.
constexpr Spot kPlasterTargetsTable[] = {{177, 751}, {204, 855}, {252, 960}, {283, 753},
                                         {310, 866}, {359, 969}, {425, 745}, {451, 844},
                                         {488, 938}, {591, 742}, {597, 823}, {614, 895}};

// A sprite at a design point with the given scale, added at the z.
Sprite* addSprite(Node* parent, const std::string& file, const Vec2& position, float sx, float sy,
                  int z) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScale(sx, sy);
    parent->addChild(sprite, z);
    return sprite;
}

// Scales width and height by their own factors, so the picture stretches with the screen just as
// positions from D do.
Sprite* addDesignScaled(Node* parent, const std::string& file, const Vec2& position, int z) {
    return addSprite(parent, file, position, DesignFactors::x(), DesignFactors::y(), z);
}

// Uses one factor for both axes, so small round art such as spots and bubbles keeps its
// proportions on screens of another shape.
Sprite* addMeanScaled(Node* parent, const std::string& file, const Vec2& position, int z) {
    const float sm = DesignFactors::mean();
    return addSprite(parent, file, position, sm, sm, z);
}

// Emission is stopped at once so that nothing plays at the parked place. The result can be null
// when the burst could not be made, so users of the stored pointer have to check it.
ParticleSystemQuad* addHiddenParticles(Node* parent, const char* file, int z) {
    ParticleSystemQuad* particles =
        shape::addBurst(parent, file, shape::kParked, z, DesignFactors::mean());
    if (particles) {
        particles->stopSystem();
    }
    return particles;
}

}  // namespace

headSurgery2* headSurgery2::create() {
    return createAutoreleased<headSurgery2>();
}

Scene* headSurgery2::scene() {
    return createSceneWith(create());
}

headSurgery2::~headSurgery2() = default;

bool headSurgery2::init() {
    if (!initScreen(nullptr)) {
        return false;
    }
    // Raw coordinates, not D: the row starts at 969 and rises by 2.5 points for each unit of
    // I5_Height, so a value of 40 would put it at 1069.
    const float top = 969 + 2.5f * I5_Height;
    levelButton = addSprite(this, "Setting_Level.png", Vec2(60, top), 1, 1, 5);
    prevButton = addSprite(this, "Setting_Prev.png", Vec2(159, top), 1, 1, 5);
    nextButton = addSprite(this, "Setting_Next.png", Vec2(720, top), 1, 1, 5);

    Which_Character = 1;
    patientVariant = 3;
    scheduleOnce(schedule_selector(headSurgery2::startKeyBack), 1.5f);
    setTouchEnabled(true);

    // Covers the full 768 x 1024 design area and is centred on its middle, so a point in the layer
    // matches a point in the texture. At z 24 it lies over the skin, dirt and rashes but under the
    // tool bar and tools.
    paintTexture = RenderTexture::create(static_cast<int>(768 * DesignFactors::x()),
                                         static_cast<int>(1024 * DesignFactors::y()));
    paintTexture->setPosition(D(384, 512));
    addChild(paintTexture, 24);
    toolProbe = addDesignScaled(this, "dumyIntesect.png", D(20, 1), -100);

    hint = HintAnimation::create();
    hint2 = HintAnimation::create();
    hint3 = HintAnimation::create();
    particles = ParticleSetup::create();
    // Each of these may be null and is then left out. At z 100 they draw above the tools, which
    // reach 31.
    for (Node* layer : std::initializer_list<Node*>{hint, hint2, hint3, particles}) {
        if (layer) {
            addChild(layer, 100);
        }
    }

    const float sm = DesignFactors::mean();
    // Slot 0 is never filled and stays null, so loops over the arrows must start at 1.
    for (int i = 1; i <= kArrows; ++i) {
        Sprite* arrow = addMeanScaled(this, "ArrowIndication.png", shape::kParked, 26);
        arrow->setVisible(false);
        // The top left corner becomes the point that is placed, and the turn and the pulse both
        // work around it.
        arrow->setAnchorPoint(Vec2(0, 1));
        arrow->runAction(shape::scalePulse(0.3f, 0.8f * sm, sm));
        arrows[i] = arrow;
    }
    // Fills arrows 7 to 17; the others stay parked until some step places them. The bound 11 must
    // equal the length of both arrow tables.
    for (int i = 0; i < 11; ++i) {
        arrows[7 + i]->setPosition(D(kArrowPlaces[i].x, kArrowPlaces[i].y));
        arrows[7 + i]->setRotation(kArrowTurns[i]);
    }

    headBg = addDesignScaled(this, "2_hade_iPad.png", D(384, 512), 0);
    headsteps::say(headBg, 1.0f, "THERE IS INFECTION IN THE HEAD CAN YOU CURE IT.mp3", 2.89f);

    // The scene carries on without a patient if the skeleton fails to load, so the pointer may
    // stay null. The opening mood plays once, not looped.
    patient = SkeletonAnimation::createWithJsonFile("Dressup.json", "Dressup.atlas", 1.0f);
    if (patient) {
        patient->setAnimation(0, "Sad", false);
        patient->setPosition(D(383, -450));
        patient->setScale(1.3f * DesignFactors::x(), 1.3f * DesignFactors::y());
        addChild(patient, 20);
        PrintAllAnimation(patient);
        for (const skeleton::Animation& animation : patient->getAnimations()) {
            log("%s,%f", animation.getName().c_str(), animation.getDuration());
        }
    }
    // Only lists 0 and 1 of the twenty are filled; a random pick from any other would have nothing
    // to choose from.
    moodAnimLists[0] = {"Sad_Left", "Sad_Right", "Sad_Up"};
    moodAnimLists[1] = {"Idle", "Idle_Eb", "Idle_Left", "Idle_Right"};

    createHead();
    toolBar = addDesignScaled(this, "Kneeview_Panel.png", Vec2(385, -2 - 3.0f * I5_Height), 25);
    toolBar->setAnchorPoint(Vec2(0.5f, 0));
    createPanels();

    hintPopup = addSprite(this, getFormatedString("2hintPopUp%d.png", 1),
                          Vec2(100 * DesignFactors::x(), 830 * DesignFactors::y() + I5_Height),
                          0.65f * DesignFactors::x(), 0.65f * DesignFactors::y(), 30);
    // ScaleTo aims at absolute values, so the resting scale is read before the pulse starts. The
    // card swings between 0.65 and 0.75 of the design factors in a 0.4 s cycle, and keeps doing so
    // while hidden.
    const float popupX = hintPopup->getScaleX();
    const float popupY = hintPopup->getScaleY();
    hintPopup->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.2f, popupX + 0.1f * DesignFactors::x(),
                                         popupY + 0.1f * DesignFactors::y()),
                         ScaleTo::create(0.2f, popupX, popupY), nullptr)));
    hintPopup->setVisible(false);

    scheduleIdle();
    headsteps::after(this, 0.1f, [this] { create_Story(); });

    // Squeezes the whole layer to 0.8 of its height. The background is stretched to 1.26 to make
    // up for it: 0.8 x 1.26 = 1.008, so it still fills the screen while everything else stays
    // squeezed.
    if (isIphone5) {
        setScaleY(0.8f);
        headBg->setScaleY(1.26f * DesignFactors::y());
    }
    createInput();
    return true;
}

// Lays the head out in depth: skin at 21, dirt, cuts and rashes at 22, pustules at 23. Tag kTodo
// marks a part as still to be treated.
void headSurgery2::createHead() {
    headSkin = addDesignScaled(this, "2_Head_Skin.png", D(396, 789), 21);
    headSkin->setTag(kTodo);
    hairCap = addDesignScaled(this, "2_Head_hair.png", shape::kParked, 23);
    patch = addDesignScaled(this, "Pato1.png", shape::kParked, 25);
    patch->setTag(kTodo);

    // One file per pustule, so the list needs kPustules entries; several share the same picture.
    const char* pustuleFiles[] = {"2_Bubble_1_1.png", "2_Bubble_1_1.png", "2_Bubble_1_1.png",
                                  "2_Bubble_2_1.png", "2_Bubble_3_1.png", "2_Bubble_3_1.png"};
    for (int n = 1; n <= kPustules; ++n) {
        pustules[n] = addMeanScaled(this, pustuleFiles[n - 1],
                                    D(kPustulesTable[n - 1].x, kPustulesTable[n - 1].y), 23);
        pustules[n]->setTag(kTodo);
    }
    for (int m = 1; m <= kDirtSpots; ++m) {
        dirt[m] = addMeanScaled(this, getFormatedString("2_head_Dirt_%d.png", m),
                                D(kDirtTable[m - 1].x, kDirtTable[m - 1].y), 22);
        dirt[m]->setTag(kTodo);
        // Dirt starts hidden although it is already tagged kTodo, so the tag alone does not tell
        // whether a spot can be seen.
        dirt[m]->setVisible(false);
    }
    cutLeft = addMeanScaled(this, "2_head_Cut_L.png", D(309, 829), 22);
    cutRight = addMeanScaled(this, "2_head_Cut_R.png", D(438, 829), 22);
    for (int i = 1; i <= kRashes; ++i) {
        rashes[i] = addMeanScaled(this, getFormatedString("2_Rashes_%d.png", i),
                                  D(kRashesTable[i - 1].x, kRashesTable[i - 1].y), 22);
        rashes[i]->setTag(kTodo);
    }
}

void headSurgery2::createPanels() {
    // A layer per group lets a whole set of panels move as one node. Group 5 gets a layer but no
    // panel here.
    for (int g = 0; g < kPanelGroups; ++g) {
        panelLayers[g] = Layer::create();
        addChild(panelLayers[g], 26);
    }
    const float h = static_cast<float>(I5_Height);
    const float sm = DesignFactors::mean();

    // The hair scissors, trimmer and spray panels stand 2500 points right of the screen.
    scissorsPanel0 =
        addDesignScaled(panelLayers[0], "2_Scissors_panal.png", Vec2(2894, 60 - 2 * h), 21);
    // This hint belongs to the tissue: it starts near the tissue box at (352, 267) and ends on the
    // head.
    oneWayHint(1.7f, D(362, 224), D(400, 778));
    panelLayers[0]->setPositionY(-800);
    // Play starts in group 1, whose layer stays at height 0 with the tissue box in view. Layer 0
    // slides in as well, but its one panel stands at x 2894.
    stepGroup = 1;
    headsteps::slideIn(panelLayers[0], 1.0f, Vec2(0, 0), 0.5f);

    scissorsPanel =
        addDesignScaled(panelLayers[1], "2_Scissors_panal.png", Vec2(2636, 60 - 2 * h), 21);
    trimmerPanel =
        addDesignScaled(panelLayers[1], "2_Trimmer_panal.png", Vec2(2821, 24 - 2 * h), 21);
    trimmerPanel->setOpacity(150);
    eraserDot = addMeanScaled(this, "White_Dot.png", shape::kParked, -10);
    eraserDot->setScale(1.5f * sm);
    // Drawn with this blend, the dot adds no colour and multiplies what is beneath by one minus
    // its own alpha: where it is opaque the target is wiped to nothing, where it is half clear
    // half remains.
    eraserDot->setBlendFunc(BlendFunc{BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_ALPHA});
    tissueBox = addDesignScaled(panelLayers[1], "2_Tissue_Box.png", D(352, 267 - 2 * h), 21);
    tissueBox->setTag(kTodo);
    tissueOnBox = addDesignScaled(panelLayers[1], "2_Tissue_on_Box.png", D(350, 263 - 2 * h), 21);
    panelLayers[1]->setPositionY(0);

    // Both halves share place and anchor, so they line up as one pair of scissors and can turn
    // about the same pivot. Change the two together.
    scissorsBack = addDesignScaled(this, "2_Scissors_Back.png", Vec2(5000, 500), 31);
    scissorsBack->setAnchorPoint(Vec2(0.45f, 0.6f));
    scissorsFront = addDesignScaled(this, "2_Scissors_Front.png", Vec2(5000, 500), 31);
    scissorsFront->setAnchorPoint(Vec2(0.45f, 0.6f));
    scissorParticle = addHiddenParticles(this, "ScissorPartical.plist", 31);
    scissorParticle2 = addHiddenParticles(this, "ScissorPartical2.plist", 30);
    trimmerInHand = addDesignScaled(this, "2_Trimmer_move.png", Vec2(5000, 500), 31);
    trimmerInHand->setAnchorPoint(Vec2(0.3f, 0.83f));
    tissueInHand = addDesignScaled(this, "2_Tissue_in_Use.png", shape::kParked, 31);
    tissueInHand->setAnchorPoint(Vec2(0.5f, 0));
    dirtParticle = shape::addBurst(this, "TeethView_Dirt_Particle2.plist", shape::kParked, 29, sm);

    injectionPanel =
        addDesignScaled(panelLayers[2], "1_injection_Move1.png", D(157, 230 - 2 * h), 31);
    ointmentPanel = addDesignScaled(panelLayers[2], "2_paste_panal.png", D(344, 270 - 2 * h), 31);
    // 150 of 255 dims a tool whose turn has not come; the first tool of the group keeps full
    // opacity.
    ointmentPanel->setOpacity(150);
    cottonPanel =
        addDesignScaled(panelLayers[2], "cottonPluckerPanal.png", D(598, 248 - 2 * h), 30);
    cottonPanel->setOpacity(150);
    toolProbe2 = addDesignScaled(this, "dumyIntesect2.png", Vec2(50000, 50), -100);
    injectionInHand = addDesignScaled(this, "1_injection_Move1.png", Vec2(5000, 500), 31);
    injectionInHand->setAnchorPoint(Vec2(0.8f, 0.3f));
    ointmentInHand = addDesignScaled(this, "2_paste_Use.png", Vec2(5000, 500), 31);
    ointmentInHand->setAnchorPoint(Vec2(0.2f, 0));
    const Spot barPlaces[] = {{453, 814}, {306, 815}};
    const float barScaleY[] = {0.7f, 0.5f};
    for (int b = 0; b < 2; ++b) {
        ProgressTimer* bar = ProgressTimer::create(Sprite::create("2_Paste.png"));
        bar->setType(ProgressTimer::Type::BAR);
        // Midpoint at the bottom and change along y only make the ointment grow upwards: at 50
        // percent the lower half shows. It begins at 0, so nothing is visible yet. Bar 0 lies on
        // the right cut, bar 1 on the left.
        bar->setMidpoint(Vec2(0.5f, 0));
        bar->setBarChangeRate(Vec2(0, 1));
        bar->setPercentage(0);
        bar->setPosition(D(barPlaces[b].x, barPlaces[b].y));
        bar->setScale(1.0f, barScaleY[b]);
        addChild(bar, 30);
        ointmentBars[b] = bar;
    }
    ointmentBars[0]->setRotation(-40);
    pluckerInHand = addDesignScaled(this, "pluckerUse.png", Vec2(51000, 500), 31);
    pluckerInHand->setAnchorPoint(Vec2(0.7f, 0));
    cottonBall = addSprite(this, "cottonBall.png", Vec2(5000, 500), 0.6f * sm, 0.6f * sm, 30);
    cottonBall->setVisible(false);
    pluckerUp = addDesignScaled(this, "pluckerUseUp.png", Vec2(5000, 500), 31);
    // Same anchor as pluckerInHand, so one picture can replace the other without a jump.
    pluckerUp->setAnchorPoint(Vec2(0.7f, 0));
    pluckerUp->setVisible(false);
    // Groups 2 to 4 wait 800 points lower, below the screen: a panel at y 270 stands at -530 until
    // its layer is brought up.
    panelLayers[2]->setPosition(0, -800);

    zoomPanel = addDesignScaled(panelLayers[3], "2_Zoom_panal.png", D(369, 220 - 2 * h), 21);
    zoomInHand = addDesignScaled(this, "2_Zoom_move.png", Vec2(5000, 500), 31);
    panelLayers[3]->setPosition(0, -800);

    plasterScissorsPanel =
        addDesignScaled(panelLayers[4], "2_Scissors_panal.png", D(372, 236 - 2 * h), 21);
    sprayPanel = addDesignScaled(panelLayers[4], "2_Spray_panal.png", Vec2(3090, 130 - 2 * h), 21);
    sprayPanel->setOpacity(150);
    sprayMist = addDesignScaled(this, "2_Spray_1.png", Vec2(5000, 500), 30);
    sprayMist->setVisible(false);
    // Three frames of 0.1 s loop from now on, even while hidden, so showing the sprite is enough
    // to get moving mist.
    sprayMist->runAction(RepeatForever::create(
        Sequence::create(ImageChangeAction::create("2_Spray_1.png", 0.1f),
                         ImageChangeAction::create("2_Spray_2.png", 0.1f),
                         ImageChangeAction::create("2_Spray_3.png", 0.1f), nullptr)));
    sprayInHand = addDesignScaled(this, "2_Spray_move.png", Vec2(5000, 500), 30);
    sprayInHand->setAnchorPoint(Vec2(0.5f, 0));
    createPlasters();
    panelLayers[4]->setPosition(0, -800);
}

// Adds plasters and targets to the scene, not to panelLayers[4], so they stay on the head when
// that group slides in or out.
void headSurgery2::createPlasters() {
    const float sm = DesignFactors::mean();
    for (int n = 1; n <= kPlasters; ++n) {
        plasters[n] = addDesignScaled(this, getFormatedString("2_Plaster_%d.png", n),
                                      D(kPlastersTable[n - 1].x, kPlastersTable[n - 1].y), 28);
        // Replaces the per-axis design scale set just before with a plain 0.95 on both axes.
        plasters[n]->setScale(0.95f);
        plasters[n]->setTag(kTodo);
        plasters[n]->setVisible(false);
    }
    for (int t = 1; t <= kPlasterTargets; ++t) {
        Sprite* target = addSprite(this, "dumyIntesect.png",
                                   D(kPlasterTargetsTable[t - 1].x, kPlasterTargetsTable[t - 1].y),
                                   2 * sm, 2 * sm, 23);
        target->setTag(kTodo);
        // A hidden sprite keeps its place and bounding box, so the target can still be tested for
        // overlap without being drawn.
        target->setVisible(false);
        plasterTargets[t] = target;
    }
}

void headSurgery2::createInput() {
    createKeyListener(1.0f);
    createTouchListener(false);
}

void headSurgery2::create_Story() {}

void headSurgery2::startKeyBack(float) {
    setKeypadEnabled(true);
}

void headSurgery2::EnabledKeyBack() {
    EnableKeyBack();
}

// From 1.5 s on the key reaches this handler twice (own listener and the layer's keypad): only
// the first release of a press leaves.
void headSurgery2::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != kBackKey || leaving) {
        return;
    }
    // Set before anything else so that the second delivery of the same release stops at the check
    // above. A top button sets it too, which makes the back key do nothing after one was pressed.
    leaving = true;
    DisableKeyBack();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
    // This flag is shared with the inner view and outlives the scene; left set, the next visit
    // would start as if that view were still open.
    isOpenZoomView = false;
}

// Covers three cases: an exit started here, a scene change already pending from elsewhere, and
// another scene already running. Delayed callbacks can ask this before they resume sounds or
// hints.
bool headSurgery2::isLeaving() const {
    Director* director = Director::getInstance();
    return leaving || director->isSceneChangePending() || director->getRunningScene() != getScene();
}

void headSurgery2::setTopButtonsVisible(bool visible) {
    for (Sprite* button : {levelButton, nextButton, prevButton}) {
        button->setVisible(visible);
    }
}

// Spans x 220 to 580 and y 733 to 963, in plain layer points that do not go through D. Built on
// first use and kept, so the returned reference stays valid.
const Rect& headSurgery2::magnifierTarget() {
    static const Rect target(220, 733, 360, 230);
    return target;
}

// Takes 1 to 6, in the order of kPustulesTable; other numbers would read outside the table.
// Pustule 1 starts at (323, 841) and its rest point is (305, 771).
Vec2 headSurgery2::pustuleRestPoint(int pustule) {
    static constexpr Spot kRest[] = {{305, 771}, {375, 758}, {458, 763},
                                     {360, 746}, {501, 746}, {242, 757}};
    return D(kRest[pustule - 1].x, kRest[pustule - 1].y);
}

// Takes 1 to 12 and reads the same table as createPlasters, so moving a target there moves the
// tests with it.
Vec2 headSurgery2::plasterTargetPosition(int target) {
    return D(kPlasterTargetsTable[target - 1].x, kPlasterTargetsTable[target - 1].y);
}

std::string headSurgery2::stepState() const {
    // Nine integers of at most 11 characters plus about 100 of fixed text stay near 200, well
    // within the buffer. When adding a counter, keep the format and the argument order in step.
    char text[320];
    std::snprintf(
        text, sizeof text,
        "tool %d, group %d, dirt %d, pustules %d, placed %d, ointment %d, rashes %d, plasters %d, "
        "rub busy %d",
        toolInHand, stepGroup, dirtCleanedCount, pustuleCount, injectionPlaced, ointmentSidesDone,
        rashCleanedCount, plasterCutCount, rubSoundBusy ? 1 : 0);
    return text;
}
