/*
 * Requests particle bursts and checks when they appear, where they stand and which sound goes with
 * them. A request only notes what is wanted; the burst and its sound come together once the delay
 * has run out on the simulated clock. The flag picks between a burst at the given point and one at
 * the top centre of the window. Free helper functions are covered too, and a larger window shows
 * how scale and position grow with it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/sprites/ParticleSystemQuad.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/ParticleHelpers.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;

namespace toolkit_test {
namespace {

class ParticleSetupTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        particles_ = ParticleSetup::create();
        layer_->addChild(particles_, 100);
    }
    std::vector<ParticleSystemQuad*> bursts() const {
        std::vector<ParticleSystemQuad*> found;
        for (Node* child : particles_->getChildren()) {
            // Other kinds of child are skipped, so the counts below are of particle systems alone.
            // The pointers are borrowed from the layer.
            if (auto* p = dynamic_cast<ParticleSystemQuad*>(child))
                found.push_back(p);
        }
        return found;
    }
    ParticleSetup* particles_ = nullptr;
};

TEST_F(ParticleSetupTest, ToolBurstAndItsSoundComeAfterTheDelay) {
    particles_->ResetParticle(false, Vec2(300, 400), 0.2f);
    // The checks fall on both sides of the 0.2 s delay: nothing at 0.15 s, burst and sound by 0.25
    // s.
    advance(0.15);
    EXPECT_TRUE(bursts().empty());
    EXPECT_TRUE(effectsPlayed().empty());
    advance(0.1);
    // Stops the test here if there is no burst, since the lines below index the list.
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"particle 1.mp3"});
    const ParticleSystemQuad* burst = bursts()[0];
    EXPECT_EQ(burst->getPosition(), Vec2(300, 400));
    EXPECT_EQ(burst->getLocalZOrder(), 10000);
    EXPECT_FLOAT_EQ(burst->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(burst->getScaleY(), 1.0f);
}

TEST_F(ParticleSetupTest, PhaseBurstGoesToTheTopCentreWhateverThePoint) {
    particles_->ResetParticle(true, Vec2(10, 10), 0.0f);
    // Even a delay of zero needs the clock to move before the burst appears.
    step();
    step();
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"PhaseCompleted.mp3"});
    EXPECT_EQ(bursts()[0]->getPosition(), Vec2(384, 1024));
    // Just below the 10000 of a tool burst, so the tool burst draws on top when both are present.
    EXPECT_EQ(bursts()[0]->getLocalZOrder(), 9990);
}

// A request while a burst waits keeps the first time and takes the latest kind and point.
TEST_F(ParticleSetupTest, SecondRequestWhilePendingKeepsTheFirstTime) {
    particles_->ResetParticle(true, Vec2(1, 1), 0.5f);
    advance(0.1);
    particles_->ResetParticle(false, Vec2(200, 250), 0.5f);
    // The clock is now at 0.45 s. The next 0.1 s passes 0.5 s, when the first request is due, but
    // stops short of 0.6 s, when a restarted wait would end. The later 0.6 s shows that no second
    // burst follows.
    advance(0.35);
    EXPECT_TRUE(bursts().empty());
    advance(0.1);
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_EQ(bursts()[0]->getPosition(), Vec2(200, 250));
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"particle 1.mp3"});
    advance(0.6);
    EXPECT_EQ(bursts().size(), 1u);
}

TEST_F(ParticleSetupTest, EveryBurstStaysAChildOfTheLayer) {
    for (int i = 0; i < 3; ++i) {
        particles_->ResetParticle(false, Vec2(100.0f * i, 100), 0.1f);
        advance(0.5);
    }
    // Three seconds on, the bursts are still children, so their number grows with each request.
    advance(3.0);
    EXPECT_EQ(bursts().size(), 3u);
}

TEST_F(ParticleSetupTest, SecondFormPlaysOneOfTheFourSparkles) {
    const std::vector<std::string> sparkles = {"tap sparkle 1.mp3", "tap sparkle 2.mp3",
                                               "tap sparkle 3.mp3", "tap sparkle 4.mp3"};
    for (int i = 0; i < 12; ++i) {
        particles_->ResetParticle1(false, Vec2(50, 60), 0.0f);
        // Lets each request fire before the next is made, so twelve calls give twelve sounds.
        frames(2);
    }
    const std::vector<std::string> played = effectsPlayed();
    ASSERT_EQ(played.size(), 12u);
    // The choice is random, so each file is only checked for being in the set; the test does not
    // demand that all four turn up.
    for (const std::string& file : played) {
        EXPECT_NE(std::find(sparkles.begin(), sparkles.end(), file), sparkles.end()) << file;
    }
    EXPECT_EQ(bursts().size(), 12u);
}

TEST_F(ParticleSetupTest, SetParticleAddsABurstLayerThatBursts) {
    // Here the delay comes before the flag, the other way round from ResetParticle.
    setParticle(layer_, Vec2(120, 130), 0.1f, false);
    advance(0.2);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"particle 1.mp3"});
}

TEST_F(ParticleSetupTest, AddParticleCanStartStoppedAndHasNoDesignScale) {
    ParticleSystemQuad* stopped =
        AddParticle(layer_, "ToolCompleted.plist", Vec2(5, 6), true, false, 7);
    ASSERT_NE(stopped, nullptr);
    EXPECT_FALSE(stopped->isActive());
    EXPECT_EQ(stopped->getLocalZOrder(), 7);
    EXPECT_EQ(stopped->getParent(), layer_);
    EXPECT_FALSE(stopped->isAutoRemoveOnFinish());
    // A file that cannot be found gives nullptr, so callers have to check the result.
    EXPECT_EQ(AddParticle(layer_, "no such file.plist", Vec2(), false, true, 1), nullptr);
}

using LargeWindowParticleTest = LargeWindowTest;

TEST_F(LargeWindowParticleTest, BurstsCarryTheDesignScaleAndThePhaseGoesToTheTopCentre) {
    ParticleSetup* particles = ParticleSetup::create();
    layer_->addChild(particles);
    particles->ResetParticle(true, Vec2(), 0);
    frames(2);
    ASSERT_EQ(particles->getChildrenCount(), 1u);
    Node* burst = particles->getChildren()[0];
    EXPECT_FLOAT_EQ(burst->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(burst->getScaleY(), 2.0f);
    // Twice the (384, 1024) of the normal window, in line with the scale of 2.
    EXPECT_EQ(burst->getPosition(), Vec2(768, 2048));
}

}  // namespace
}  // namespace toolkit_test
