/*
 * Turns one finger at a time into selection and activation of the items, and lays them out around
 * the menu's origin. A touch that begins on an item sets state_ and selectedItem_, moves hand the
 * selection from item to item, and the end or a cancel clears both. The begin, move and end
 * handlers share one hit test, getItemForTouch.
 */
#include "engine/sprites/Menu.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace engine {

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = createAutoreleased<Menu>();
    return menu && menu->initWithArray(items) ? menu : nullptr;
}

bool Menu::init() {
    if (!Layer::init()) {
        return false;
    }
    // Layer::init made it window-sized; a menu sits at the window's centre.
    const Size win = Director::getInstance()->getWinSize();
    setPosition(Vec2(win.width / 2, win.height / 2));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    touchListener_ = createTouchRoute(true);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
    return true;
}

void Menu::onEnter() {
    Layer::onEnter();
    if (!touchListener_->isRegistered()) {
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
    }
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    int z = 0;
    for (MenuItem* item : items) {
        // Rising z puts later items in front, so they win the hit test where items overlap.
        addChild(item, z++);
    }
    return true;
}

bool Menu::isShownWithAncestors() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

MenuItem* Menu::getItemForTouch(Touch* touch) {
    // The backward walk meets the front-most child first, which holds only once the children are
    // sorted.
    sortAllChildren();
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    const std::vector<Node*>& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(point)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // While one finger is tracked, a second one is refused here.
    if (state_ != State::WAITING || !enabled_ || !isShownWithAncestors()) {
        return false;
    }
    selectedItem_ = getItemForTouch(touch);
    if (!selectedItem_) {
        return false;
    }
    state_ = State::TRACKING_TOUCH;
    selectedItem_->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    MenuItem* current = getItemForTouch(touch);
    // Also covers a finger still off all items, where both are null.
    if (current == selectedItem_.get()) {
        return;
    }
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    selectedItem_ = current;
    if (selectedItem_) {
        selectedItem_->selected();
    }
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    // The item's callback may remove this menu, so it is held until the method ends.
    RefPtr<Menu> keepAlive(this);
    // Selection and state are cleared before activation, so the callback finds the menu waiting.
    RefPtr<MenuItem> item = std::move(selectedItem_);
    state_ = State::WAITING;
    if (!item) {
        return;
    }
    item->unselected();
    // Tested afresh, since the item may have been disabled, hidden or removed since the last move.
    if (getItemForTouch(touch) == item.get()) {
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    selectedItem_.reset();
    state_ = State::WAITING;
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Letting go of a removed item keeps the end of the touch from activating it.
    if (selectedItem_.get() == child) {
        selectedItem_.reset();
    }
    Layer::removeChild(child, cleanup);
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starting at minus one padding leaves gaps only between items. Heights 20 and 30 with padding
    // 5 give 55, so the centres land at 17.5 and -12.5.
    float height = -padding;
    for (Node* child : getChildren()) {
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    float y = height / 2;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* child : getChildren()) {
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    // Runs left to right: widths 40 and 60 with padding 5 total 105, so the centres land at -32.5
    // and 22.5.
    float x = -width / 2;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

}  // namespace engine
