/*
 * Builds the nodes of the checkup scene and leaves each in its starting state: in view, hidden,
 * scaled to 0 or parked far off. Many positions are design units converted by at() or by the
 * design factors, and I5_Height terms shift some items. Looping actions start here and run even on
 * hidden nodes, so a node shown later is already moving. Siblings of equal depth are drawn in the
 * order they are added, which makes the order of calls part of the picture.
 */
#include <cstdint>
#include <limits>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/pregnancy_checkup/CheckupView.h"
#include "toolkit/SetAnimationAction.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// One row per Tool value: row 0 is empty so that the value itself is the index, and row 7 is the
// oxygen mask.
struct ToolPictures {
    const char* panel;
    const char* tool;
};

// The meter, the gel and the probe are dragged as their panel pictures.
constexpr ToolPictures kPictures[] = {
    {nullptr, nullptr},
    {"CV_Towel_Tools_Panel.png", "CV_Towel_On_Head.png"},
    {"CV_Medicines_Tools_Panel.png", "CV_Medicines_Move.png"},
    {"CV_Blood_Pressure_Tool_Panel.png", "CV_Blood_Pressure_Tool_Panel.png"},
    {"CV_Ultra_Sound_Gel_tool_Panel.png", "CV_Ultra_Sound_Gel_tool_Panel.png"},
    {"CV_Ultra_Sound_Tools_Panel.png", "CV_Ultra_Sound_Tools_Panel.png"},
    {"CV_StethoScope_Tools_Panel.png", "CV_StethoScope_Tool_Move.png"},
    {"CV_Oxygen_Mask_Tools_Panel.png", "CV_GasMaskLong.png"},
    {"CV_TissueBox.png", "CV_TissueBig_Move.png"},
};

// Design coordinates of the sweat drops, paired by index with kDropY. Place 0 is unused, so drop 1
// sits at (415, 635).
constexpr float kDropX[] = {0, 415, 347, 404, 434, 405};
constexpr float kDropY[] = {0, 635, 630, 630, 640, 585};

Vec2 at(float x, float y) {
    return shape::design(x, y);
}

void designScale(Node* node, float factor = 1) {
    node->setScale(factor * DesignFactors::x(), factor * DesignFactors::y());
}

// Sets no scale, as a child inherits its parent's. Nodes placed on babyPopup, a plain layer, are
// therefore given designScale by the caller.
Sprite* child(Node* parent, const char* file, Vec2 position, int z) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

// Each drop grows at its point and slides 20 down, at a pace drawn once for it.
void drip(Sprite* drop) {
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    constexpr double kMax = std::numeric_limits<uint32_t>::max();
    // For draws from 0 to the 32-bit maximum the wait falls between 0.5 and 1 s, and the slide
    // below between 1 and 1.5 s. A draw in the middle for both gives 0.75 s and 1.25 s, a cycle of
    // 2 s.
    const float wait = static_cast<float>(Random::next() / kMax * 0.5 + 0.5);
    const float slide = static_cast<float>(Random::next() / kMax * 0.5 + 1.0);
    // The first spawn lasts as long as the slide, the longer of its two parts. The zero-length one
    // then shrinks the drop and lifts it by the same 20, so it does not creep downwards from cycle
    // to cycle.
    drop->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(wait),
        Spawn::create(ScaleTo::create(0.5f, sx, sy), MoveBy::create(slide, Vec2(0, -20 * sy)),
                      nullptr),
        Spawn::create(ScaleTo::create(0, 0), MoveBy::create(0, Vec2(0, 20 * sy)), nullptr),
        nullptr)));
}

// A pointing hand parked far away, bobbing wherever it is put.
Sprite* bobbingHand(Node* parent) {
    Sprite* hand = createSprite(parent, "Indication_Hand.png", shape::kParked, 9);
    hand->setRotation(-45);
    const float sx = DesignFactors::x();
    // The moves are relative and cancel out, 10 right and 10 left, so the hand bobs beside its
    // given point and does not drift away.
    hand->runAction(RepeatForever::create(Sequence::create(
        MoveBy::create(0.5f, Vec2(10 * sx, 0)), MoveBy::create(0.5f, Vec2(-10 * sx, 0)), nullptr)));
    return hand;
}

}  // namespace

