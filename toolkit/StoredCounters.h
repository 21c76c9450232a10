#pragma once

// Counters in the settings store under a key the caller names; an absent key reads 0. Each
// change is flushed at once.

void IncrementItem(const char* key);
void DecrementItem(const char* key);
int GetValueForKey(const char* key);
