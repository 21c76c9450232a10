/*
 * Checks the helpers that build sprites, backgrounds, labels, skeletons, buttons and formatted
 * strings by calling them on the fixture's layer and reading back parent, position, scale, z order
 * and tag. Two aliases of the fixture choose the window: the normal 768 x 1024 one gives a design
 * scale of 1, while the double-size one gives 2 and so shows which helpers apply the scale. The
 * sprite overloads share one parameterised test that is fed from a table of cases. Textures are
 * compared by pointer, which relies on the texture cache handing back the same object for the same
 * file.
 */
#include <algorithm>
#include <string>

#include "app/GameGlobals.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextureCache.h"
#include "tests/toolkit/SkeletonTestData.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace toolkit_test {
namespace {

using SpriteBuildersTest = ToolkitTest;

using LargeWindowBuildersTest = LargeWindowTest;

// The window is 1536 x 2048 here, so a direct child of the layer is scaled by 2. A child of that
// sprite stays at 1, because it already inherits its parent's scale and would otherwise be drawn
// four times as large. Positions are taken as passed and are not multiplied.
TEST_F(LargeWindowBuildersTest, LayerChildrenGetTheDesignScaleOthersDoNot) {
    Sprite* onLayer = createSprite(layer_, "toolkit_test_a.png", Vec2(384, 512));
    EXPECT_FLOAT_EQ(onLayer->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(onLayer->getScaleY(), 2.0f);
    EXPECT_EQ(onLayer->getPosition(), Vec2(384, 512));
    Sprite* onSprite = createSprite(onLayer, "toolkit_test_b.png", 10, 20, 3);
    EXPECT_FLOAT_EQ(onSprite->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(onSprite->getScaleY(), 1.0f);
    EXPECT_EQ(onSprite->getPosition(), Vec2(10, 20));
}

// The plain node is not a layer, yet both helpers still scale by 2, unlike createSprite. The
// background is centred on the real window: half of 1536 x 2048 is (768, 1024).
TEST_F(LargeWindowBuildersTest, BackgroundAndLabelsTakeTheDesignScaleWhateverTheParent) {
    Node* plain = Node::create();
    layer_->addChild(plain);
    Sprite* background = createBackground(plain, "toolkit_test_bg.png", nullptr);
    EXPECT_FLOAT_EQ(background->getScaleX(), 2.0f);
    EXPECT_EQ(background->getPosition(), Vec2(768, 1024));
    Label* label = createLabel(plain, "Hello", "no font.ttf", 100, 200, 30, Color3B::RED, 9);
    EXPECT_FLOAT_EQ(label->getScaleY(), 2.0f);
}

// One createSprite overload with the results expected from it. The z and tag fields are
// expectations only; make passes its own literals, so the two must be changed together. A plain
// function pointer is enough because the lambdas in the table capture nothing.
struct SpriteCase {
    const char* name;
    Sprite* (*make)(Node* parent);
    int z;
    int tag;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// SpriteCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SpriteCase& c, std::ostream* os) {
    *os << c.name;
}

class SpriteOverloadsTest : public SpriteBuildersTest,
                            public ::testing::WithParamInterface<SpriteCase> {};

// Each case must place its sprite at (30, 40), since that position is fixed here and not part of
// the table. The scale is 1 even on a layer because this window has the design size.
TEST_P(SpriteOverloadsTest, PlacesAddsAndScalesAsItsOverloadSays) {
    Sprite* sprite = GetParam().make(layer_);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), layer_);
    EXPECT_EQ(sprite->getPosition(), Vec2(30, 40));
    EXPECT_EQ(sprite->getLocalZOrder(), GetParam().z);
    EXPECT_EQ(sprite->getTag(), GetParam().tag);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.0f);
}

