/*
 * Packs known bytes with zlib and checks that inflateAuto gives them back from both gzip and zlib
 * streams. sample supplies repeatable data, deflateWith wraps it in the chosen format, and the
 * tests feed the result to inflateAuto whole, cut, altered or with an output cap. Failure shows as
 * a result that tests false, which is kept apart from a successful but empty one.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>

#include "engine/base/Inflate.h"

using namespace engine;

namespace {

// Every seventh byte comes from the generator's top byte and the rest cycle through 'a' to 'm', so
// the data compresses without being trivial and is the same on each run.
std::vector<uint8_t> sample(size_t n) {
    std::vector<uint8_t> data(n);
    uint32_t x = 12345;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1103515245 + 12345;
        data[i] = static_cast<uint8_t>(i % 7 == 0 ? x >> 24 : 'a' + i % 13);
    }
    return data;
}

// windowBits 15 writes a zlib stream, 15 + 16 a gzip one.
std::vector<uint8_t> deflateWith(const std::vector<uint8_t>& data, int windowBits) {
    z_stream s{};
    EXPECT_EQ(deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY),
              Z_OK);
    // The single deflate call below must finish the stream, so the buffer has to hold the worst
    // case.
    std::vector<uint8_t> out(deflateBound(&s, data.size()) + 32);
    s.next_in = const_cast<Bytef*>(data.data());
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

TEST(Inflate, UnpacksGzipAndZlib) {
    const std::vector<uint8_t> data = sample(300000);
    const std::vector<uint8_t> gzip = deflateWith(data, 15 + 16);
    ASSERT_EQ(gzip[0], 0x1f);
    ASSERT_EQ(gzip[1], 0x8b);
    EXPECT_EQ(inflateAuto(gzip.data(), gzip.size()), data);

    // compress reads size as the capacity and overwrites it with the packed length, so the check
    // passes size, not zlib.size().
    uLongf size = compressBound(data.size());
    std::vector<uint8_t> zlib(size);
    ASSERT_EQ(compress(zlib.data(), &size, data.data(), data.size()), Z_OK);
    EXPECT_EQ(inflateAuto(zlib.data(), size), data);
}

TEST(Inflate, RejectsDamagedStreams) {
    const std::vector<uint8_t> gzip = deflateWith(sample(5000), 15 + 16);
    EXPECT_FALSE(inflateAuto(gzip.data(), gzip.size() / 2));
    std::vector<uint8_t> corrupt = gzip;
    // A gzip stream ends with four CRC bytes and four length bytes, so size - 6 is the third CRC
    // byte: the data still unpacks and only the check can fail.
    corrupt[corrupt.size() - 6] ^= 0xFF;  // the checksum
    EXPECT_FALSE(inflateAuto(corrupt.data(), corrupt.size()));
    const std::string text = "not compressed at all";
    EXPECT_FALSE(inflateAuto(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    EXPECT_FALSE(inflateAuto(nullptr, 0));
}

TEST(Inflate, StopsAtTheOutputCap) {
    const std::vector<uint8_t> zeros(1 << 20, 0);
    const std::vector<uint8_t> packed = deflateWith(zeros, 15);
    // The 1048576 zeros exceed the cap of 100000, which must give no result rather than a
    // shortened one; 2 << 20 leaves room.
    EXPECT_FALSE(inflateAuto(packed.data(), packed.size(), 100000));
    EXPECT_EQ(inflateAuto(packed.data(), packed.size(), 2 << 20), zeros);
}

TEST(Inflate, EmptyPayload) {
    const std::vector<uint8_t> gzip = deflateWith({}, 15 + 16);
    const auto out = inflateAuto(gzip.data(), gzip.size());
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->empty());
}

}  // namespace
