#pragma once

#include <array>
#include <memory>

#include "app/ShellLayer.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {
class Label;
class Layer;
class Menu;
class MenuItemImage;
class ParticleSystemQuad;
class Ref;
class Scene;
class Sprite;
}  // namespace engine
class CastDecoratingBoard;
class CheckListBoard;
class HintAnimation;
class MenuPanel;
class ParticleSetup;
class welldone;

// Level 7's second scene: the foot zoomed on the treated injury. Cream from the tube, spread
// with a cotton pad; the plaster cast onto the broken nail; a tap on the cast opens the
// decorating board, whose knife and confirm end the level. A helping hand at the bottom edge
// starts a balloon bonus that ends the level too.
class Playarea2 : public ShellLayer {
public:
    static constexpr int kBonusSeconds = 20;

    static Playarea2* create();
    static engine::Scene* scene();
    ~Playarea2() override;
    bool init() override;
    void onExit() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    void method_one(engine::Ref* sender);
    void method_paint_menu(engine::Ref* sender);
    void Hide_Setting();
    void Show_Setting();
    void Tap_Sound();
    void Item_selecton(engine::Ref* sender);
    void display_hint();
    void hide_object(float dt = 0);
    void get_beck_button(float dt = 0);
    void fly_bbl(float dt = 0);
    void zoom_out_method(float dt = 0);
    void Go_Home();
    // A finish burst with the board button's bounce; nothing in the scene calls it.
    void particle_method();

    // What the tests read.
    engine::Layer* leg() const { return legLayer; }
    CastDecoratingBoard* castBoard() const { return board.get(); }
    CheckListBoard* checkList() const { return checkBoard.get(); }
    engine::MenuItemImage* creamButton() const { return creamItem; }
    engine::MenuItemImage* castButton() const { return castItem; }
    engine::Sprite* helpingHand() const { return giveMeHand; }
    int balloonsOf(int colour) const { return balloonCount[colour]; }
    int colourAsked() const { return askedColour; }
    welldone* popup() const { return welldoneObj4; }
    bool isCheckBoardOpen() const { return checkBoardOpen; }

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    Playarea2();

private:
    void buildCase();
    bool pressTopBar();
    void leaveBy(engine::Sprite* pressed);
    void squeezeOrTakeCotton();
    void hitBalloons();
    void startBonus();
    void endBonus();
    void moveTube(const engine::Vec2& legPoint);
    bool moveCotton();
    void moveCast(const engine::Vec2& legPoint);
    // The completion popup, added once whichever way the level ends.
    void endLevel(int z);

    engine::Size winSize;
    engine::Layer* legLayer = nullptr;
    engine::Sprite* bgSprite = nullptr;
    engine::Sprite* legSprite = nullptr;
    std::array<engine::Sprite*, 6> nailSprite{};
    std::array<engine::Sprite*, 6> brokenNailSprite{};
    std::array<engine::Sprite*, 6> injurySprite{};
    std::array<engine::Sprite*, 6> clotRingSprite{};
    int boardsBuilt = 0;
    std::unique_ptr<CastDecoratingBoard> board;
    std::unique_ptr<CheckListBoard> checkBoard;
    int castDragState = 0;
    engine::Sprite* giveMeHand = nullptr;
    int balloonX = 0;
    std::array<int, 5> balloonCount{};
    int lastBalloonColour = 0;
    int askedColour = 0;
    engine::Label* balloonLabel = nullptr;
    int creamTubeState = 0;
    int cottonState = 0;
    engine::Sprite* creamTube = nullptr;
    engine::Sprite* creamIndicator = nullptr;
    engine::Sprite* creamBlob = nullptr;
    engine::Sprite* cotton = nullptr;
    engine::MenuItemImage* creamItem = nullptr;
    engine::MenuItemImage* castItem = nullptr;
    MenuPanel* toolMenu = nullptr;
    engine::Sprite* hintCard = nullptr;
    int hintNumber = 1;
    engine::MenuItemImage* cameraItem = nullptr;
    engine::Menu* cameraMenu = nullptr;
    engine::MenuItemImage* levelItem = nullptr;
    engine::Menu* levelMenu = nullptr;
    engine::Sprite* toolPanel = nullptr;
    bool checkBoardOpen = false;
    engine::ParticleSystemQuad* starParticle = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    ParticleSetup* nailSurObj = nullptr;
    HintAnimation* ns2_hintObj = nullptr;
    welldone* welldoneObj4 = nullptr;
    bool leaving = false;
};
