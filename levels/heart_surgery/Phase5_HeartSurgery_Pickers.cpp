/*
 * Runs the two design pickers, one for the syringe and one for the cutter. Both are built by
 * buildPicker, and their buttons report to MenuSelector or MenuSelector2, which share
 * pageOrDesignTapped for paging and for refusing taps. A chosen design is shown at once by
 * changing a texture, and OK closes the picker, starts the next hint and turns touch on.
 * pickerOpen holds 1 or 2 while a picker is open and 0 after it closes.
 */
#include "app/DesignFactors.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/Menu.h"
#include "engine/sprites/MenuItemImage.h"
#include "engine/sprites/Sprite.h"
#include "levels/heart_surgery/HeartSurgeryNodes.h"
#include "levels/heart_surgery/Phase5_HeartSurgery.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;
using heartsurgery::at;

namespace {

// Design buttons use their number, 1 to kDesigns, as tag, so these three must stay above that
// range.
constexpr int kPrevTag = 20;
constexpr int kNextTag = 30;
constexpr int kOkTag = 40;
constexpr int kDesigns = 10;
const Vec2 kAway(100000, 100000);

// A dimmed button, at opacity 150, and one still pulsing both count as busy, which blocks paging
// past the ends and double taps.
bool isIdle(const Node* item) {
    return item->getOpacity() == 255 && item->getNumberOfRunningActions() == 0;
}

Action* buttonPulse() {
    return Sequence::create(ScaleTo::create(0.2f, 0.8f), ScaleTo::create(0.2f, 1.0f), nullptr);
}

}  // namespace

void Phase5_HeartSurgery::buildPicker(Picker& picker, const char* designFormat,
                                      void (Phase5_HeartSurgery::*callback)(Ref*)) {
    // Closing with OK leaves the old layer attached far off screen, and it is removed here when
    // the picker is built again.
    if (picker.layer && picker.layer->getParent()) {
        picker.layer->removeFromParent();
    }
    picker.layer = Layer::create();
    addChild(picker.layer, 10);
    const Size win = Director::getInstance()->getWinSize();
    picker.panel = Sprite::create("Panel_panel.png");
    heartsurgery::designScale(picker.panel, 1.0f);
    picker.panel->setPosition(win.width / 2, win.height / 2);
    picker.layer->addChild(picker.panel);

    const Size panelSize = picker.panel->getContentSize();
    const float w = panelSize.width;
    const float h = panelSize.height;
    // Both button states use the same image, so the visible answer to a tap is buttonPulse.
    const auto makeItem = [this, callback](const std::string& file, int tag) {
        MenuItemImage* item = MenuItemImage::create(
            file, file, [this, callback](Ref* sender) { (this->*callback)(sender); });
        item->setTag(tag);
        item->setScale(1.0f);
        return item;
    };
    picker.prevItem = makeItem("Panel_previous.png", kPrevTag);
    picker.prevItem->setOpacity(150);
    picker.prevItem->setPosition(40, h / 2);
    picker.nextItem = makeItem("Panel_next.png", kNextTag);
    picker.nextItem->setPosition(w - 40, h / 2);
    picker.okItem = makeItem("Panel_right.png", kOkTag);
    picker.okItem->setPosition(w - 40, h + 10);
    // Assigning a fresh list drops the items of the picker built before, which would otherwise end
    // up in this menu too.
    pickerItems = {picker.prevItem, picker.nextItem, picker.okItem};

    // Slots are in the panel's own space: a 600 by 200 panel puts them at x 100, 300 and 500, at
    // height 100.
    picker.slots[0] = Vec2(w / 2 - 200, h / 2);
    picker.slots[1] = Vec2(w / 2, h / 2);
    picker.slots[2] = Vec2(w / 2 + 200, h / 2);
    for (int n = 1; n <= kDesigns; ++n) {
        MenuItemImage* item = makeItem(getFormatedString(designFormat, n), n);
        pickerItems.push_back(item);
        picker.items[n - 1] = item;
        item->setPosition(n <= 3 ? picker.slots[n - 1] : picker.slots[n - 1] + Vec2(1000, 0));
    }
    picker.page = 1;
    picker.menu = Menu::createWithArray(pickerItems);
    picker.menu->setPosition(0, 0);
    picker.panel->addChild(picker.menu);

    picker.layer->stopAllActions();
    picker.layer->setPosition(at(768, -430));
    picker.layer->runAction(MoveTo::create(0.5f, at(0, -430 + 100)));
}

void Phase5_HeartSurgery::CreateInjectionSelectionLayer() {
    pickerOpen = 1;
    buildPicker(injectionPicker, "Panel_Injection_%d.png", &Phase5_HeartSurgery::MenuSelector);
}