void CheckupView::addTopBar() {
    const float top = 950 + 2.5f * I5_Height;
    const auto add = [this, top](const char* file, float x) {
        Sprite* button = Sprite::create(file);
        button->setPosition(x, top);
        // The layer is scaled 0.8 later, and 1.26 brings the buttons back to about 1.
        button->setScale(1.26f);
        addChild(button, 5);
        return button;
    };
    levelButton = add("Setting_Level.png", 135);
    nextButton = add("Setting_Next.png", 958);
    prevButton = add("Setting_Prev.png", 259);
}

// Items share depth 0, so each one covers those before it: the face lies over the chair and the
// resting hand, the drops over the face.
void CheckupView::addRoom() {
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    background = createSprite(this, "CV_BG_Ipad.png", at(541.503601f, 391.991791f), 0);
    rightTable = createSprite(this, "CV_Table1.png", at(975, 16), 0);
    leftTable = createSprite(this, "CV_Table2.png", at(78, 60), 0);
    chair = createSprite(this, "CV_Chair.png", at(507, 328), 0);
    chairCharacter = createSprite(this, "CV_Chair_Character.png", at(589, 213), 0);
    restingHand = createSprite(this, "CV_char_hand.png", at(436, 246), 0);

    face = SkeletonAnimation::createWithJsonFile("face.json", "face.atlas", 1.0f);
    face->setPosition(466.626587f * sx - 6, 133.666138f * sy + 10);
    designScale(face);
    addChild(face, 0);
    face->setAnimation(1, "CV_Idle_EB", true);
    HideSlot(face, "Skrits");
    // The idle loop: the blink, then the plain idle, each for its length.
    face->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(GetAnimationDuration(face, "CV_Idle_EB")),
                         SetAnimationAction::create(face, "CV_Idle", true),
                         DelayTime::create(GetAnimationDuration(face, "CV_Idle")),
                         SetAnimationAction::create(face, "CV_Idle_EB", true), nullptr)));

    catHand = createSprite(this, "CV_Hand1.png", at(634, 437), 0);
    catHand->setVisible(false);
    for (int k = 1; k <= kDrops; ++k) {
        sweatDrop[k] = createSprite(this, "CV_Drops_Lightblue.png", at(kDropX[k], kDropY[k]), 0);
        sweatDrop[k]->setAnchorPoint(Vec2(0.5f, 1));
        // Zero from the start, because the drip begins with a wait of at least half a second in
        // which the drop would otherwise show. With the anchor at its top centre it then grows
        // downwards from its point.
        sweatDrop[k]->setScale(0);
        drip(sweatDrop[k]);
    }
}

void CheckupView::addCuff() {
    bpCuff = createSprite(this, "CV_Blood_Pressure_Tool_Move_Part1.png",
                          at(306.888947f, 380.760284f), 0);
    // Hides the bulb, the blink, the needle and the dial too, since children follow their parent's
    // visibility.
    bpCuff->setVisible(false);
    const Size size = bpCuff->getContentSize();
    bpBulb = child(bpCuff, "CV_Blood_Pressure_Tool_Move_Part2_1.png",
                   Vec2(size.width / 2, size.height / 2), 0);
    Animation* pump = Animation::create();
    for (int frame = 1; frame <= 3; ++frame) {
        pump->addSpriteFrameWithFile(
            getFormatedString("CV_Blood_Pressure_Tool_Move_Part2_%d.png", frame));
    }
    pump->setDelayPerUnit(0.3f);
    bpBulb->runAction(RepeatForever::create(Animate::create(pump)));
    bpBlink = child(bpCuff, "CV_Blood_Pressure_Tool_Move_Part1_2.png",
                    Vec2(size.width / 2 + 25, size.height / 2), 0);
    bpBlink->runAction(
        RepeatForever::create(Sequence::create(Show::create(), DelayTime::create(0.5f),
                                               Hide::create(), DelayTime::create(0.5f), nullptr)));
    bpNeedle = child(bpCuff, "CV_Blood_Pressure_Tool_Move_Part3.png", Vec2(45, 175), 0);
    bpDial = child(bpCuff, "CV_Blood_Pressure_Tool_Move_Part4.png", Vec2(45, 175), 0);

    gelBlob = createSprite(this, "CV_Ultra_Sound_Gel.png", at(565, 355), 0);
    designScale(gelBlob, 0.6f);
    gelBlob->setVisible(false);
}

