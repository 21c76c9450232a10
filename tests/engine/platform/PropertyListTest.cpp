/*
 * Checks how property list XML is turned into a tree of Value objects. One document with all the
 * supported kinds of element is parsed and the type and content of each entry are compared, and a
 * second test covers an array at the top level and input that cannot be parsed.
 */
#include "engine/platform/PropertyList.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

constexpr char kEveryType[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>name</key>
    <string>cat's  paw &amp; tail</string>
    <key>blank</key>
    <string>   </string>
    <key>empty</key>
    <string/>
    <key>count</key>
    <integer>-12</integer>
    <key>huge</key>
    <integer>10000000000</integer>
    <key>speed</key>
    <real>-0.125</real>
    <key>yes</key>
    <true/>
    <key>no</key>
    <false/>
    <key>blob</key>
    <data>
    AAEC/w==
    </data>
    <key>when</key>
    <date>2014-05-01T10:00:00Z</date>
    <key>frames</key>
    <array>
        <string>a.png</string>
        <integer>3</integer>
        <dict>
            <key>x</key>
            <real>1.5</real>
        </dict>
        <array/>
    </array>
</dict>
</plist>
)";

TEST(PropertyListTest, ReadsEveryElementType) {
    // The array ends with a terminating zero that is not part of the document, hence the size
    // minus 1.
    const Value root = PropertyList::parse(kEveryType, sizeof kEveryType - 1);
    ASSERT_EQ(root.getType(), Value::Type::MAP);
    const ValueMap& m = root.asValueMap();
    EXPECT_EQ(m.size(), 11u);

    EXPECT_EQ(m.at("name").getType(), Value::Type::STRING);
    // Entities are decoded, but double spaces and strings made only of spaces are kept as they
    // are.
    EXPECT_EQ(m.at("name").asString(), "cat's  paw & tail");
    EXPECT_EQ(m.at("blank").asString(), "   ");
    EXPECT_EQ(m.at("empty").getType(), Value::Type::STRING);
    EXPECT_EQ(m.at("empty").asString(), "");
    EXPECT_EQ(m.at("count").getType(), Value::Type::INTEGER);
    EXPECT_EQ(m.at("count").asInt(), -12);
    // 10000000000 is larger than a 32-bit int can hold (at most 2147483647), so it becomes a
    // double instead of being cut off.
    EXPECT_EQ(m.at("huge").getType(), Value::Type::DOUBLE);
    EXPECT_EQ(m.at("huge").asDouble(), 1e10);
    EXPECT_EQ(m.at("speed").getType(), Value::Type::DOUBLE);
    EXPECT_EQ(m.at("speed").asDouble(), -0.125);
    EXPECT_EQ(m.at("yes").getType(), Value::Type::BOOLEAN);
    EXPECT_TRUE(m.at("yes").asBool());
    EXPECT_EQ(m.at("no").getType(), Value::Type::BOOLEAN);
    EXPECT_FALSE(m.at("no").asBool());
    // The decoded data starts with a zero byte, so the expected string needs its length of 4
    // given. The line breaks around the encoded text are ignored.
    EXPECT_EQ(m.at("blob").asString(), std::string("\x00\x01\x02\xff", 4));
    // Dates have no type of their own and stay as text.
    EXPECT_EQ(m.at("when").asString(), "2014-05-01T10:00:00Z");

    const ValueVector& frames = m.at("frames").asValueVector();
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].asString(), "a.png");
    EXPECT_EQ(frames[1].asInt(), 3);
    EXPECT_EQ(frames[2].asValueMap().at("x").asDouble(), 1.5);
    // An empty array is still a vector and not a null value, so callers can tell it from a failed
    // parse.
    EXPECT_EQ(frames[3].getType(), Value::Type::VECTOR);
    EXPECT_TRUE(frames[3].asValueVector().empty());
}

TEST(PropertyListTest, TopLevelArrayAndBrokenInput) {
    const std::string array = "<plist><array><true/><real>2</real></array></plist>";
    const Value v = PropertyList::parse(array.data(), array.size());
    ASSERT_EQ(v.getType(), Value::Type::VECTOR);
    EXPECT_EQ(v.asValueVector().size(), 2u);

    // Empty input, a document that breaks off in the middle and plain text all give a null Value.
    // The entry already begun in the second one is not returned as a partial map.
    for (const std::string broken : {"", "<plist><dict><key>a</key>", "not xml at all"}) {
        EXPECT_TRUE(PropertyList::parse(broken.data(), broken.size()).isNull()) << broken;
    }
}

}  // namespace
}  // namespace engine
