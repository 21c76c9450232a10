/*
 * Plays the jelly effects on a sprite in simulated time and checks how long they run and what
 * scale they leave. A table drives one shared test, which starts an effect, stops just short of
 * its expected length and then steps past the end. The separate tests look at the shape part way
 * through an effect and at the hop that keeps repeating.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "engine/sprites/Sprite.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/JellyEffects.h"
#include "toolkit/MyEffect.h"

using namespace engine;

namespace toolkit_test {
namespace {

struct JellyCase {
    // Doubles as the gtest case name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(Node*)> run;
    // Whole running time including the start delay: the delayed square bounce takes 0.3 s of
    // motion plus 0.4 s of waiting, hence 0.7.
    double seconds;
    float endX, endY;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of JellyCase.
void PrintTo(const JellyCase& c, std::ostream* os) {
    *os << c.name;
}

class JellyEffectsTest : public ToolkitTest, public ::testing::WithParamInterface<JellyCase> {
protected:
    Sprite* tool() {
        Sprite* s = Sprite::create("toolkit_test_tool.png");
        s->setPosition(300, 300);
        // An uneven starting scale, so that ending at 1 by 1 shows the effect goes to a fixed
        // scale and does not return to the one it found.
        s->setScale(0.4f, 2.0f);
        layer_->addChild(s);
        return s;
    }
};

TEST_P(JellyEffectsTest, TakesItsTimeEndsAtItsScaleAndNeverMoves) {
    Sprite* sprite = tool();
    GetParam().run(sprite);
    // Two frames before the end the action must still run; three more frames put the clock one
    // frame past it. For 0.5 s that brackets the end tightly from both sides.
    advance(GetParam().seconds - 2 * kFrame);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u) << GetParam().name;
    advance(3 * kFrame);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << GetParam().name;
    EXPECT_FLOAT_EQ(sprite->getScaleX(), GetParam().endX) << GetParam().name;
    EXPECT_FLOAT_EQ(sprite->getScaleY(), GetParam().endY) << GetParam().name;
    EXPECT_EQ(sprite->getPosition(), Vec2(300, 300)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    , JellyEffectsTest,
    ::testing::Values(
        JellyCase{"ShakingSquare", [](Node* n) { JellyEffects::ShakingJelly_Square(n, 0.1f, 9); },
                  0.5, 1, 1},
        JellyCase{"ShakingCircle", [](Node* n) { JellyEffects::ShakingJelly_Circle(n, 0.1f, 9); },
                  0.5, 1, 1},
        JellyCase{"BouncingSquare", [](Node* n) { JellyEffects::BouncingJelly_Square(n, 0.1f, 0); },
                  0.3, 1, 1},
        JellyCase{"BouncingSquareDelayed",
                  [](Node* n) { JellyEffects::BouncingJelly_Square(n, 0.1f, 0.4f); }, 0.7, 1, 1},
        JellyCase{"SmartSquare", [](Node* n) { JellyEffects::SmartJelly_Square(n, 0.2f, 0.3f); },
                  0.5, 1, 1},
        JellyCase{"SimpleJelly", [](Node* n) { JellyEffects::SimpleJelly(n, 0.1f, 0); }, 0.5, 1, 1},
        JellyCase{"MySmartJelly", [](Node* n) { MyEffect::SmartJelly(n, 0.2f, 0.2f); }, 0.4, 1, 1},
        JellyCase{"MySimpleJelly", [](Node* n) { MyEffect::SimpleJelly(n, 0.1f, 0); }, 0.5, 1, 1},
        JellyCase{"MyBouncingJelly", [](Node* n) { MyEffect::BouncingJelly(n, 0.1f, 0); }, 0.5, 1,
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JellyEffectsTest, SmartJellyFlattensFirstThenSpringsBack) {
    Sprite* sprite = tool();
    MyEffect::SmartJelly(sprite, 0.2f, 0.2f);
    // The first 0.2 s squash the height to 0.4, while the width has already gone from 0.4 to 1.
    advance(0.2 + kFrame);
    EXPECT_NEAR(sprite->getScaleY(), 0.4f, 0.001f);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.0f);
    float tallest = 0;
    // The peak falls between frames, so the height is sampled after each step instead of once at
    // the end.
    for (int i = 0; i < 12; ++i) {
        step();
        tallest = std::max(tallest, sprite->getScaleY());
    }
    EXPECT_GT(tallest, 1.0f);  // the back-out spring overshoots
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 1.0f);
}

TEST_F(JellyEffectsTest, ShakingStartsWithAnEvenSwell) {
    Sprite* sprite = tool();
    JellyEffects::ShakingJelly_Square(sprite, 0.1f, 0);
    advance(0.1 + kFrame);
    EXPECT_NEAR(sprite->getScaleX(), 1.2f, 0.001f);
    EXPECT_NEAR(sprite->getScaleY(), 1.2f, 0.001f);
}

TEST_F(JellyEffectsTest, JumpingCircleHopsForever) {
    Sprite* sprite = tool();
    JellyEffects::Jumping_Circle(sprite, 0.1f, 0.2f);
    advance(5.0);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    // The hop is at most 10 points high; the extra 0.01 absorbs float error.
    EXPECT_NEAR(sprite->getPositionY(), 300, 10.01);
}

}  // namespace
}  // namespace toolkit_test
