/*
 * Builds the face scene with its tray, lamp, targets and pencil line, and later cross-fades to the
 * eye close-up. scene() wraps the layer, and init() sets it up in an order that matters: the hint
 * layer comes before the tools that use it, and the listeners come last. Positions are given in
 * design coordinates through shape::design, and the tray is then lowered by 2.5 times I5_Height.
 */
#include "levels/eyelid/phase1Eyeview1.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionCrossFade.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/eyelid/Main_Character.h"
#include "levels/eyelid/phase1Eye_view2.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

phase1Eyeview1* phase1Eyeview1::create() {
    return createAutoreleased<phase1Eyeview1>();
}

// If the layer cannot be created, the caller still gets a scene, but an empty one.
Scene* phase1Eyeview1::scene() {
    Scene* scene = Scene::create();
    if (phase1Eyeview1* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

bool phase1Eyeview1::init() {
    if (!initEyeScene("lunderfell : phase1Eyeview1")) {
        return false;
    }
    addTopBar();
    Character_Layer = Main_Character::create();
    if (Character_Layer) {
        Character_Layer->setPosition(Vec2::ZERO);
        addChild(Character_Layer, 1);
        // The face layer gets the top bar test as a callback. The touch is converted into this
        // layer's space, not the face's, before the bar is tested.
        Character_Layer->setTopBar(
            [this](Touch* touch) { return pressTopBar(shape::touchInNode(this, touch)); });
    }
    // Must exist before buildTools, which gives the tissue box its scaling effect through it.
    Hint_Layer = HintAnimation::create();
    addChild(Hint_Layer, 100);
    Particle_Layer = ParticleSetup::create();
    addChild(Particle_Layer, 1000);
    shape::setWholeDispatch(true);

    buildTools();
    popIn(Tissue_Box, 0.1f);
    popIn(Syringe_Icon, 0.3f);
    popIn(Pencil_Icon, 0.5f);
    popIn(Towel_Icon, 0.7f);
    buildStepNodes();

    runAction(
        Sequence::create(SoundAction::create("LET'S BEGIN THE SURGERY.mp3", 1.85f, 0), nullptr));
    CreateHint();
    squeezeForTallLayout();
    // Last, so that touches reach the layer only when the nodes they work on have been built.
    addListeners();
    return true;
}

void phase1Eyeview1::buildTools() {
    const float h = 2.5f * I5_Height;
    Background = addSprite("backgrounds.png", shape::design(384, 512), 0);
    Tool_Panel = addSprite("phase2_panel.png", shape::design(389, 140) - Vec2(5, h), 2);
    Tissue_Box = addSprite("p1tissueBox.png", shape::design(138, 272) - Vec2(0, h), 2);
    Hint_Layer->setScalingEffect(Tissue_Box);
    Syringe_Icon = addSprite("p1syringe.png", shape::design(318, 230) - Vec2(0, h), 2);
    Pencil_Icon = addSprite("p1pencil_icon.png", pencilHome(), 2);
    Towel_Icon = addSprite("p1towel_icon.png", towelHome(), 2);
    // The tissue box keeps full opacity as the first tool; the other three start dimmed.
    for (Sprite* dimmed : {Syringe_Icon, Pencil_Icon, Towel_Icon}) {
        dimmed->setOpacity(150);
    }
}

void phase1Eyeview1::buildStepNodes() {
    const float h = 2.5f * I5_Height;
    Eye_Target = addSprite("hidden.png", shape::design(495, 631), 12000);
    Eye_Target->setVisible(false);
    Pencil_Start_Target = addSprite("hidden.png", shape::design(438, 634), 20);
    Pencil_Start_Target->setVisible(false);
    // The tools shown in the hand start at the parked position, away from the tray icons that
    // stand for them.
    Tissue_Big = addSprite("p1tissueBig.png", shape::kParked, 2);
    Syringe_Big = addSprite("p1syringe_3.png", shape::kParked, 20);
    Syringe_Big->setRotation(-120);
    Towel_Face = addSprite("towel_face.png", shape::design(354, 651) + Vec2(10, 0), 1);
    Towel_Face->setVisible(false);
    Light_Lamp = addSprite("p1light_off.png", shape::design(743, 652), 3);
    Light_Lamp->setOpacity(255);
    // Lies at the same depth as the unlit lamp but is added after it, so raising its opacity from
    // 0 lights the lamp.
    Light_Glow = addSprite("p1light_on.png", shape::design(743, 667), 3);
    Light_Glow->setOpacity(0);

    Pencil_Line = ProgressTimer::create(Sprite::create(getFormatedString("p1_line_%d.png", 3)));
    // A bar with its midpoint at the left and change along x only is uncovered from left to right;
    // at 0 percent nothing of it shows.
    Pencil_Line->setType(ProgressTimer::Type::BAR);
    Pencil_Line->setMidpoint(Vec2(0, 0));
    Pencil_Line->setBarChangeRate(Vec2(1, 0));
    Pencil_Line->setPercentage(0);
    Pencil_Line->setOpacity(255);
    Pencil_Line->setPosition(shape::design(518, 655));
    Pencil_Line->setScale(0.9f * DesignFactors::x(), 0.9f * DesignFactors::y());
    addChild(Pencil_Line, 10);

    // Lowered by the same h as the tissue box, so the pointer keeps its distance from the first
    // tool on tall screens.
    Hand_Hint = addSprite("Indication_Hand.png", shape::design(128, 60) + Vec2(0, 350 - h), 200);
    Hand_Hint->setRotation(220);
    bob(Hand_Hint);
}

// The pictures move up by twice I5_Height, while the tray moves down.
void phase1Eyeview1::CreateHint() {
    CreateHintPictures("phase1_view1_hint%d.png", 4,
                       shape::design(513, 954) + Vec2(0, -15 + 2.0f * I5_Height), 0.8f);
}

// Unscaled 55 on top of the scaled 460: the pencil's place at the start of the line.
float phase1Eyeview1::pencilStartX() {
    return 460 * DesignFactors::x() + 55;
}

// Computed on each call, so building the tray and putting the pencil back give the same place.
Vec2 phase1Eyeview1::pencilHome() {
    return shape::design(445, 229) - Vec2(0, 2.5f * I5_Height);
}

Vec2 phase1Eyeview1::towelHome() {
    return shape::design(642, 229) - Vec2(0, 2.5f * I5_Height);
}

// Replaces this scene instead of stacking on it, so there is no way back to it from the close-up.
void phase1Eyeview1::zoom_level(float) {
    Director::getInstance()->replaceScene(
        TransitionCrossFade::create(0.5f, phase1Eye_view2::scene()));
}

// The flags are written in a fixed order, so their position in the text tells which is which; a
// new one in the middle shifts those after it. The pencil's x has six decimals, as in 515.000000.
std::string phase1Eyeview1::stepState() const {
    return EyeSceneLayer::stepState() + ", flags " +
           flagText({Tissue_Selected, Syringe_Selected, Pencil_Selected, Towel_Selected,
                     Syringe_On_Eye, Towel_Placed, Light_Selected, Pencil_Taken, Light_Enabled,
                     Pencil_Active, Towel_Finished, Pencil_Finished}) +
           ", said " + flagText({Said_Clean, Said_Painful, Said_Mark, Said_Cloth, Said_Light}) +
           ", pencil reached " + std::to_string(Pencil_Last_Point.x);
}
