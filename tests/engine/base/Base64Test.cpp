/*
 * Checks Base64 in both directions, against the standard test vectors and by a round trip of all
 * byte values.
 */
#include "engine/base/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Base64Test, KnownVectors) {
    struct Case {
        std::string plain, encoded;
    };
    // The lengths 0 to 6 cover each padding case: one byte left over gives two equals signs, two
    // give one, and none gives no padding.
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::encode(c.plain), c.encoded);
        EXPECT_EQ(Base64::decode(c.encoded), c.plain);
    }
}

TEST(Base64Test, RoundTripsEveryByteAndSkipsLineBreaks) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    std::string encoded = Base64::encode(bytes);
    EXPECT_EQ(Base64::decode(encoded), bytes);
    // The 256 bytes encode to 344 characters. The string grows by three with each insertion, so
    // later breaks fall inside groups of four and not just between them.
    for (size_t at = 60; at < encoded.size(); at += 61) {
        encoded.insert(at, "\n\t ");
    }
    EXPECT_EQ(Base64::decode(encoded), bytes);
}

}  // namespace
}  // namespace engine
