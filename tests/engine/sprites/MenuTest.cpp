/*
 * Drives menus with simulated touches and checks which item reacts. Each button's callback appends
 * its name to a shared log string, and a listener behind the menu appends its own word, so the log
 * shows who received a touch and in what order. Touches go through the director's event
 * dispatcher, the same object the menu listens to once it is in the scene. A menu stands at the
 * window centre, (384, 512), so item positions are offsets from there. The last tests cover layout
 * and the sizes of items built from labels and sprites.
 */
#include "engine/sprites/Menu.h"

#include <string>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/sprites/Label.h"
#include "engine/sprites/MenuItemImage.h"
#include "engine/sprites/MenuItemLabel.h"
#include "engine/sprites/MenuItemSprite.h"
#include "engine/sprites/Sprite.h"
#include "tests/engine/sprites/SpritesTestSupport.h"

namespace {

using engine::Menu;
using engine::MenuItem;
using engine::MenuItemImage;
using engine::Vec2;

class MenuTest : public sprites_test::SpritesTest {
protected:
    void SetUp() override {
        SpritesTest::SetUp();
        writePicture("button.png", 100, 50, {0, 0, 255, 255});
        writePicture("button pressed.png", 100, 50, {0, 0, 128, 255});
    }

    // The callback holds its own copy of the name but reaches log_ through the fixture, so an item
    // must not be activated after the test object is gone. The offset is relative to the menu that
    // later receives the item.
    MenuItemImage* button(const std::string& name, Vec2 offset) {
        MenuItemImage* item = MenuItemImage::create(
            "button.png", "button pressed.png", [this, name](engine::Ref*) { log_ += name + " "; });
        item->setPosition(offset);
        return item;
    }

    // Touches at design points (origin bottom left), as the view hands them over.
    static engine::EventDispatcher& dispatcher() {
        return *engine::Director::getInstance()->getEventDispatcher();
    }
    // Test points count y from the bottom and the dispatcher takes it from the top of a 1024 high
    // view, so a point at y 612 is sent as 412. The helpers share touch id 0, which makes down,
    // move and up one continuous touch.
    void down(Vec2 p) { dispatcher().dispatchTouchBegan(0, p.x, 1024 - p.y); }
    void move(Vec2 p) { dispatcher().dispatchTouchMoved(0, p.x, 1024 - p.y); }
    void up(Vec2 p) { dispatcher().dispatchTouchEnded(0, p.x, 1024 - p.y); }

    // A listener behind the menu that records whether it heard the touch.
    void listenBehind() {
        // Returning false leaves the touch unclaimed, so this listener hears the beginning and
        // nothing after it. It is tied to the scene node, which puts it behind the menu, a child
        // of that scene.
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            log_ += "behind ";
            return false;
        };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, scene_);
    }

    std::string log_;
};

TEST_F(MenuTest, StandsAtTheWindowCentreSoItemPositionsAreOffsets) {
    // The item list is variadic and ends at nullptr, so the terminator must stay last when items
    // are added.
    Menu* menu = Menu::create(button("a", {100, -200}), nullptr);
    EXPECT_EQ(menu->getPosition(), Vec2(384, 512));
    EXPECT_TRUE(menu->isCascadeOpacityEnabled());
    EXPECT_TRUE(menu->isCascadeColorEnabled());
    scene_->addChild(menu);
    EXPECT_EQ(menu->convertToWorldSpace(Vec2(100, -200)), Vec2(484, 312));
}

