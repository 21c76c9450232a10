#include "engine/base/Random.h"

#include <random>
#include <utility>

namespace engine {
namespace {
std::mt19937& generator() {
    static std::mt19937 gen(Random::kDefaultSeed);
    return gen;
}
}  // namespace

void Random::setSeed(uint32_t seed) {
    generator().seed(seed);
}

uint32_t Random::next() {
    return static_cast<uint32_t>(generator()());
}

int random(int min, int max) {
    if (min > max) {
        std::swap(min, max);
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    // Multiply-shift keeps the mapping exact and portable; span is at most 2^32.
    const uint64_t offset = (static_cast<uint64_t>(Random::next()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float rand_0_1() {
    // 24 bits fill a float's mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>(Random::next() >> 8) * (1.0f / 16777216.0f);
}

float rand_minus1_1() {
    return rand_0_1() * 2.0f - 1.0f;
}

int platformRand() {
    return static_cast<int>(Random::next() >> 1);
}

}  // namespace engine
