// Damaged and hostile files through the readers the game uses: each has a clear outcome (a
// placeholder, an empty result, a clamped setting), never a crash, and no heap request above the
// documented picture limit.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/Base64.h"
#include "engine/platform/PropertyList.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/TextureCache.h"
#include "tests/engine/sprites/SpritesTestSupport.h"
#include "tests/harness/AllocationWatch.h"

namespace {

using engine::Image;

// The largest picture the engine keeps, and so the most a reader may ask for at once.
constexpr size_t kPictureLimitBytes = size_t{Image::kMaxSide} * Image::kMaxSide * 4;

// Plain bitwise CRC-32 as PNG chunks use it: the register starts as all ones, takes each byte low
// bit first and is inverted on return.
uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    // The bytes are read as unsigned because a signed char such as 0x89 would widen with its upper
    // bits set and spoil the register.
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) {
            // 0u - (crc & 1u) is all ones when the lowest bit is set and zero otherwise, so the
            // polynomial goes in only when a one is shifted out, without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// PNG stores its numbers with the highest byte first: 16384 (0x4000) becomes 00 00 40 00. The
// braces build the string from four separate chars, so zero bytes are kept.
std::string bigEndian(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// GIF and TGA store sizes with the low byte first: 0x4000 becomes 00 40.
std::string littleEndian16(uint16_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8)};
}

// Lays out one PNG chunk as length, type, data, checksum. The length counts the data alone, while
// the checksum covers type and data, so an empty IEND still takes 12 bytes.
std::string chunk(const std::string& type, const std::string& data) {
    return bigEndian(static_cast<uint32_t>(data.size())) + type + data +
           bigEndian(crc32(type + data));
}

// A PNG whose header (with a correct checksum) claims the size; the pixels are a stub.
std::string pngClaiming(uint32_t width, uint32_t height) {
    // The header data must be 13 bytes: 4 for the width, 4 for the height and the 5 given here.
    // The explicit length matters, since a plain literal would end at its first zero byte.
    const std::string header =
        bigEndian(width) + bigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + chunk("IEND", "");
}

// Encodes a flat picture with the engine's own encoder, so the file is well formed and only its
// size, or a later cut, can be the reason for refusing it.
std::string realPng(int width, int height) {
    Image image(width, height);
    image.fill({10, 20, 30, 255});
    const std::vector<uint8_t> bytes = image.encodePng();
    return std::string(bytes.begin(), bytes.end());
}

// The file contents come from a function, so the large pictures are encoded when their test runs
// and not while the table is being registered.
struct BadPicture {
    const char* name;
    std::function<std::string()> bytes;
    engine::Size shown;  // the placeholder's 64 x 64 unless the file is a good picture
};

// googletest finds this by argument lookup and prints the case's name in a failure message instead
// of the raw bytes of the struct.
void PrintTo(const BadPicture& c, std::ostream* os) {
    *os << c.name;
}

class BadPictures : public sprites_test::SpritesTest,
                    public testing::WithParamInterface<BadPicture> {};