TEST_F(MenuTest, ClaimsOnlyTouchesOnEnabledVisibleItems) {
    struct Case {
        const char* name;
        bool visible, enabled;
        Vec2 touch;
        bool claimed;
    };
    // The button is 100 x 50 around (384, 512), so it spans 334 to 434 across and 487 to 537 up.
    // The point (434, 537) is its very corner and still counts, while x 440 is 6 units past the
    // edge.
    const Case cases[] = {
        {"on item", true, true, {384, 512}, true},
        {"on its edge", true, true, {434, 537}, true},
        {"beside it", true, true, {440, 512}, false},
        {"hidden item", false, true, {384, 512}, false},
        {"disabled item", true, false, {384, 512}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene_->removeAllChildren();
        log_.clear();
        listenBehind();
        MenuItemImage* item = button("item", Vec2::ZERO);
        item->setVisible(c.visible);
        item->setEnabled(c.enabled);
        scene_->addChild(Menu::create(item, nullptr));

        down(c.touch);
        up(c.touch);
        // A claimed touch is swallowed: the listener behind never hears it.
        EXPECT_EQ(log_, c.claimed ? "item " : "behind ");
        // The listener belongs to the scene itself, so removing the children does not drop it.
        // Left in place, it would log a second "behind " in the next unclaimed case.
        dispatcher().removeEventListenersForTarget(scene_);
    }
}

TEST_F(MenuTest, ActivatesWhenTheTouchEndsOnTheItemAndSelectsItMeanwhile) {
    MenuItemImage* a = button("a", {0, 0});
    // Item b is centred at (384, 612) and reaches down to 587, while a ends at 537, so the two
    // areas do not overlap.
    MenuItemImage* b = button("b", {0, 100});
    Menu* menu = Menu::create(a, b, nullptr);
    scene_->addChild(menu);

    down({384, 512});
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    EXPECT_EQ(log_, "");
    up({384, 512});
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(a->getNormalImage()->isVisible());
    EXPECT_EQ(log_, "a ");

    // Sliding off and lifting elsewhere activates nothing.
    log_.clear();
    // The touch starts on a, which selects it. Moving away must deselect it at once, before the
    // finger is lifted.
    down({384, 512});
    move({700, 900});
    EXPECT_FALSE(a->isSelected());
    up({700, 900});
    EXPECT_EQ(log_, "");

    // Sliding onto another item and lifting there activates that one.
    down({384, 512});
    move({384, 612});
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    up({384, 612});
    EXPECT_EQ(log_, "b ");
    // After the touch ends the menu is back in its waiting state, ready for a new touch.
    EXPECT_EQ(menu->getState(), Menu::State::WAITING);
}

TEST_F(MenuTest, AHiddenOrDisabledMenuTakesNoTouches) {
    Menu* menu = Menu::create(button("a", Vec2::ZERO), nullptr);
    engine::Node* holder = engine::Node::create();
    holder->addChild(menu);
    scene_->addChild(holder);

    // The menu itself stays visible here and its parent is hidden, so the check has to look at the
    // ancestors too.
    holder->setVisible(false);
    down({384, 512});
    up({384, 512});
    holder->setVisible(true);
    menu->setEnabled(false);
    down({384, 512});
    up({384, 512});
    EXPECT_EQ(log_, "");
    // The same touch now works, which shows that the empty log came from hiding and disabling and
    // not from a point that missed the item.
    menu->setEnabled(true);
    down({384, 512});
    up({384, 512});
    EXPECT_EQ(log_, "a ");
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenu) {
    Menu* menu = nullptr;
    // The lambda captures the local pointer by reference because the menu is created after the
    // item. It is assigned before the first touch, and the callback then removes the menu while
    // that menu is still handling the end of the touch.
    MenuItem* item = MenuItem::create([&](engine::Ref*) {
        menu->removeFromParentAndCleanup(true);
        log_ += "removed ";
    });
    // This item has no picture to take a size from, so without an explicit size the touch would
    // have no area to land on.
    item->setContentSize(engine::Size(50, 50));
    menu = Menu::create(item, nullptr);
    scene_->addChild(menu);
    down({384, 512});
    up({384, 512});
    // Running a frame after the removal shows that the scene still updates once the menu is gone.
    step();
    EXPECT_EQ(log_, "removed ");
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(MenuTest, ItemHitAreaUsesItsScale) {
    MenuItemImage* item = button("a", Vec2::ZERO);
    item->setScale(2);
    scene_->addChild(Menu::create(item, nullptr));
    // Scaled by 2, the button reaches 100 units to each side of its centre. A touch 90 units out
    // hits it, though the unscaled half width is 50.
    down({384 + 90, 512});
    up({384 + 90, 512});
    EXPECT_EQ(log_, "a ");
}

TEST_F(MenuTest, AlignItemsVerticallyStacksThemAroundTheCentre) {
    MenuItemImage* a = button("a", Vec2::ZERO);
    MenuItemImage* b = button("b", Vec2::ZERO);
    Menu* menu = Menu::create(a, b, nullptr);
    // Two items of height 50 with a gap of 10 make a stack of 110, from 55 down to -55. The first
    // item goes on top with its centre at 55 - 25 = 30, the second at -30.
    menu->alignItemsVerticallyWithPadding(10);
    EXPECT_EQ(a->getPosition(), Vec2(0, 30));
    EXPECT_EQ(b->getPosition(), Vec2(0, -30));
    // Laying out again replaces both coordinates. Two widths of 100 without a gap put the centres
    // at -50 and 50, and y returns to 0.
    menu->alignItemsHorizontallyWithPadding(0);
    EXPECT_EQ(a->getPosition(), Vec2(-50, 0));
    EXPECT_EQ(b->getPosition(), Vec2(50, 0));
}

TEST_F(MenuTest, LabelAndSpriteItemsSizeThemselvesFromTheirContent) {
    engine::Sprite* normal = engine::Sprite::create("button.png");
    auto* spriteItem = engine::MenuItemSprite::create(normal, nullptr);
    EXPECT_EQ(spriteItem->getContentSize(), engine::Size(100, 50));
    spriteItem->selected();
    EXPECT_TRUE(normal->isVisible());  // no selected picture: the normal one stays

    engine::Label* label = engine::Label::createWithSystemFont("Play", "", 30);
    auto* labelItem = engine::MenuItemLabel::create(label);
    EXPECT_EQ(labelItem->getContentSize(), label->getContentSize());
    // A label item shows selection by growing to 1.2 times its scale, and unselecting must bring
    // it back to exactly 1.
    labelItem->selected();
    EXPECT_FLOAT_EQ(labelItem->getScale(), 1.2f);
    labelItem->unselected();
    EXPECT_FLOAT_EQ(labelItem->getScale(), 1.0f);
}

}  // namespace
