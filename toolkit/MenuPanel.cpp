#include "toolkit/MenuPanel.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"

using namespace engine;

MenuPanel* MenuPanel::create() {
    return createWithArray({});
}

MenuPanel* MenuPanel::createWithArray(const std::vector<MenuItem*>& items) {
    MenuPanel* panel = createAutoreleased<MenuPanel>();
    return panel && panel->initWithArray(items) ? panel : nullptr;
}

bool MenuPanel::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Menu::initWithArray(items)) {
        return false;
    }
    getTouchListener()->setSwallowTouches(false);
    return true;
}

// The activation comes here, once per touch: the panels' callbacks expect exactly one, and the
// kit's arrows at the window edges must answer however the finger wobbles before it lifts.
bool MenuPanel::onTouchBegan(Touch* touch, Event*) {
    startX_ = static_cast<int>(touch->getLocation().x);
    if (state_ != State::WAITING || !enabled_ || !isShownWithAncestors()) {
        return false;
    }
    MenuItem* item = getItemForTouch(touch);
    if (!item) {
        return false;
    }
    RefPtr<MenuPanel> keepAlive(this);
    state_ = State::TRACKING_TOUCH;
    selectedItem_ = item;
    item->selected();
    item->activate();
    return true;
}

void MenuPanel::onTouchMoved(Touch* touch, Event* event) {
    ENGINE_ASSERT(state_ == State::TRACKING_TOUCH, "[Menu ccTouchMoved] -- invalid state");
    Menu::onTouchMoved(touch, event);
}

// Only unselects: the item was activated when the touch began.
void MenuPanel::onTouchEnded(Touch* touch, Event*) {
    endX_ = static_cast<int>(touch->getLocation().x);
    ENGINE_ASSERT(state_ == State::TRACKING_TOUCH, "[Menu ccTouchEnded] -- invalid state");
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    selectedItem_.reset();
    state_ = State::WAITING;
}

void MenuPanel::onTouchCancelled(Touch* touch, Event* event) {
    ENGINE_ASSERT(state_ == State::TRACKING_TOUCH, "[Menu ccTouchCancelled] -- invalid state");
    Menu::onTouchCancelled(touch, event);
}