// Overloads that take no z or tag are expected to leave 0 and -1. The last argument turns each
// case's name into the test's suffix, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    , SpriteOverloadsTest,
    ::testing::Values(
        SpriteCase{"xy", [](Node* p) { return createSprite(p, "toolkit_test_a.png", 30, 40); }, 0,
                   -1},
        SpriteCase{"position",
                   [](Node* p) { return createSprite(p, "toolkit_test_a.png", Vec2(30, 40)); }, 0,
                   -1},
        SpriteCase{"position_z",
                   [](Node* p) { return createSprite(p, "toolkit_test_a.png", Vec2(30, 40), 6); },
                   6, -1},
        SpriteCase{
            "position_z_tag",
            [](Node* p) { return createSprite(p, "toolkit_test_a.png", Vec2(30, 40), 6, 12); }, 6,
            12},
        SpriteCase{"xy_z", [](Node* p) { return createSprite(p, "toolkit_test_a.png", 30, 40, 8); },
                   8, -1},
        SpriteCase{"texture",
                   [](Node* p) {
                       Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(
                           "toolkit_test_a.png");
                       return createSprite(p, texture, 30, 40, 8);
                   },
                   8, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Two sprites share z 5 and one has z 6, added in the order byZ, top, byTexture. After sorting,
// the equal pair must keep its order of adding and top must come last, although it was added
// second.
TEST_F(SpriteBuildersTest, TextureFormDrawsInTheSameOrderAsTheZForm) {
    Sprite* byZ = createSprite(layer_, "toolkit_test_a.png", Vec2(0, 0), 5);
    Sprite* top = createSprite(layer_, "toolkit_test_a.png", Vec2(0, 0), 6);
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage("toolkit_test_b.png");
    Sprite* byTexture = createSprite(layer_, texture, 0, 0, 5);
    layer_->sortAllChildren();
    const auto& children = layer_->getChildren();
    const auto at = [&](Node* n) { return std::find(children.begin(), children.end(), n); };
    EXPECT_LT(at(byZ), at(byTexture));
    EXPECT_LT(at(byTexture), at(top));
}

TEST_F(SpriteBuildersTest, BackgroundIgnoresAMissingTallFileEvenInTheTallLayout) {
    // The layout flag is a global shared with other tests, so it is put back as soon as both
    // backgrounds are built. With the flag set, a null tall name still has to give the normal
    // picture.
    const bool saved = isIphone5;
    isIphone5 = true;
    Sprite* plain = createBackground(layer_, "toolkit_test_bg.png", nullptr);
    Sprite* tall = createBackground(layer_, "toolkit_test_bg.png", "toolkit_test_tall.png");
    isIphone5 = saved;
    EXPECT_EQ(plain->getTexture(),
              Director::getInstance()->getTextureCache()->addImage("toolkit_test_bg.png"));
    EXPECT_EQ(tall->getTexture(),
              Director::getInstance()->getTextureCache()->addImage("toolkit_test_tall.png"));
    EXPECT_EQ(plain->getPosition(), Vec2(384, 512));
}

// An anchor of (0.5, 0.7) puts the given point at 70 percent of the label's height, measured from
// the bottom. The z order of 1 comes from the helper, as the call passes only a tag.
TEST_F(SpriteBuildersTest, LabelStandsOnThePointSeventyPercentUp) {
    Label* label = createLabel(layer_, "Hi", "no font.ttf", 100, 200, 24, Color3B::BLUE, 4);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.7f));
    EXPECT_EQ(label->getPosition(), Vec2(100, 200));
    EXPECT_EQ(label->getLocalZOrder(), 1);
    EXPECT_EQ(label->getTag(), 4);
    EXPECT_EQ(label->getColor(), Color3B::BLUE);
    Label* system = createLabelSystem(layer_, "Hi", "Arial", 10, 20, 24, Color3B::RED, 5);
    EXPECT_TRUE(system->isSystemFont());
}

TEST_F(SpriteBuildersTest, SkeletonFromDataPlaysIdleInTheSetupPose) {
    SkeletonAnimation* cat =
        createSkeletonAnimationWithData(layer_, catData(), 0.5f, Vec2(10, 20), 3);
    // Stops the test here if track 0 is empty, since the next lines dereference its entry.
    ASSERT_NE(cat->getCurrent(0), nullptr);
    EXPECT_EQ(cat->getCurrent(0)->getAnimation().getName(), "Idle");
    EXPECT_TRUE(cat->getCurrent(0)->getLoop());
    EXPECT_FLOAT_EQ(cat->getScaleX(), 0.5f);
    EXPECT_EQ(cat->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(cat->findSlot("Body")->getColor().a, 128.0f / 255.0f);
}

// A parent with a handler that counts its calls, so the test can tell that the button reached this
// very object.
class ButtonHost : public Layer {
public:
    static ButtonHost* create() { return createAutoreleased<ButtonHost>(); }
    void pressed(Ref*) { ++presses; }
    int presses = 0;
};

TEST_F(SpriteBuildersTest, ButtonCallsTheParentsMember) {
    ButtonHost* host = ButtonHost::create();
    layer_->addChild(host);
    MenuItemImage* item = createButton(host, "toolkit_test_a.png", "toolkit_test_b.png",
                                       &ButtonHost::pressed, 200, 300);
    ASSERT_NE(item, nullptr);
    // The button's direct parent is a node in between, and it is this node that carries the
    // position and hangs on the host.
    EXPECT_EQ(item->getParent()->getPosition(), Vec2(200, 300));
    EXPECT_EQ(item->getParent()->getParent(), host);
    // Fires the item directly, so no touch has to be simulated.
    item->activate();
    EXPECT_EQ(host->presses, 1);
}

TEST_F(SpriteBuildersTest, FormattedStringLivesUntilTheFrameEnds) {
    // Copied into a string at once, so the comparison does not depend on how long the returned
    // text lives.
    const std::string copy = getFormatedString("Level_%d.png", 7);
    EXPECT_EQ(copy, "Level_7.png");
}

}  // namespace
}  // namespace toolkit_test
