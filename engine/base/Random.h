#pragma once

#include <cstdint>

namespace engine {

// The one random source of the game and the engine. Mersenne Twister, mapped to ranges by plain
// arithmetic, so a seed gives the same numbers with every compiler and standard library.
class Random {
public:
    static constexpr uint32_t kDefaultSeed = 5489u;

    static void setSeed(uint32_t seed);
    static uint32_t next();
};

// Uniform integer in [min, max], both included (the bounds may come in either order).
int random(int min, int max);
// Uniform float in [0, 1).
float rand_0_1();
// Uniform float in [-1, 1).
float rand_minus1_1();
// Stands in for the platform's rand() / arc4random(): 0 .. 0x7fffffff.
int platformRand();

}  // namespace engine
