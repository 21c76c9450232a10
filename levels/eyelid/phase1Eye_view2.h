#pragma once

#include "levels/eyelid/EyeSceneLayer.h"

namespace engine {
class ParticleSystemQuad;
class ProgressTimer;
class Scene;
}  // namespace engine
class welldone;

// Level 9's second scene: the patient's eye close up under the cloth, the marked line on the
// lid. The player cleans the line with antiseptic cotton, runs a laser along it, spreads
// ointment, trims the old eyelash and puts a new one on; the completion popup ends the level.
class phase1Eye_view2 : public EyeSceneLayer {
public:
    static phase1Eye_view2* create();
    static engine::Scene* scene();
    bool init() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    void CreateHint();
    void scissor_animation();
    void viewPanelScissor(float dt = 0);
    void stopSound(float dt = 0);
    void game_complete(float dt = 0);

    // Open to tests.
    engine::Sprite* cotton() const { return Cotton_Icon; }
    engine::Sprite* laserIcon() const { return Laser_Icon; }
    engine::Sprite* cream() const { return Cream_Icon; }
    engine::Sprite* scissorsIcon() const { return Scissors_Icon; }
    engine::Sprite* lashBox() const { return Lash_Box; }
    engine::Sprite* cottonLine() const { return Cotton_Line; }
    engine::ProgressTimer* laserLine() const { return Laser_Line; }
    engine::ProgressTimer* creamLine() const { return Cream_Line; }
    welldone* popup() const { return Complete_Popup; }
    std::string stepState() const override;

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    phase1Eye_view2() = default;

private:
    void buildTray();
    void buildStepNodes();
    engine::ProgressTimer* addLine(const char* file, const engine::Vec2& position);

    // The common part of every pick: pointer hidden, tap, the tool's line once, its hint picture.
    void pickCommon(bool& selected, bool& said, const char* voice, int hintIndex);
    void moveCotton();
    void moveLaser();
    void moveCream();
    void moveScissors();
    void moveLash();
    void endTouch();
    void addPopup();

    engine::Vec2 Laser_Last_Point;
    engine::Vec2 Cream_Last_Point;
    engine::Sprite* Cotton_Icon = nullptr;
    engine::Sprite* Laser_Icon = nullptr;
    engine::Sprite* Cream_Icon = nullptr;
    engine::Sprite* Scissors_Icon = nullptr;
    engine::Sprite* Lash_Box = nullptr;
    engine::Sprite* Lash_Old = nullptr;
    engine::Sprite* Big_Line = nullptr;
    engine::Sprite* Empty_Icon = nullptr;
    engine::Sprite* Lash_New = nullptr;
    engine::Sprite* Scissors_Big = nullptr;
    engine::Sprite* Laser_Big = nullptr;
    engine::Sprite* Cotton_Line = nullptr;
    engine::Sprite* Laser_Light = nullptr;
    engine::Sprite* Hidden_Marker = nullptr;
    bool Cotton_Selected = false;
    bool Laser_Selected = false;
    bool Cream_Selected = false;
    bool Scissors_Selected = false;
    bool Lash_Selected = false;
    bool Scissors_Used = false;
    bool Laser_Started = false;
    bool Cream_Started = false;
    bool Cream_Applied = false;
    engine::Sprite* Cotton_Big = nullptr;
    engine::Sprite* Cotton_Small = nullptr;
    engine::ProgressTimer* Laser_Line = nullptr;
    engine::ProgressTimer* Cream_Line = nullptr;
    engine::ParticleSystemQuad* Scissors_Anim = nullptr;
    // Each line said at most once per visit.
    bool Said_Antiseptic = false;
    bool Said_Laser = false;
    bool Said_Cream = false;
    bool Said_Cut = false;
    bool Said_Mascara = false;
    bool Said_Beautiful = false;
    welldone* Complete_Popup = nullptr;
};