// A picture that can't be read must still give a texture, since callers use the result of addImage
// without a check; the size tells the placeholder from a real picture.
TEST_P(BadPictures, LoadAsTheirPlaceholderWithinTheLimit) {
    // The file is built and written before the watch starts, so the encoder's own buffers don't
    // count against the reader.
    writeFile("picture.png", GetParam().bytes());
    harness::AllocationWatch watch;
    engine::Texture2D* texture =
        engine::Director::getInstance()->getTextureCache()->addImage("picture.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), GetParam().shown);
    // Where allocations can't be watched only the memory check is skipped; the checks on the
    // texture above still hold.
    if (harness::AllocationWatch::available()) {
        EXPECT_LE(watch.largest(), kPictureLimitBytes);
    }
}

// The claimed sizes cover different traps: 32768 x 16384 x 4 bytes is exactly 2^31, one more than
// a signed 32-bit int can hold, and 0x7FFFFFFF is the largest such int. The pictures one past the
// limit are real files, paired with one exactly at the limit that must load. The names become test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BadPictures,
    testing::Values(
        BadPicture{"GifOfTenBytes",
                   [] { return "GIF89a" + littleEndian16(0x4000) + littleEndian16(0x4000); },
                   {64, 64}},
        BadPicture{"TgaHeaderOnly",
                   [] {
                       // 12 bytes, two 2-byte sides of 65535 and 2 more bytes make the 18 bytes of
                       // a TGA header, with no pixel after it.
                       return std::string("\0\0\2\0\0\0\0\0\0\0\0\0", 12) + littleEndian16(0xFFFF) +
                              littleEndian16(0xFFFF) + std::string("\x20\x00", 2);
                   },
                   {64, 64}},
        BadPicture{"PngClaimingTwoGigabytes", [] { return pngClaiming(32768, 16384); }, {64, 64}},
        BadPicture{"PngClaimingTheIntLimit", [] { return pngClaiming(0x7FFFFFFF, 1); }, {64, 64}},
        BadPicture{
            "PngOneWiderThanTheLimit", [] { return realPng(Image::kMaxSide + 1, 1); }, {64, 64}},
        BadPicture{
            "PngOneTallerThanTheLimit", [] { return realPng(1, Image::kMaxSide + 1); }, {64, 64}},
        BadPicture{"PngAtTheLimit",
                   [] { return realPng(Image::kMaxSide, 2); },
                   {static_cast<float>(Image::kMaxSide), 2}},
        BadPicture{"TruncatedPng", [] { return realPng(64, 32).substr(0, 60); }, {64, 64}},
        BadPicture{"Empty", [] { return std::string(); }, {64, 64}},
        BadPicture{"JpegIsNotRead",
                   [] { return std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10); },
                   {64, 64}}),
    [](const testing::TestParamInfo<BadPicture>& info) { return info.param.name; });

class BadFiles : public sprites_test::SpritesTest {};

// On some systems, Linux among them, a folder can be opened for reading and only the read fails,
// so a successful open doesn't prove there is a file.
TEST_F(BadFiles, AFolderWhereAFileShouldBeReadsAsMissing) {
    std::filesystem::create_directories(path("folder.png"));
    std::filesystem::create_directories(path("folder.plist"));
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Each folder is asked for by bare name and by full path, so both ways of finding a file are
    // covered.
    for (const std::string& name : {std::string("folder.png"), path("folder.png")}) {
        EXPECT_EQ(files->getStringFromFile(name), "") << name;
        EXPECT_TRUE(files->getDataFromFile(name).empty()) << name;
        EXPECT_TRUE(files->getValueMapFromFile(name).empty()) << name;
    }
    engine::Texture2D* texture =
        engine::Director::getInstance()->getTextureCache()->addImage(path("folder.png"));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), engine::Size(64, 64));
    // Textures have a placeholder to fall back on, but particle systems and skeleton data report
    // the failure as null, which their callers have to check.
    EXPECT_EQ(engine::ParticleSystemQuad::create("folder.plist"), nullptr);
    EXPECT_EQ(engine::SkeletonAnimation::readData(path("folder.png"), path("folder.plist"), 1.0f),
              nullptr);
}

// The entries are pasted in as they are, so they must be whole key and value pairs with any
// special characters already escaped. The lifespan is fixed to keep the cases alike in everything
// else.
std::string particlePlist(const std::string& entries) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
           "<key>particleLifespan</key><real>1</real>" +
           entries + "</dict></plist>";
}

// The last two fields are the settings expected after loading, not the ones written in the file.
struct BadParticles {
    const char* name;
    const char* entries;
    int maxParticles;
    engine::BlendFunc blend;
};

void PrintTo(const BadParticles& c, std::ostream* os) {
    *os << c.name;
}

class BadParticleFiles : public sprites_test::SpritesTest,
                         public testing::WithParamInterface<BadParticles> {};

