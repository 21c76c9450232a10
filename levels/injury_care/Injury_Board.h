#pragma once

#include <array>

#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItemImage;
class Ref;
class Scene;
class Sprite;
}  // namespace engine
class ParticleSetup;

// A pulsing board button that opens a popup with the picture of the current sub-level and
// ticks, one tool every 0.2 s, the tools whose finish flags are set. No scene of the game hosts
// it; it runs on its own.
class Injury_Board : public engine::Layer {
public:
    static constexpr int kBoards = 9;
    static constexpr int kTicks = 16;
    static constexpr int kHostTag = 1001;

    static Injury_Board* create();
    static engine::Scene* scene();
    bool init() override;

    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);
    virtual void xtDoubleTapGesture(const engine::Vec2& point);

    void Popup_Btn_Action(engine::Ref* sender);
    void Popup_Close_Action(engine::Ref* sender);
    void Popup_action(engine::Ref* sender);
    void InjuryBoard_Update(float dt = 0);
    void TickSFX();
    void Redirect_to_Level_Screen(float dt = 0);
    void View_Completed();
    void Board_Tool_Complete_Action();

    bool isPopupOpen() const { return popupOpen; }
    engine::Sprite* tick(int tool) const { return toolTick[tool]; }
    engine::Sprite* board(int sublevel) const { return sublevelBoard[sublevel]; }
    engine::MenuItemImage* button() const { return progressButton; }
    engine::MenuItemImage* closeButton() const { return popupClose; }
    engine::Layer* popup() const { return popupLayer; }
    // The finish flags and the tool count of a sub-level; null and 0 where it lists none.
    static const bool* finishFlags(int sublevel, int& tools);

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Injury_Board() = default;

private:
    void placeTicks();
    void showHost(bool shown);
    void openPopup();
    void closePopup(bool showButton);

    bool popupOpen = false;
    // Sized for the indices used, 1..9 and 1..16.
    std::array<engine::Sprite*, kBoards + 1> sublevelBoard{};
    std::array<engine::Sprite*, kTicks + 1> toolTick{};
    engine::MenuItemImage* progressButton = nullptr;
    engine::Menu* progressButtonMenu = nullptr;
    engine::MenuItemImage* popupBackdrop = nullptr;
    engine::Menu* popupBackdropMenu = nullptr;
    engine::MenuItemImage* popupClose = nullptr;
    engine::Menu* popupCloseMenu = nullptr;
    bool viewCompleted = false;
    int nextTick = 1;
    engine::Layer* popupLayer = nullptr;
    ParticleSetup* particleLayer = nullptr;
    engine::Vec2 lastTouch;
};

// The sub-levels' own finish flags; nothing in the game sets them.
extern bool Face_Finish_Tool[10];
extern bool Lip_Finish_Tool[10];
extern bool Nose_Finish_Tool[15];
extern bool eyebrow_Finish_Tool[10];
extern bool but_Finish_Tool[15];
