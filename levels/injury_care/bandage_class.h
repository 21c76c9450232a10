#pragma once

#include <array>

#include "engine/math/Size.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItemImage;
class Ref;
class Scene;
}  // namespace engine

// The band-aid design picker that the first injury scene lays over itself once the band-aid is
// on the wound: ten designs and a close button over a backdrop that takes every touch.
class bandage_class : public engine::Layer {
public:
    static constexpr int kDesigns = 10;

    static bandage_class* create();
    static engine::Scene* scene();
    ~bandage_class() override;
    bool init() override;

    void bandAidCreate();
    void mainbgAction(engine::Ref* sender);
    void bandaidPlateAction(engine::Ref* sender);
    void bandAidColorAction(engine::Ref* sender);
    void bandAidCloseAction();
    void HideLayer(float dt = 0);

    engine::MenuItemImage* design(int number) const { return bandAidThumbs[number - 1]; }
    engine::MenuItemImage* closeButton() const { return bandAidClose; }

protected:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    bandage_class() = default;

private:
    engine::Size winSize;
    float factorX = 1;
    float factorY = 1;
    engine::MenuItemImage* mainbg = nullptr;
    engine::Menu* mainbgMenu = nullptr;
    engine::MenuItemImage* bandaidPlate = nullptr;
    engine::Menu* bandaidPlateMenu = nullptr;
    std::array<engine::MenuItemImage*, kDesigns> bandAidThumbs{};
    std::array<engine::Menu*, kDesigns> bandAidThumbMenus{};
    engine::MenuItemImage* bandAidClose = nullptr;
    engine::Menu* bandAidCloseMenu = nullptr;
};

// The open picker, for the back key; cleared when the picker goes, so nothing calls into a
// freed one.
extern bandage_class* bend_phase1;
