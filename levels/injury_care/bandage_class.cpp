/*
 * Builds a layer of one-item menus laid out for a 768 by 1024 design and turns a tap on a
 * thumbnail into a design number kept in globals. init puts down the backdrop and the plate, then
 * bandAidCreate adds the thumbnails and the close button over them. A pick and the close button
 * both end in bandAidCloseAction, which schedules HideLayer; that sets bandageDone and takes the
 * layer out of its parent.
 */
#include "levels/injury_care/bandage_class.h"

#include "app/LevelGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Menu.h"
#include "engine/sprites/MenuItemImage.h"
#include "levels/injury_care/InjuryArt.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

bandage_class* bend_phase1 = nullptr;

namespace {

// Positions in design units, in the order of the thumbnail numbers: two rows of five. On a 1536 by
// 2048 window both factors are 2, so design 1 lands at (300, 1280).
constexpr Vec2 kGrid[bandage_class::kDesigns] = {{150, 640}, {255, 640}, {380, 640}, {505, 640},
                                                 {600, 640}, {150, 400}, {255, 400}, {380, 400},
                                                 {505, 400}, {600, 400}};

}  // namespace

bandage_class* bandage_class::create() {
    return createAutoreleased<bandage_class>();
}

Scene* bandage_class::scene() {
    return createSceneWith(create());
}

bandage_class::~bandage_class() {
    // Only the picker that the global points to may clear it; with another one open, its pointer
    // stays.
    if (bend_phase1 == this) {
        bend_phase1 = nullptr;
    }
}

bool bandage_class::init() {
    if (!Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    winSize = Director::getInstance()->getWinSize();
    factorX = winSize.width / 768;
    factorY = winSize.height / 1024;
    const Vec2 centre(winSize.width / 2, winSize.height / 2);
    // The item sits at its menu's origin and the menu carries the position. The menu pointer comes
    // in by reference, so the member passed by the caller gets filled.
    const auto alone = [this](MenuItemImage* item, const Vec2& at, Menu*& menu) {
        menu = Menu::create(item, nullptr);
        item->setPosition(0, 0);
        menu->setPosition(at);
        addChild(menu);
    };
    mainbg =
        MenuItemImage::create("playarea_injury_complete_bg.png", "playarea_injury_complete_bg.png",
                              [this](Ref* sender) { mainbgAction(sender); });
    mainbg->setScale(2.5f);
    alone(mainbg, centre, mainbgMenu);
    bandaidPlate = MenuItemImage::create("playarea_bandaid_plate.png", "playarea_bandaid_plate.png",
                                         [this](Ref* sender) { bandaidPlateAction(sender); });
    bandaidPlate->setScale((factorX + factorY) / 2);
    alone(bandaidPlate, centre, bandaidPlateMenu);
    bandAidCreate();
    return true;
}

void bandage_class::bandAidCreate() {
    for (int n = 1; n <= kDesigns; ++n) {
        const std::string file = injury::numbered("bandaid_thumb_%d.png", n);
        MenuItemImage* thumb =
            MenuItemImage::create(file, file, [this](Ref* sender) { bandAidColorAction(sender); });
        thumb->setScale(0);
        // bandAidColorAction gets the number back by taking 5000 off, so 5003 is design 3. Change
        // both places together.
        thumb->setTag(5000 + n);
        Menu* menu = Menu::create(thumb, nullptr);
        thumb->setPosition(0, 0);
        addChild(menu);
        bandAidThumbs[n - 1] = thumb;
        bandAidThumbMenus[n - 1] = menu;
    }
    bandAidClose = MenuItemImage::create("playarea_bandaid_close.png", "playarea_bandaid_close.png",
                                         [this](Ref*) { bandAidCloseAction(); });
    bandAidClose->setScale((factorX + factorY) / 2);
    bandAidCloseMenu = Menu::create(bandAidClose, nullptr);
    bandAidClose->setPosition(0, 0);
    bandAidCloseMenu->setPosition(702 * factorX, 754 * factorY);
    addChild(bandAidCloseMenu);
    bandAidClose->runAction(Sequence::create(DelayTime::create(0.5f), RotateTo::create(0.2f, 10),
                                             RotateTo::create(0.2f, -10),
                                             RotateTo::create(0.2f, 0)));
    for (MenuItemImage* thumb : bandAidThumbs) {
        thumb->stopAllActions();
        thumb->runAction(ScaleTo::create(0.2f, factorX, factorY));
    }
    for (int n = 0; n < kDesigns; ++n) {
        bandAidThumbMenus[n]->setPosition(kGrid[n].x * factorX, kGrid[n].y * factorY);
    }
}

// The backdrop and the plate only swallow their touches.
void bandage_class::mainbgAction(Ref*) {}

void bandage_class::bandaidPlateAction(Ref*) {}

void bandage_class::bandAidColorAction(Ref* sender) {
    AudioEngine::getInstance()->playEffect("button_pressed.mp3");
    Bandaid_Color_Tag = static_cast<MenuItemImage*>(sender)->getTag() - 5000;
    // Set on a pick only; closing without one leaves this and Bandaid_Color_Tag as they were.
    bandaidSelectionCheck = true;
    bandAidCloseAction();
}

void bandage_class::bandAidCloseAction() {
    for (MenuItemImage* thumb : bandAidThumbs) {
        thumb->stopAllActions();
        thumb->runAction(ScaleTo::create(0.2f, 0));
    }
    bandAidClose->runAction(ScaleTo::create(0.4f, 0));
    bandaidPlate->runAction(ScaleTo::create(0.4f, 0));
    bandage_flag = false;
    // A delay of 0 puts the removal off to a scheduler update, so the layer does not go away
    // inside its own menu item's callback.
    scheduleOnce(schedule_selector(bandage_class::HideLayer), 0);
}

void bandage_class::HideLayer(float) {
    setVisible(false);
    bandageDone = true;
    if (bend_phase1 == this) {
        bend_phase1 = nullptr;
    }
    // Comes last because it may drop the final reference and destroy the layer; no member may be
    // touched after it.
    removeFromParent();
}
