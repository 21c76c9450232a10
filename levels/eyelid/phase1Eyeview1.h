#pragma once

#include "levels/eyelid/EyeSceneLayer.h"

namespace engine {
class ProgressTimer;
class Scene;
}  // namespace engine
class Main_Character;

// Level 9's first scene: the patient's face above a tray of four tools and a lamp. The player
// wipes the eye with a tissue while the cat sleeps, gives an injection, draws a line along the
// lid with the pencil, lays a cloth on the face and drags the lamp onto the eye, which opens the
// eyelash scene.
class phase1Eyeview1 : public EyeSceneLayer {
public:
    static phase1Eyeview1* create();
    static engine::Scene* scene();
    bool init() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    void CreateHint();
    void zoom_level(float dt = 0);
    void Tissue_use_over(float dt = 0);
    void syringe(float dt = 0);
    void syringe_use_over(float dt = 0);

    // Open to tests.
    Main_Character* face() const { return Character_Layer; }
    engine::Sprite* tissueBox() const { return Tissue_Box; }
    engine::Sprite* syringeIcon() const { return Syringe_Icon; }
    engine::Sprite* syringeInHand() const { return Syringe_Big; }
    engine::Sprite* pencil() const { return Pencil_Icon; }
    engine::Sprite* towel() const { return Towel_Icon; }
    engine::Sprite* lamp() const { return Light_Lamp; }
    engine::Sprite* tissueInHand() const { return Tissue_Big; }
    engine::ProgressTimer* pencilLine() const { return Pencil_Line; }
    bool towelPlaced() const { return Towel_Placed; }
    std::string stepState() const override;

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    phase1Eyeview1() = default;

private:
    void buildTools();
    void buildStepNodes();

    void pickTissue();
    void pickSyringe();
    void pickPencil();
    void pickTowel();
    void pickLamp();
    void moveTissue();
    void moveSyringe();
    void movePencil();
    void moveTowel();
    void moveLamp();
    void dropTissue();
    void dropSyringe();
    void dropPencil();
    void dropTowel();
    void dropLamp();
    void pointerReturns();
    // Where the pencil and the towel go back to on the tray.
    static engine::Vec2 pencilHome();
    static engine::Vec2 towelHome();
    static float pencilStartX();

    engine::Vec2 Pencil_Last_Point;
    Main_Character* Character_Layer = nullptr;
    engine::Sprite* Tissue_Box = nullptr;
    engine::Sprite* Syringe_Icon = nullptr;
    engine::Sprite* Pencil_Icon = nullptr;
    engine::Sprite* Towel_Icon = nullptr;
    engine::Sprite* Tissue_Big = nullptr;
    engine::Sprite* Eye_Target = nullptr;
    engine::Sprite* Syringe_Big = nullptr;
    engine::Sprite* Pencil_Start_Target = nullptr;
    engine::Sprite* Towel_Face = nullptr;
    engine::Sprite* Light_Glow = nullptr;
    bool Tissue_Selected = false;
    bool Syringe_Selected = false;
    bool Pencil_Selected = false;
    bool Towel_Selected = false;
    bool Syringe_On_Eye = false;
    bool Towel_Placed = false;
    bool Light_Selected = false;
    engine::Sprite* Light_Lamp = nullptr;
    engine::ProgressTimer* Pencil_Line = nullptr;
    bool Pencil_Taken = false;
    bool Light_Enabled = false;
    bool Pencil_Active = false;
    // Each line said at most once per visit.
    bool Said_Clean = false;
    bool Said_Painful = false;
    bool Said_Mark = false;
    bool Said_Cloth = false;
    bool Said_Light = false;
    bool Towel_Finished = false;
    bool Pencil_Finished = false;
};