void CheckupView::addMonitor() {
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    monitor = createSprite(this, "CV_Ultra_Sound_Monitor_Front.png",
                           Vec2(695.001465f * sx, 936 * sy + 2.6f * I5_Height), 0);
    monitor->setVisible(false);
    const Size size = monitor->getContentSize();
    const Vec2 middle(size.width / 2, size.height / 2);
    // Depth -1 puts the children behind the monitor's own picture, so its front frames them.
    monitorBack = child(monitor, "CV_Ultra_Sound_Monitor_Back.png",
                        isIphone5 ? Vec2(184.59f, 119.518f) : middle, -1);
    monitorBaby = child(monitor, "CV_Ultra_Sound_Monitor_Baby.png",
                        isIphone5 ? Vec2(186.087f, 113.894f) : middle, -1);
    monitorBaby->setOpacity(20);
    monitorProbe = child(monitor, "CV_Ultra_Sound_Tools_Move.png", Vec2(140.819f, -340.928f), -1);
}

void CheckupView::addHeartBoard() {
    heartBoard = createSprite(this, "CV_HeartBit_Up.png", at(-323, 793.831787f), 0);
    heartBoard->setVisible(false);
    const Size size = heartBoard->getContentSize();
    const Vec2 middle(size.width / 2, size.height / 2);
    heartStethoscope =
        child(heartBoard, "CV_HeartBit_StethoScope.png", middle + Vec2(-440, -70), -1);
    heartBoardDown = child(heartBoard, "CV_HeartBit_Down.png", middle, -1);
    heartButton = child(heartBoard, "CV_Inner_StageButton.png", middle + Vec2(-50, 30), -1);
    heartButton->setScale(0.3f);
    heartLine = ProgressTimer::create(Sprite::create("CV_HeartBit_line.png"));
    heartLine->setType(ProgressTimer::Type::BAR);
    // Midpoint x 0 with a change rate in x alone makes the line fill from left to right.
    heartLine->setMidpoint(Vec2(0, 0.5f));
    heartLine->setBarChangeRate(Vec2(1, 0));
    heartLine->setPercentage(0);
    heartLine->setPosition(middle);
    heartBoard->addChild(heartLine, -1);
    // The zero-length step sets the line back to empty, then it fills for 3 s.
    heartLine->runAction(RepeatForever::create(Sequence::create(
        ProgressFromTo::create(0, 100, 0), ProgressFromTo::create(3, 0, 100), nullptr)));

    breathingParticle = ParticleSystemQuad::create("Prtcl_Breathing.plist");
    // Loading can fail and leave null. A created system emits at once, so it is stopped until
    // needed.
    if (breathingParticle) {
        breathingParticle->setPosition(at(430, 555));
        breathingParticle->setScale(DesignFactors::mean());
        addChild(breathingParticle, 0);
        breathingParticle->stopSystem();
    }
}