// A bad number must not cost the whole effect: the system is still created, with the setting
// clamped or replaced.
TEST_P(BadParticleFiles, AreClampedOrFallBackToTheDefault) {
    writeFile("bad.plist", particlePlist(GetParam().entries));
    harness::AllocationWatch watch;
    engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create("bad.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), GetParam().maxParticles);
    EXPECT_EQ(system->getBlendFunc(), GetParam().blend);
    scene_->addChild(system);
    // Creation alone never emits, so the system is stepped too; that is where an endless duration
    // or an emission rate of 1e38 could push the count past its maximum.
    frames(120);
    EXPECT_LE(system->getParticleCount(), GetParam().maxParticles);
    if (harness::AllocationWatch::available()) {
        EXPECT_LE(watch.largest(), kPictureLimitBytes);
    }
}

constexpr engine::BlendFunc kDefaultBlend = engine::BlendFunc::ALPHA_PREMULTIPLIED;

// 10000 and 10001 sit on both sides of the clamp. Negative, non-numeric and NaN counts all become
// 0, and 1e10 doesn't fit an int, so the range has to be checked before any conversion. Blend
// factors fall back one by one: with source 774 and destination 12345 the source stays DST_COLOR
// and only the destination is replaced.
INSTANTIATE_TEST_SUITE_P(
    Files, BadParticleFiles,
    testing::Values(
        BadParticles{"MaxParticlesHuge", "<key>maxParticles</key><real>1e10</real>", 10000,
                     kDefaultBlend},
        BadParticles{"MaxParticlesTwoBillion",
                     "<key>maxParticles</key><integer>2000000000</integer>", 10000, kDefaultBlend},
        BadParticles{"MaxParticlesOneAboveTheClamp",
                     "<key>maxParticles</key><integer>10001</integer>", 10000, kDefaultBlend},
        BadParticles{"MaxParticlesAtTheClamp", "<key>maxParticles</key><integer>10000</integer>",
                     10000, kDefaultBlend},
        BadParticles{"MaxParticlesNegative", "<key>maxParticles</key><real>-5</real>", 0,
                     kDefaultBlend},
        BadParticles{"MaxParticlesNotANumber", "<key>maxParticles</key><string>lots</string>", 0,
                     kDefaultBlend},
        BadParticles{"MaxParticlesNaN", "<key>maxParticles</key><real>nan</real>", 0,
                     kDefaultBlend},
        BadParticles{"BlendFactorsOutOfRange",
                     "<key>maxParticles</key><integer>5</integer>"
                     "<key>blendFuncSource</key><real>1e10</real>"
                     "<key>blendFuncDestination</key><integer>-1</integer>",
                     5, kDefaultBlend},
        BadParticles{"BlendFactorUnknown",
                     "<key>maxParticles</key><integer>5</integer>"
                     "<key>blendFuncSource</key><integer>774</integer>"
                     "<key>blendFuncDestination</key><integer>12345</integer>",
                     5,
                     {engine::BlendFunc::DST_COLOR, engine::BlendFunc::ONE_MINUS_SRC_ALPHA}},
        BadParticles{"LifespanInfinite",
                     "<key>maxParticles</key><integer>5</integer>"
                     "<key>duration</key><real>inf</real><key>emissionRate</key><real>1e38</real>",
                     5, kDefaultBlend}),
    [](const testing::TestParamInfo<BadParticles>& info) { return info.param.name; });

// An embedded picture that unpacks to more than any accepted PNG could be is not unpacked.
TEST_F(BadFiles, AnEmbeddedPictureUnpackingPastTheLimitIsAPlaceholder) {
    // The data is 1 MiB larger than the largest accepted picture. Zeros pack to about a thousandth
    // of their size, so the file itself stays small.
    const std::string zeros(kPictureLimitBytes + (1 << 20), '\0');
    // compressBound gives the worst case, which compress2 needs as room; the call then overwrites
    // packedSize with the length really used.
    uLongf packedSize = compressBound(zeros.size());
    std::string packed(packedSize, '\0');
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                        reinterpret_cast<const Bytef*>(zeros.data()), zeros.size(), 9),
              Z_OK);
    // Drops the unused tail, so that only the compressed stream is encoded into the file.
    packed.resize(packedSize);
    // No bomb.png is written, so the embedded data is the only source the texture could come from.
    writeFile("bomb.plist", particlePlist("<key>maxParticles</key><integer>5</integer>"
                                          "<key>textureFileName</key><string>bomb.png</string>"
                                          "<key>textureImageData</key><string>" +
                                          engine::Base64::encode(packed) + "</string>"));
    // The watch must start after the zeros exist, because that string alone is above the limit
    // being checked.
    harness::AllocationWatch watch;
    engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create("bomb.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTexture()->getContentSize(), engine::Size(64, 64));
    if (harness::AllocationWatch::available()) {
        EXPECT_LE(watch.largest(), kPictureLimitBytes);
    }
}