void Phase5_HeartSurgery::CreateCutterSelection2Layer() {
    pickerOpen = 2;
    // Design 10 matches the texture the cutter was created with, so pressing OK without a choice
    // keeps its look.
    cutterDesign = 10;
    buildPicker(cutterPicker, "Panel_Cutter_%d.png", &Phase5_HeartSurgery::MenuSelector2);
}

// A page or design button of either picker: true when a design was applied by the caller's
// picker (the caller then shows it), false for page buttons, OK and refused taps.
bool Phase5_HeartSurgery::pageOrDesignTapped(Picker& picker, MenuItem* item) {
    const int tag = item->getTag();
    if (tag == kPrevTag || tag == kNextTag) {
        if (!isIdle(item)) {
            return false;
        }
        AudioEngine::getInstance()->playEffect("tap button.mp3");
        (tag == kNextTag ? picker.prevItem : picker.nextItem)->setOpacity(255);
        item->runAction(buttonPulse());
        for (int n = 0; n < kDesigns; ++n) {
            picker.items[n]->setPosition(kAway);
        }
        // Page 2 starts at design 4 and is reached from either side. Next on page 2 shows 7 to 9
        // and dims itself; previous on page 2 shows 1 to 3 and dims itself. The page therefore
        // stays between 1 and 3.
        int first = 4;
        if (tag == kNextTag && picker.page == 2) {
            picker.nextItem->setOpacity(150);
            first = 7;
        } else if (tag == kPrevTag && picker.page == 2) {
            picker.prevItem->setOpacity(150);
            first = 1;
        }
        for (int slot = 0; slot < 3; ++slot) {
            picker.items[first - 1 + slot]->setPosition(picker.slots[slot]);
        }
        picker.page += tag == kNextTag ? 1 : -1;
        return false;
    }
    if (tag < 1 || tag > kDesigns || !isIdle(item)) {
        return false;
    }
    AudioEngine::getInstance()->playEffect("tap button.mp3");
    item->runAction(buttonPulse());
    return true;
}

void Phase5_HeartSurgery::MenuSelector(Ref* sender) {
    auto* item = static_cast<MenuItem*>(sender);
    if (item->getTag() == kOkTag) {
        closeInjectionPicker(false);
    } else if (pageOrDesignTapped(injectionPicker, item)) {
        injectionDesign = item->getTag();
        injectionOnBody->setTexture(getFormatedString("InjectionOnBody%d.png", injectionDesign));
    }
}

void Phase5_HeartSurgery::MenuSelector2(Ref* sender) {
    auto* item = static_cast<MenuItem*>(sender);
    if (item->getTag() == kOkTag) {
        closeCutterPicker(false);
    } else if (pageOrDesignTapped(cutterPicker, item)) {
        cutterDesign = item->getTag();
        cutter->setTexture(getFormatedString("Use_Cutter_%d.png", cutterDesign));
    }
}

void Phase5_HeartSurgery::closeInjectionPicker(bool byTouch) {
    pickerOpen = 0;
    TapSound();
    // A slide still running would pull the layer back on screen after the next line.
    injectionPicker.layer->stopAllActions();
    injectionPicker.layer->setPosition(1000, 10000);
    hint->HideHint();
    const Vec2 from = at(590, 783) + Vec2(60, 80);
    const Vec2 to = at(544, 709) + Vec2(46, 74);
    // The hint starts before the syringe is placed, because the syringe takes its x from the
    // hint's hand.
    startHint(0, from, to, 10000);
    toolInHand = kSyringeOnArm;
    injectionTool->stopAllActions();
    if (byTouch) {
        injectionTool->setVisible(false);
    }
    // The syringe waits where the hint's hand starts.
    injectionTool->setPosition(hint->hand->getPositionX(), 834 * DesignFactors::y() + 100);
    injectionTool->setTexture(getFormatedString("InjectionOnBody%d_1.png", injectionDesign));
    // With byTouch the layer is removed and its pointer cleared, so buildPicker never tests a
    // stale one. The OK path comes from a button inside this layer, so there it is just moved
    // away.
    if (byTouch) {
        injectionPicker.layer->removeFromParent();
        injectionPicker.layer = nullptr;
    }
    TouchOn();
}

void Phase5_HeartSurgery::closeCutterPicker(bool byTouch) {
    pickerOpen = 0;
    TapSound();
    cutterPicker.layer->stopAllActions();
    cutterPicker.layer->setPosition(1000, 10000);
    hint->HideHint();
    startHint(0, at(377, 750), at(378, 249), 10000);
    TouchOn();
    // Sets the texture even if no design was tapped, using the default from
    // CreateCutterSelection2Layer.
    cutter->setTexture(getFormatedString("Use_Cutter_%d.png", cutterDesign));
    if (byTouch) {
        cutterPicker.layer->removeFromParent();
        cutterPicker.layer = nullptr;
    }
}
