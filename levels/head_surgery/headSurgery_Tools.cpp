/*
 * Builds the sprites for the tools of seven panels, numbered 0 to 6, in four methods. Icons are
 * children of their panel and move with it, while the pictures for use are children of the layer
 * and start far to the side or unseen in place. Opacity 150 marks the icons that start dimmed.
 * Panels 1 to 6 are left 800 units down; panel 0 keeps its place. The panels must exist before
 * these methods run, and the bubble arrows before createCleaningTools.
 */
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/sprites/Sprite.h"
#include "levels/head_surgery/HeadSurgerySteps.h"
#include "levels/head_surgery/headSurgery.h"

using namespace engine;
using headsteps::D;

namespace {

// A panel icon or a tool picture at the design point with the design scale.
Sprite* addTool(Node* parent, const char* file, const Vec2& position, int z) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScale(DesignFactors::x(), DesignFactors::y());
    parent->addChild(sprite, z);
    return sprite;
}

Sprite* addTool(Node* parent, const char* file, const Vec2& position, int z, const Vec2& anchor) {
    // The anchor is a fraction of the picture's size and leaves the position alone: with (0.5, 1)
    // the position is the middle of the top edge and the picture hangs below it.
    Sprite* sprite = addTool(parent, file, position, z);
    sprite->setAnchorPoint(anchor);
    return sprite;
}

Sprite* addDimmed(Node* parent, const char* file, const Vec2& position, int z) {
    Sprite* sprite = addTool(parent, file, position, z);
    // About 59 % of full opacity (150 / 255). Dimmed icons with an anchor of their own get the
    // same value by hand, as this helper takes no anchor.
    sprite->setOpacity(150);
    return sprite;
}

// Icons of the tool table stand 3 x I5 lower than their design y.
Vec2 onTable(float x, float y) {
    // The shift comes after the scaling and is not scaled itself: with a y factor of 1 and an
    // I5_Height of 10, a design y of 216 would become 186.
    return Vec2(x * DesignFactors::x(), y * DesignFactors::y() - 3.0f * I5_Height);
}

void makeEraser(Sprite* brush) {
    // The sprite adds no colour and keeps (1 - its alpha) of what is already drawn: alpha 1 wipes
    // the target, alpha 0.25 leaves 75 % of it.
    brush->setBlendFunc(BlendFunc{BlendFunc::ZERO, BlendFunc::ONE_MINUS_SRC_ALPHA});
}

}  // namespace

void headSurgery::createPhaseZeroTools() {
    Node* panel = panels[0];
    syringePanelIcon = addTool(panel, "1_Syringe_panal.png", onTable(140, 216), 23);
    liquidBottlePanelIcon = addDimmed(panel, "liquidBottlePanal.png", onTable(368, 218), 23);
    cottonPanelIcon = addDimmed(panel, "cottonPluckerPanal.png", onTable(624, 250), 23);
    liquidBottleInHand = addTool(this, "liquidBottle.png", Vec2(5000, 500), 23, Vec2(0.5f, 1));
    liquidSpread = addTool(this, "liquid1.png", D(385, 543), 22);
    liquidSpread->setOpacity(0);
    pluckerInHand = addTool(this, "pluckerUse.png", Vec2(5000, 500), 23, Vec2(0.5f, 0));
    cottonBall = addTool(this, "cottonBall.png", Vec2(5000, 543), 22);
    // Replaces the design scale from addTool, so the ball is 0.6 of its file size on both axes
    // whatever the window.
    cottonBall->setScale(0.6f);
    cottonBall->setVisible(false);
    pluckerUpInHand = addTool(this, "pluckerUseUp.png", Vec2(5000, 500), 22, Vec2(0.5f, 0));
    pluckerUpInHand->setVisible(false);
}

