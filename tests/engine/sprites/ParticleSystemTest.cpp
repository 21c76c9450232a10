/*
 * Feeds particle systems with generated settings files and checks what they read, emit and draw. A
 * map of settings is turned into a property list, written to the test's folder and loaded by name,
 * so a test can change a few entries and leave the rest alone. Time advances by frames of a
 * sixtieth of a second, and the expected counts follow from the lifespan, the duration and that
 * step. Random numbers come from a global seed, so tests that compare drawings set it before they
 * create a system. One helper wraps data as a zlib stream for a picture embedded in the settings.
 */
#include "engine/sprites/ParticleSystemQuad.h"

#include <map>
#include <sstream>

#include "engine/base/Base64.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "tests/engine/sprites/SpritesTestSupport.h"

namespace {

using engine::Image;
using engine::ParticleSystemQuad;

using Settings = std::map<std::string, std::string>;

// A small fountain: gravity mode, 40 particles living about a second.
Settings fountain() {
    // Values are text so that a test can replace an entry before the file is written. Lifespans
    // run from 0.7 to 1.3 seconds, and the frame counts in the tests below depend on that range.
    return {{"maxParticles", "40"},
            {"duration", "-1"},
            {"emitterType", "0"},
            {"particleLifespan", "1.0"},
            {"particleLifespanVariance", "0.3"},
            {"angle", "90"},
            {"angleVariance", "30"},
            {"speed", "120"},
            {"speedVariance", "40"},
            {"gravityx", "0"},
            {"gravityy", "-100"},
            {"sourcePositionVariancex", "20"},
            {"sourcePositionVariancey", "0"},
            {"startParticleSize", "12"},
            {"startParticleSizeVariance", "4"},
            {"finishParticleSize", "2"},
            {"startColorRed", "1"},
            {"startColorGreen", "0.5"},
            {"startColorBlue", "0.2"},
            {"startColorAlpha", "1"},
            {"startColorVarianceRed", "0.2"},
            {"finishColorAlpha", "0"},
            {"blendFuncSource", "770"},
            {"blendFuncDestination", "771"},
            {"textureFileName", "spark.png"}};
}

std::string plist(const Settings& settings) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [key, value] : settings) {
        // Two keys are written as strings and every other key as a real number, so a new text
        // setting has to be added here. Values go out unescaped and must not contain XML markup
        // characters.
        const bool number = key != "textureFileName" && key != "textureImageData";
        out << "<key>" << key << "</key>";
        out << (number ? "<real>" : "<string>") << value << (number ? "</real>" : "</string>")
            << "\n";
    }
    out << "</dict></plist>\n";
    return out.str();
}

// A zlib stream of one stored (uncompressed) block.
std::string zlibStored(const std::vector<uint8_t>& data) {
    // The first two bytes are the zlib header, which read as one big-endian number must be a
    // multiple of 31: 0x7801 is 30721, or 31 * 991. The third byte marks a final, stored block.
    std::string out = {char(0x78), char(0x01), char(0x01)};
    // A stored block holds its length in 16 bits, so the data may be at most 65535 bytes. The
    // length goes out low byte first, followed by its complement: 300 is written as 2C 01 D3 FE.
    const uint16_t len = static_cast<uint16_t>(data.size());
    out += char(len & 0xFF);
    out += char(len >> 8);
    out += char(~len & 0xFF);
    out += char((~len >> 8) & 0xFF);
    out.append(data.begin(), data.end());
    // This is the Adler-32 checksum, with a starting at 1 and both sums kept modulo 65521. A
    // single byte 5 gives a = 6 and b = 6, so the result is 0x00060006.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    const uint32_t adler = (b << 16) | a;
    // The checksum is written high byte first, unlike the block length above.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += char((adler >> shift) & 0xFF);
    }
    return out;
}

class ParticleSystemTest : public sprites_test::SpritesTest {
protected:
    void SetUp() override {
        SpritesTest::SetUp();
        writePicture("spark.png", 8, 8, {255, 255, 255, 255});
        writeFile("fountain.plist", plist(fountain()));
    }

    // Runs the fountain for `frames` frames from `seed` and returns what it drew.
    Image run(uint32_t seed, int frameCount) {
        // Seeding comes before creation so that every random number the system uses follows from
        // the seed.
        engine::Random::setSeed(seed);
        ParticleSystemQuad* system = ParticleSystemQuad::create("fountain.plist");
        // A fatal ASSERT would not compile here, because it returns without a value and this
        // function returns an image.
        EXPECT_NE(system, nullptr);
        system->setPosition(128, 40);
        scene_->addChild(system);
        frames(frameCount);
        Image out = sprites_test::drawAlone(system, 256, 256);
        // The picture is taken before the system leaves the scene, and removing it keeps one run
        // from adding to the next.
        system->removeFromParentAndCleanup(true);
        return out;
    }
};

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSamePixels) {
    const Image first = run(42, 45);
    const Image second = run(42, 45);
    EXPECT_GT(sprites_test::coveredPixels(first), 200);
    EXPECT_EQ(first.pixels(), second.pixels());
    // A different seed must change the picture, otherwise the equality above would also hold for a
    // system that ignores the seed.
    EXPECT_NE(first.pixels(), run(43, 45).pixels());
}

