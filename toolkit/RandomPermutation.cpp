/*
 * Shuffles a local list and then copies it out, so `out` needs room for `count` ints and its old
 * contents do not matter.
 */
#include "toolkit/RandomPermutation.h"

#include <numeric>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

void GenerateRandomUniqueNSValue(int count, int* out) {
    if (count <= 0) {
        return;
    }
    std::vector<int> values(static_cast<size_t>(count));
    std::iota(values.begin(), values.end(), 0);
    // Position i swaps with one from 0 to i and is then final. For 0 1 2, drawing j = 0 at i = 2
    // gives 2 1 0, and j = 0 at i = 1 gives 1 2 0.
    for (int i = count - 1; i >= 0; --i) {
        const int j = static_cast<int>(engine::Random::next() % static_cast<uint32_t>(i + 1));
        std::swap(values[i], values[j]);
    }
    for (int i = 0; i < count; ++i) {
        out[i] = values[i];
        engine::log("NewAry[%d]=%d", i, out[i]);
    }
}
