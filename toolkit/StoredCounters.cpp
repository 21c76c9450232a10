/*
 * Each change reads the stored number and writes it back one higher or lower. Nothing stops at 0,
 * so decrementing an absent key stores -1.
 */
#include "toolkit/StoredCounters.h"

#include "app/StoredSettings.h"

void IncrementItem(const char* key) {
    StoredSettings::setInt(key, GetValueForKey(key) + 1);
}

void DecrementItem(const char* key) {
    StoredSettings::setInt(key, GetValueForKey(key) - 1);
}

int GetValueForKey(const char* key) {
    return StoredSettings::getInt(key);
}