TEST_F(ParticleSystemTest, ReadsTheEmitterSettings) {
    ParticleSystemQuad* system = ParticleSystemQuad::create("fountain.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 40);
    EXPECT_EQ(system->getDuration(), ParticleSystemQuad::kDurationInfinity);
    // The rate comes from the particle limit divided by the mean lifespan, 40 / 1.0, and the
    // lifespan variance plays no part in it.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 40.0f);
    EXPECT_EQ(system->getGravity(), engine::Vec2(0, -100));
    EXPECT_EQ(system->getEmitterMode(), ParticleSystemQuad::Mode::GRAVITY);
    // Premultiplied pictures: a source-alpha factor acts as one.
    EXPECT_EQ(system->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 8);
    EXPECT_EQ(ParticleSystemQuad::create("missing.plist"), nullptr);
}

TEST_F(ParticleSystemTest, EmitsOnlyWhileRunningInTheScene) {
    // No parent holds the system during the first 30 frames, so this reference keeps it alive
    // until it joins the scene.
    engine::RefPtr<ParticleSystemQuad> system = ParticleSystemQuad::create("fountain.plist");
    frames(30);
    EXPECT_EQ(system->getParticleCount(), 0);
    scene_->addChild(system.get());
    frames(30);
    // Half a second at 40 particles a second gives about 20, and none can have died yet because
    // the shortest life is 0.7 seconds.
    EXPECT_GT(system->getParticleCount(), 10);
    EXPECT_LE(system->getParticleCount(), 40);
}

TEST_F(ParticleSystemTest, StopAndResetSystem) {
    ParticleSystemQuad* system = ParticleSystemQuad::create("fountain.plist");
    scene_->addChild(system);
    frames(20);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    const int alive = system->getParticleCount();
    step();
    EXPECT_LE(system->getParticleCount(), alive);
    // Two seconds exceed the longest life of 1.3 seconds, so every particle that was alive when
    // emission stopped is gone.
    frames(120);
    EXPECT_EQ(system->getParticleCount(), 0);
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    frames(10);
    EXPECT_GT(system->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, AutoRemoveWaitsForTheDurationAndTheLastParticle) {
    Settings settings = fountain();
    settings["duration"] = "0.5";
    // Without variance each particle lives exactly one second, which makes the time of the last
    // death predictable: 0.5 s of emission plus 1 s.
    settings["particleLifespanVariance"] = "0";
    writeFile("burst.plist", plist(settings));
    ParticleSystemQuad* system = ParticleSystemQuad::create("burst.plist");
    system->setAutoRemoveOnFinish(true);
    scene_->addChild(system);

    frames(33);  // 0.55 s: the emitter has stopped, its particles still fly
    EXPECT_FALSE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    frames(50);  // 1.38 s: particles born near 0.5 s live until about 1.5 s
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    frames(15);  // 1.63 s: the last one has died
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, NodeScaleScalesTheDrawing) {
    auto drawn = [&](float scale) {
        // Each call seeds again, so both scales draw the same particles and it does not matter
        // which call is evaluated first.
        engine::Random::setSeed(7);
        ParticleSystemQuad* system = ParticleSystemQuad::create("fountain.plist");
        system->setPosition(128, 40);
        system->setScale(scale);
        scene_->addChild(system);
        frames(30);
        const int covered = sprites_test::coveredPixels(sprites_test::drawAlone(system, 256, 256));
        system->removeFromParentAndCleanup(true);
        return covered;
    };
    // Doubling both directions can cover up to four times the area. Overlapping particles and the
    // image edge change that figure, so the test asks for more than twice.
    EXPECT_GT(drawn(2.0f), drawn(1.0f) * 2);
}

TEST_F(ParticleSystemTest, RadiusModeCirclesBetweenTheRadii) {
    Settings settings = fountain();
    settings["emitterType"] = "1";
    // With equal radii a particle has no distance to travel inwards, so it stays 50 units out for
    // its whole life while it turns.
    settings["maxRadius"] = "50";
    settings["minRadius"] = "50";
    settings["rotatePerSecond"] = "90";
    writeFile("ring.plist", plist(settings));
    ParticleSystemQuad* system = ParticleSystemQuad::create("ring.plist");
    system->setPositionType(ParticleSystemQuad::PositionType::GROUPED);
    scene_->addChild(system);
    frames(20);
    ASSERT_GT(system->getParticleCount(), 0);
    for (const auto& p : system->getParticles()) {
        // Positions are measured from (0, 0), so the length of the vector is the radius itself.
        EXPECT_NEAR(std::hypot(p.pos.x, p.pos.y), 50.0f, 1e-3);
    }
}

TEST_F(ParticleSystemTest, AnEmbeddedPictureIsUsedWhenTheFileIsMissing) {
    // The uneven 3 x 5 size tells this picture apart from the 8 x 8 spark and would reveal swapped
    // sides.
    Image picture(3, 5);
    picture.fill({255, 255, 255, 255});
    Settings settings = fountain();
    settings["textureFileName"] = "embedded only.png";
    // The picture is encoded as PNG, wrapped as zlib and then written as Base64 text, so the
    // loader has to undo these steps in reverse order.
    settings["textureImageData"] = engine::Base64::encode(zlibStored(picture.encodePng()));
    writeFile("embedded.plist", plist(settings));

    ParticleSystemQuad* system = ParticleSystemQuad::create("embedded.plist");
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 3);
    EXPECT_EQ(system->getTexture()->getPixelsHigh(), 5);
    EXPECT_EQ(logLinesContaining("missing picture"), 0);
}

}  // namespace