void CheckupView::addPanels() {
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    const float i5 = static_cast<float>(I5_Height);
    toolPanelBack = createSprite(this, "CV_Tool_Panel.png",
                                 Vec2(547.743347f * sx, -37.30304f * sy - 3 * i5), 10);
    // Index 0 is empty to match Tool. The first six homes move with I5_Height, those of the mask
    // and the tissues do not. With both factors at 1 and I5_Height at 0 the towel's home is (532,
    // 60).
    const Vec2 homes[] = {{},
                          {512 * sx + 20, 60 * sy - 2.6f * i5},
                          {120 * sx + 20, 98 * sy - 2.6f * i5},
                          {268 * sx + 20, 90 * sy - 2.6f * i5},
                          {455 * sx + 20, 75 * sy - 2.6f * i5},
                          {645 * sx + 20, 70 * sy - 2.6f * i5},
                          {850 * sx + 20, 55 * sy - 2.6f * i5},
                          {63 * sx + 20, 233 * sy},
                          {921 * sx + 20, 230 * sy}};
    for (int n = 1; n <= kTools; ++n) {
        toolHome[n] = homes[n];
    }
    // The mask is left out because the two oxygen parts have to be added before it at the same
    // depth to lie under it.
    for (int n = kTowel; n <= kStethoscope; ++n) {
        toolPanel[n] = createSprite(this, kPictures[n].panel, toolHome[n], 10);
    }
    oxygenPanel2 =
        createSprite(this, "CV_Oxygen_Tools2_Panel.png", Vec2(100 * sx + 20, 268 * sy), 10);
    oxygenPanel1 =
        createSprite(this, "CV_Oxygen_tools 1_Panel.png", Vec2(138 * sx + 20, 283 * sy), 10);
    toolPanel[kOxygenMask] =
        createSprite(this, kPictures[kOxygenMask].panel, toolHome[kOxygenMask], 10);
    toolPanel[kTissues] = createSprite(this, kPictures[kTissues].panel, toolHome[kTissues], 10);
    // With scale 0 the panel is invisible and its bounding box has no area.
    toolPanel[kTissues]->setScale(0);
    // Only the towel and the oxygen mask have a size at the start.
    for (int n = kMedicine; n <= kStethoscope; ++n) {
        toolPanel[n]->setScale(0);
    }
    for (int n = 1; n <= kTools; ++n) {
        toolSprite[n] = createSprite(this, kPictures[n].tool, shape::kParked, 10);
    }
    toolTip = createSprite(this, "Indication_Hand.png", shape::kParked, 1000);
    designScale(toolTip, 0.1f);
    toolTip->setVisible(false);
    pointHand = bobbingHand(this);
    pointHand2 = bobbingHand(this);
}

void CheckupView::addKittenPopup() {
    const float sm = DesignFactors::mean();
    // Gives null when the file does not load, so birthParticle1 and birthParticle2 may be null.
    const auto burst = [this, sm](const char* file, Vec2 position) {
        ParticleSystemQuad* particles = ParticleSystemQuad::create(file);
        if (particles) {
            particles->setPosition(position);
            particles->setScale(sm);
            addChild(particles, 1000);
            particles->stopSystem();
        }
        return particles;
    };
    birthParticle1 = burst("Baby_Birth_Particle.plist", at(512, 800));
    birthParticle2 = burst("Baby_Birth2_Particle.plist", at(512, 384));

    babyPopup = Layer::create();
    babyPopup->setPosition(0, 0);
    babyPopup->setScale(0);
    addChild(babyPopup, 10000);
    babyPopupShade = child(babyPopup, "PopUp_Bg.png", at(512, 384), 0);
    babyPopupShade->setOpacity(150);
    designScale(babyPopupShade, 2);
    // Replaces the width alone, 1.3 instead of 2; the height keeps twice its design factor.
    if (isIphone5) {
        babyPopupShade->setScaleX(1.3f * DesignFactors::x());
    }
    babyPopupFrame = child(babyPopup, "CV_Baby_Popup.png", at(512, 384), 0);
    designScale(babyPopupFrame);
    babyPicture = child(babyPopup, getFormatedString("CV_Baby%d.png", babyIndex), at(512, 325), 0);
    designScale(babyPicture);
    congratulationLabel = child(babyPopup, "CV_Congratulation!.png", at(500, 650), 0);
    designScale(congratulationLabel);
    girlLabel = child(babyPopup, "CV_Its_A_Girl.png", at(700, 150), 100);
    designScale(girlLabel);
}

void CheckupView::applyLayerTransform() {
    setPositionY(100);
    setPositionX(-128);
    setScale(0.8f);
    // setScale replaces the scale set before. 0.8 times 1.26 is 1.008, so the background and the
    // tool bar look about as they would at scale 1 on an unscaled layer.
    background->setScale(1.26f);
    toolPanelBack->setScale(1.26f);
    if (isIphone5) {
        // Here 0.64 times 1.57 is about 1.005 and 0.64 times 1.6 is 1.024, so both again keep
        // about their full height.
        setScaleY(0.64f);
        background->setScaleY(1.57f);
        toolPanelBack->setScaleY(1.6f);
    }
}
