#pragma once

#include <string>

// The game's writes to the settings store, each flushed at once so a killed process keeps it.
// Reads go straight to the store; absent keys read false, 0, 0.0 or "".
class StoredSettings {
public:
    static bool getBool(const std::string& key);
    static int getInt(const std::string& key);
    static float getFloat(const std::string& key);
    static std::string getString(const std::string& key);

    static void setBool(const std::string& key, bool value);
    static void setInt(const std::string& key, int value);
    static void setFloat(const std::string& key, float value);
    static void setString(const std::string& key, const std::string& value);
};