// Opens every array before closing any, so each holds the next: depth 2 gives two opening tags
// followed by two closing ones. Building it in loops keeps the test itself from recursing.
std::string arrays(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "<array>";
    }
    for (int i = 0; i < depth; ++i) {
        text += "</array>";
    }
    return text;
}

// The depth counts the arrays only; the surrounding plist element is not part of it.
std::string nested(int depth) {
    return "<plist version=\"1.0\">" + arrays(depth) + "</plist>";
}

// The deepest accepted list and the first refused one fix the limit exactly, while 100000 levels
// would exhaust the stack of a parser that recursed without one. Refusal gives a null value and
// not a tree cut off at the limit.
TEST_F(BadFiles, PropertyListsNestedTooDeepAreRefusedWhole) {
    const std::string deepest = nested(engine::PropertyList::kMaxDepth);
    EXPECT_EQ(engine::PropertyList::parse(deepest.data(), deepest.size()).getType(),
              engine::Value::Type::VECTOR);
    for (int depth : {engine::PropertyList::kMaxDepth + 1, 100000}) {
        const std::string text = nested(depth);
        EXPECT_TRUE(engine::PropertyList::parse(text.data(), text.size()).isNull()) << depth;
    }
    // The same depth again, now below a dictionary and read from a file, to show that the refusal
    // reaches a real user of the parser as null.
    writeFile("deep.plist",
              "<plist version=\"1.0\"><dict><key>a</key>" + arrays(100000) + "</dict></plist>");
    EXPECT_EQ(engine::ParticleSystemQuad::create("deep.plist"), nullptr);
}

// The limit holds for each side and not for the area: 4097 x 10 is refused though it has far fewer
// pixels than the accepted 4096 x 4096.
TEST_F(BadFiles, ManifestSizesAboveThePictureLimitAreRefusedByName) {
    writeFile("manifest.txt", "huge.png\t60000\t60000\nwide.png\t4097\t10\nedge.png\t4096\t4096\n");
    engine::AssetManifest& manifest = engine::AssetManifest::getInstance();
    EXPECT_EQ(manifest.find("edge.png"), engine::Size(4096, 4096));
    EXPECT_FALSE(manifest.find("huge.png"));
    EXPECT_FALSE(manifest.find("wide.png"));
    // Exactly two refusals are expected, each naming its picture, so the accepted edge.png must
    // not be reported.
    int refusals = 0;
    for (const engine::LogLine& line : engine::Log::lines()) {
        if (line.text.find("refused") != std::string::npos) {
            ++refusals;
            EXPECT_TRUE(line.text.find("huge.png") != std::string::npos ||
                        line.text.find("wide.png") != std::string::npos)
                << line.text;
        }
    }
    EXPECT_EQ(refusals, 2);
    // huge.png is named in the manifest but has no file. Taking the manifest at its word would
    // mean 60000 x 60000 x 4 bytes, about 14 GB, so the usual placeholder must appear instead.
    harness::AllocationWatch watch;
    engine::Texture2D* texture =
        engine::Director::getInstance()->getTextureCache()->addImage("huge.png");
    EXPECT_EQ(texture->getContentSize(), engine::Size(64, 64));
    if (harness::AllocationWatch::available()) {
        EXPECT_LE(watch.largest(), kPictureLimitBytes);
    }
}

}  // namespace
