#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {
class Layer;
class Menu;
class MenuItemImage;
class Node;
class ParticleSystemQuad;
class Ref;
class RenderTexture;
class RepeatForever;
class Sprite;
}  // namespace engine
class MaskNode;
class MenuPanel;

// The drawing board of level 7's plaster cast: the cast in the middle, ten colour bottles that
// paint dots on it, an eraser, a scissor that turns the finger into a knife, and a confirm that
// dresses the cast on the leg with the picture, or ends the level once the knife has cut the old
// cast away. Both scenes of the level carry one; the first scene's never opens in play.
class CastDecoratingBoard {
public:
    static constexpr int kBottles = 10;

    // How the first scene's copy differs from the second scene's.
    struct Variant {
        const char* probeFile;
        float probeScale;
        bool castOnLegByFinger;  // placed by `select_finger` instead of `var_common`
        bool lockedButtons;      // the 2 s lock and the click sound
        bool popupBackdrop;
        bool checksConfirmHeight;
        float buttonsBuiltY;  // before the tall offset
        bool offsetByWidth;   // the tall offset is `I5_Width`, not `I5_Height`
        // The first scene's copy: the probe stamps itself, the knife has no sprite, sound or
        // burst, and the confirm keeps its picture in the texture cache instead of files.
        bool firstSceneCopy;
    };
    static const Variant& firstScene();
    static const Variant& secondScene();

    // The scene's nodes the board works with.
    struct Parts {
        engine::Node* scene = nullptr;
        engine::Layer* legLayer = nullptr;
        engine::Sprite* bgSprite = nullptr;
        engine::Menu* toolMenu = nullptr;
        engine::MenuItemImage* cameraItem = nullptr;
        engine::Sprite* creamBlob = nullptr;
        engine::Sprite* cotton = nullptr;
        engine::Menu* checkBoardButtonMenu = nullptr;
        std::array<engine::Sprite*, 6> nails{};
        std::array<engine::Sprite*, 6> clotRings{};
        // The level's end after a confirm of the cut cast.
        std::function<void()> onLevelEnd;
    };

    CastDecoratingBoard(const Variant& variant, Parts parts);

    void Create_Plaster_View_Init();
    void Create_Plaster_Veiw();
    void Show_Menu();
    void Hide_Menu();
    void PencilThumbAction(engine::Ref* item);
    void EraserAction();
    void ScissorAction();
    void RightAction();
    void maskedSpriteWithSprite(engine::Sprite* textureSprite, engine::Sprite* maskSprite,
                                float offsetX, float offsetY);
    void sound_effect_method();
    void ClearTexture();

    // The scene's touches: every touch began moves the probe and may open the board; moves
    // paint or cut; every touch end puts the knife down.
    void touchBegan(const engine::Vec2& touchPoint, const engine::Vec2& legPoint);
    void touchMoved(const engine::Vec2& touchPoint, const engine::Vec2& previousPoint);
    void touchEnded();

    bool isOpen() const { return castBoardOpen; }
    bool menuShown() const { return boardMenuShown; }
    bool cutOff() const { return castCutOff; }
    void clearCutOff() { castCutOff = false; }
    void disarmScissor();
    engine::Sprite* probe() const { return brushProbe; }
    void setCheckBoardButtonMenu(engine::Menu* menu) { parts_.checkBoardButtonMenu = menu; }
    engine::Sprite* castOnLegSprite() const { return castOnLeg; }
    engine::Sprite* castInHandSprite() const { return castInHand; }
    engine::Sprite* knife() const { return knifeSprite; }
    engine::Sprite* cast() const { return boardCast; }
    engine::RenderTexture* strokes() const { return strokeCanvas; }
    engine::MenuItemImage* bottle(int number) const { return colorBottleItem[number - 1]; }
    engine::MenuItemImage* eraser() const { return eraserItem; }
    engine::MenuItemImage* scissor() const { return scissorItem; }
    engine::MenuItemImage* confirm() const { return rightItem; }
    // The cast pictures of the running case.
    static std::string castPicture(int finger);

private:
    bool pressAccepted();
    void pulse(engine::MenuItemImage* item, bool stopFirst);
    void removeBoardView();
    void brushStep(const engine::Vec2& touchPoint, const engine::Vec2& previousPoint);
    void finishCut();
    void endLevel();
    void knifeStep();

    const Variant& variant_;
    Parts parts_;

    engine::Sprite* boardBg = nullptr;
    engine::Sprite* boardPopupBg = nullptr;
    bool boardMenuShown = false;
    engine::Sprite* boardCast = nullptr;
    engine::Sprite* maskShape = nullptr;
    engine::Sprite* maskSource = nullptr;
    MaskNode* Crop_Bg_Belt = nullptr;
    engine::RenderTexture* strokeCanvas = nullptr;
    std::array<engine::MenuItemImage*, kBottles> colorBottleItem{};
    std::array<MenuPanel*, kBottles> colorBottleMenu{};
    int nextBottleTag = 1000;
    engine::MenuItemImage* eraserItem = nullptr;
    MenuPanel* eraserMenu = nullptr;
    engine::MenuItemImage* scissorItem = nullptr;
    MenuPanel* scissorMenu = nullptr;
    engine::MenuItemImage* rightItem = nullptr;
    MenuPanel* rightMenu = nullptr;
    engine::Sprite* knifeSprite = nullptr;
    engine::Sprite* brushProbe = nullptr;
    bool brushOn = false;
    bool knifeOn = false;
    bool freshCast = true;
    engine::Color3B paintColor;
    unsigned scissorSoundId = 0;
    int scissorSoundArmed = 0;
    engine::ParticleSystemQuad* starsBurst = nullptr;
    engine::Sprite* castOnLeg = nullptr;
    engine::Sprite* castInHand = nullptr;
    bool castBoardOpen = false;
    bool castCutOff = false;
};
