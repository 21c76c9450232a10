/*
 * Wraps a node as a button by making it a child, matching the item's size to it, and marking
 * states on it: pressing scales the whole item, disabling recolours the label. The scale and
 * colour from before are kept so they can be put back.
 */
#include "engine/sprites/MenuItemLabel.h"

#include "engine/sprites/Label.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label, const MenuCallback& callback) {
    return createAutoreleasedWith<MenuItemLabel>(
        [&](MenuItemLabel& item) { return item.initWithLabel(label, callback); });
}

bool MenuItemLabel::initWithLabel(Node* label, const MenuCallback& callback) {
    if (!label || !initWithCallback(callback)) {
        return false;
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label_) {
        removeChild(label_, true);
    }
    label_ = label;
    if (label_) {
        addChild(label_);
        // With the label's corner on the item's origin, the copied content size covers the label
        // exactly.
        label_->setAnchorPoint(Vec2::ZERO);
        label_->setPosition(Vec2::ZERO);
        setContentSize(label_->getContentSize());
    }
}

void MenuItemLabel::setString(const std::string& text) {
    if (auto* label = dynamic_cast<Label*>(label_)) {
        label->setString(text);
        // New text can change the label's extent, and the touch area must follow.
        setContentSize(label->getContentSize());
    }
}

void MenuItemLabel::selected() {
    if (!enabled_) {
        return;
    }
    // The scale is remembered on the first press only, so a repeated call gives 1.2 again, not
    // 1.44.
    if (!selected_) {
        originalScale_ = getScaleX();
    }
    MenuItem::selected();
    setScale(originalScale_ * kSelectedZoom);
}

void MenuItemLabel::unselected() {
    if (!enabled_ || !selected_) {
        return;
    }
    MenuItem::unselected();
    setScale(originalScale_);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Disabling twice must not reach the save below, or the grey would be stored as the enabled
    // colour.
    if (enabled == enabled_ || !label_) {
        MenuItem::setEnabled(enabled);
        return;
    }
    if (enabled) {
        label_->setColor(enabledColor_);
    } else {
        enabledColor_ = label_->getColor();
        label_->setColor(disabledColor_);
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace engine