void headSurgery::createCuttingTools() {
    const Vec2 pencilAnchor(0.8f, 0.4f);
    const Vec2 bladeAnchor(0.9f, 0.1f);
    // An x of 1.2 lies outside the picture: the position is a fifth of the width beyond its right
    // edge. Icon and held picture share the anchor, so a position means the same spot on both.
    const Vec2 grabberAnchor(1.2f, 0.5f);
    pencilPanelIcon = addTool(panels[1], "1_Pencil_panal.png", onTable(206, 181), 23, pencilAnchor);
    pencilCapIcon = addTool(panels[1], "1_Pencil_cap.png", onTable(187, 183), 23, pencilAnchor);
    pencilInHand = addTool(this, "1_Pencil_panal_use.png", shape::kParked, 24, pencilAnchor);
    penTip = addTool(this, "dumyIntesect2.png", shape::kParked, -1);
    // Undoes the design scale, so the tip's bounding box keeps its file size in any window;
    // bladeTip gets the same below.
    penTip->setScale(1);
    bladePanelIcon = addTool(panels[1], "1_head_Cutter.png", onTable(484, 168), 23, bladeAnchor);
    bladePanelIcon->setOpacity(150);
    bladeInHand = addTool(this, "1_head_CutterMove.png", shape::kParked, 25, bladeAnchor);
    bladeTip = addTool(this, "dumyIntesect.png", shape::kParked, -10);
    bladeTip->setScale(1);
    makeEraser(bladeTip);
    grabberPanelIcon =
        addTool(panels[1], "1_Grabber_Scissors_1Panal.png", onTable(736, 205), 23, grabberAnchor);
    grabberPanelIcon->setOpacity(150);
    grabberInHand = addTool(this, "1_Grabber_Scissors_1.png", shape::kParked, 25, grabberAnchor);
    // Carries the icons down with the panel: with a y factor of 1, the pencil's 181 ends at -619,
    // less the table shift.
    panels[1]->setPosition(0, -800);

    blade2PanelIcon = addTool(panels[2], "1_head_Cutter.png", onTable(284, 168), 23, bladeAnchor);
    blade2InHand = addTool(this, "1_head_CutterMove.png", shape::kParked, 25, bladeAnchor);
    grabber2PanelIcon =
        addTool(panels[2], "1_Grabber_Scissors_1Panal.png", onTable(692, 198), 23, grabberAnchor);
    grabber2PanelIcon->setOpacity(150);
    grabber2InHand = addTool(this, "1_Grabber_Scissors_1.png", shape::kParked, 25, grabberAnchor);
    panels[2]->setPosition(0, -800);

    laserPanelIcon = addTool(panels[3], "1_Laser_Panal.png", onTable(398, 214), 23);
    laserInHand = addTool(this, "1_Laser_Use.png", shape::kParked, 26, Vec2(0.4f, 0.8f));
    laserLight = addTool(this, "1_Laser_light.png", shape::kParked, 25);
    panels[3]->setPosition(0, -800);
}

void headSurgery::createCleaningTools() {
    Node* panel = panels[4];
    tweezersPanelIcon = addTool(panel, "1_Twizzers_panal.png", onTable(170, 196), 21);
    tweezersInHand = addTool(this, "1_Twizzers_use_1.png", Vec2(5000, 500), 25, Vec2(1, 0.2f));
    thornInTweezers = addTool(this, "1_Thrones_1.png", D(52, 116), 25);
    thornInTweezers->setVisible(false);
    // Same place, anchor and z as tweezersInHand, so one can stand in for the other at an equal
    // position.
    tweezersClosed = addTool(this, "1_Twizzers_use_3.png", Vec2(5000, 500), 25, Vec2(1, 0.2f));
    tweezersClosed->setVisible(false);
    injectionPanelIcon = addDimmed(panel, "1_injection_Move1.png", onTable(363, 185), 21);
    needleTip = addTool(this, "dumyIntesect2.png", Vec2(50000, 50), -100000);
    makeEraser(needleTip);
    injectionInHand = addTool(this, "1_injection_Move1.png", Vec2(5000, 500), 23, Vec2(0.8f, 0.3f));
    injectionPushed = addTool(this, "1_injection_Move5.png", Vec2(5000, 500), 23, Vec2(0.8f, 0.3f));
    budsPanelIcon = addDimmed(panel, "1_Bud_Buds.png", onTable(567, 260), 21);
    budBottlePanelIcon = addDimmed(panel, "1_Bud_Bottle.png", onTable(567, 240), 21);
    budCapPanelIcon = addDimmed(panel, "1_Bud_Cap.png", onTable(567, 220), 21);
    budInHand = addTool(this, "1_Bud_Use.png", Vec2(5000, 500), 26, Vec2(1, 0));
    panel->setPosition(0, -800);
    for (int l = 1; l <= kBubbles; ++l) {
        // Bubble l uses arrow 13 + l, so bubble 1 has arrows[14]; the array must reach 13 +
        // kBubbles.
        arrows[13 + l]->setPosition(bubbleArrow(l));
    }
}

void headSurgery::createClosingTools() {
    for (int k = 1; k <= kScrews; ++k) {
        // Screws count from 1 and stand 70 design units apart: x is 127 for the first and 267 for
        // the third.
        Sprite* icon =
            addDimmed(panels[5], "1_metal_Screw.png", onTable(127 + 70.0f * (k - 1), 198), 23);
        icon->setTag(10);
        icon->setScale(1.5f * DesignFactors::mean());
        screwPanelIcons[k] = icon;
        Sprite* inHead = addTool(this, "1_metal_Screw.png", shape::kParked, 21);
        inHead->setTag(10);
        inHead->setScale(1.5f * DesignFactors::mean());
        screwsInHead[k] = inHead;
    }
    // The driver has no second picture in the layer, so its coordinates are always relative to
    // panel 5.
    screwDriver = addDimmed(panels[5], "1_Screw_driver.png", onTable(559, 85), 22);
    screwDriver->setAnchorPoint(Vec2(0.5f, 0.8f));
    screwDriver->setTag(10);
    panels[5]->setPosition(0, -800);

    needlePanelIcon = addTool(panels[6], "Needel_panal.png", onTable(239, 182), 21);
    needlePanelIcon->setTag(20);
    needleInHand = addTool(this, "Needel_1Use.png", Vec2(5000, 500), 23);
    plasterPanelIcon = addDimmed(panels[6], "1_plaster_panal.png", onTable(591, 230), 21);
    plasterInHand = addTool(this, "1_plaster_panalMove.png", shape::kParked, 22);
    panels[6]->setPosition(0, -800);
}
