#pragma once

// Writes a random permutation of 0 .. count - 1 into `out` (Fisher-Yates on the game's random
// source) and logs each entry. A count of 0 leaves `out` untouched.
void GenerateRandomUniqueNSValue(int count, int* out);
