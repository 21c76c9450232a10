/*
 * Builds the second eyelid treatment view on top of EyeSceneLayer: the tool tray, the hidden
 * working copies of the tools, the lines they reveal and the hint pictures. Its init sets the
 * order, since later parts use earlier ones: the offset from initEyeScene places the tray, the
 * tray needs Hint_Layer, and the pop-ins and the squeeze need the tray. Opacity marks which tray
 * tools can be used, and stepState reports the progress flags as text.
 */
#include "levels/eyelid/phase1Eye_view2.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;

phase1Eye_view2* phase1Eye_view2::create() {
    return createAutoreleased<phase1Eye_view2>();
}

Scene* phase1Eye_view2::scene() {
    Scene* scene = Scene::create();
    // When the layer cannot be made, the scene comes back empty instead of taking a null child.
    if (phase1Eye_view2* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

bool phase1Eye_view2::init() {
    if (!initEyeScene("lunderfell : phase1Eyeview2")) {
        return false;
    }
    // Made before buildTray, which passes the cotton to it at once. Its z of 500 puts it over the
    // hint pictures at 400, and the particles at 1000 go over both.
    Hint_Layer = HintAnimation::create();
    addChild(Hint_Layer, 500);
    Particle_Layer = ParticleSetup::create();
    addChild(Particle_Layer, 1000);
    addTopBar();
    buildTray();
    // The two arrays are read in step, so entry i of one belongs to entry i of the other and both
    // need six. The tools appear 0.2 s apart from left to right, with the last two together at 0.9
    // s.
    const float delays[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 0.9f};
    Sprite* tools[] = {Cotton_Icon, Laser_Icon, Cream_Icon, Scissors_Icon, Lash_Box, Empty_Icon};
    for (int i = 0; i < 6; ++i) {
        popIn(tools[i], delays[i]);
    }
    buildStepNodes();
    // Has to follow buildTray, which creates the Background it stretches.
    squeezeForTallLayout();
    CreateHint();
    addListeners();
    return true;
}

void phase1Eye_view2::buildTray() {
    // In the tall layout I5_Height is 44, so the tray is lowered by 2.5 * 44 = 110. The lashes and
    // the line on the face do not take this shift.
    const float h = 2.5f * I5_Height;
    Background = addSprite("towel_face_ipad.png", shape::design(384, 512), 0);
    Tool_Panel = addSprite("phase2_panel.png", shape::design(389, 140) - Vec2(5, h), 0);
    Cotton_Icon = addSprite("p1cotton.png", shape::design(98, 254) - Vec2(0, h), 0);
    Hint_Layer->setScalingEffect(Cotton_Icon);
    Laser_Icon = addSprite("laser_icon.png", shape::design(213, 51) - Vec2(0, h), 0);
    Cream_Icon = addSprite("p1ointment.png", shape::design(368, 236) - Vec2(0, h), 0);
    Scissors_Icon = addSprite("scissors_icon.png", shape::design(513, 226) - Vec2(0, h), 0);
    Lash_Box = addSprite("eye-lash-box.png", shape::design(655, 239) - Vec2(0, h), 0);
    Lash_Old = addSprite("eyelash1.png", shape::design(414, 609), 0);
    Big_Line = addSprite("p1_big_line.png", shape::design(357, 619), 0);
    Empty_Icon = addSprite("", shape::design(640, 100) - Vec2(0, h), 0);
    // At opacity 150 these fail pickable(), which wants 255, so the cotton is the only tool that
    // can be taken at the start.
    for (Sprite* dimmed : {Laser_Icon, Cream_Icon, Scissors_Icon, Lash_Box, Empty_Icon}) {
        dimmed->setOpacity(150);
    }
}

ProgressTimer* phase1Eye_view2::addLine(const char* file, const Vec2& position) {
    ProgressTimer* line = ProgressTimer::create(Sprite::create(file));
    line->setType(ProgressTimer::Type::BAR);
    // The midpoint at the left and a change rate in x alone make the bar uncover from left to
    // right at full height. At 0 percent nothing shows; at 50 the left half does.
    line->setMidpoint(Vec2(0, 0));
    line->setBarChangeRate(Vec2(1, 0));
    line->setPercentage(0);
    line->setOpacity(255);
    line->setPosition(position);
    line->setScale(DesignFactors::x(), DesignFactors::y());
    addChild(line, 0);
    return line;
}

void phase1Eye_view2::buildStepNodes() {
    const float h = 2.5f * I5_Height;
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    Lash_New = addSprite("eyelash2.png", shape::design(675, -175), 0);
    Lash_New->setVisible(false);
    Laser_Big = addSprite("laser.png", shape::kParked, 20);
    // The position then names a point high on the laser, at 0.8 of its height, rather than its
    // middle.
    Laser_Big->setAnchorPoint(Vec2(0.5f, 0.8f));
    Laser_Light = Sprite::create("Phase2_laserlight2.png");
    Laser_Light->setPosition(-15, 700);
    Laser_Light->setRotation(10);
    // As a child, the light moves, scales and hides together with the laser, and its position is
    // in the laser's own space.
    Laser_Big->addChild(Laser_Light, 0);
    // Kept at its natural size and fully transparent, far behind everything, so it can serve as a
    // position without being seen.
    Hidden_Marker = addSprite("hidden.png", Vec2(-15, 935), -10000, false);
    Hidden_Marker->setOpacity(0);
    Cotton_Big = addSprite("p1cotton.png", shape::design(139, 594), 0);
    Cotton_Big->setScale(0.5f * fx, 0.5f * fy);
    Cotton_Big->setVisible(false);
    Cotton_Small = addSprite("p1cotton.png", shape::design(497, 558), 0);
    Cotton_Small->setScale(0.4f * fx, 0.4f * fy);
    Cotton_Small->setVisible(false);
    Scissors_Big = addSprite("scissors_00.png", shape::design(490, 119), 0);
    Scissors_Big->setVisible(false);
    // Anchored at the middle of its right edge, so that edge is what the position places.
    Scissors_Big->setAnchorPoint(Vec2(1, 0.5f));
    Cotton_Line = addSprite("p1_cotton_line.png", shape::design(355, 614), 0);
    Cotton_Line->setOpacity(0);
    Laser_Line = addLine("laser_injuries.png", shape::design(353, 615));
    Cream_Line = addLine("p1_ointment_line.png", shape::design(356, 627));
    // The offset is added after design(). In the tall layout its y part is 300 - 110 = 190, so the
    // hand drops with the tray.
    Hand_Hint = addSprite("Indication_Hand.png", shape::design(20, 100) + Vec2(90, 300 - h), 300);
    Hand_Hint->setRotation(220);
    bob(Hand_Hint);
}

void phase1Eye_view2::CreateHint() {
    CreateHintPictures("phase1_view2_hint%d.png", 5, shape::design(695, 850), 1.0f);
}

std::string phase1Eye_view2::stepState() const {
    // The digits follow the order of the lists: 100000000 would mean that Cotton_Selected alone is
    // set. A new flag put in the middle shifts the meaning of those after it.
    return EyeSceneLayer::stepState() + ", flags " +
           flagText({Cotton_Selected, Laser_Selected, Cream_Selected, Scissors_Selected,
                     Lash_Selected, Scissors_Used, Laser_Started, Cream_Started, Cream_Applied}) +
           ", said " +
           flagText(
               {Said_Antiseptic, Said_Laser, Said_Cream, Said_Cut, Said_Mascara, Said_Beautiful}) +
           ", laser reached " + std::to_string(Laser_Last_Point.x) + ", cream reached " +
           std::to_string(Cream_Last_Point.x);
}
