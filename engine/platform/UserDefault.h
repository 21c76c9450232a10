#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Value.h"

namespace engine {

// The game's settings, kept in "UserDefault.xml" in the writable folder. Setters change memory;
// `flush()` saves atomically (temp file, fsync, rename), so after a crash the file holds either
// the old or the new content. Values keep the type they were written with.
//
// File format:
//   <userDefault version="1">
//     <entry key="level1" type="bool|int|float|double|string" value="..."/>
//   </userDefault>
// Numbers are written in their shortest exact form; a string holding NUL bytes is written
// base64-encoded with encoding="base64". A file that cannot be read or parsed (a folder, a file
// above kMaxFileBytes, damaged XML) is renamed to
// "UserDefault.xml.corrupt-N" (never deleted), logged once, and the store starts empty.
class UserDefault {
public:
    // The game stores a few hundred short entries (about 20 KiB); a file far larger is not its
    // file, and rewriting it on every flush would stall the game, so it is set aside unread.
    static constexpr size_t kMaxFileBytes = 256 * 1024;

    static UserDefault* getInstance();
    // Saves unsaved changes first.
    static void destroyInstance();

    // Absent keys read false, 0, 0.0 and "" (or the given default).
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key,
                                const std::string& defaultValue = std::string()) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    void flush();
    const std::string& getFilePath() const { return path_; }

    // Runs inside `flush()` after the new content is synced to the temp file and before it
    // replaces the old file, so a test can end the process exactly there.
    static void setBeforeRenameHookForTesting(std::function<void()> hook);

private:
    explicit UserDefault(std::string path);

    const Value* find(const std::string& key) const;
    void set(const std::string& key, Value value);
    void load();
    bool parse(const std::string& content);
    void setAside();
    std::string serialize() const;

    std::string path_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;

    static std::unique_ptr<UserDefault> instance_;
};

}  // namespace engine
