/*
 * Keeps typed settings in a map that is filled from one XML file at construction and written back
 * whole by a flush. Reads and setters work on the map alone; setters raise a dirty flag, which
 * only a completed flush lowers and which decides whether destroying the instance saves first.
 * Loading and saving mirror each other: the type names and the base64 mark that serializing writes
 * are the ones parsing accepts, so a change to one side needs the same change to the other.
 */
#include "engine/platform/UserDefault.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>

#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr const char* kFileName = "UserDefault.xml";
constexpr const char* kRoot = "userDefault";

// Returns a reference to one static function, so the setter and flush() share it. Left empty, it
// tests false and flush() skips it.
std::function<void()>& beforeRenameHook() {
    static std::function<void()> hook;
    return hook;
}

const char* typeName(Value::Type type) {
    switch (type) {
        case Value::Type::BOOLEAN:
            return "bool";
        case Value::Type::INTEGER:
            return "int";
        case Value::Type::FLOAT:
            return "float";
        case Value::Type::DOUBLE:
            return "double";
        default:
            return "string";
    }
}

// The whole text must be a number of type T.
template <class T>
bool parseNumber(std::string_view text, Value& out) {
    T v{};
    // from_chars stops at the first character that does not fit, so the end pointer is checked
    // too: "12abc" parses 12 but is refused, and "3000000000" as an int fails as out of range.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), v);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return false;
    }
    out = Value(v);
    return true;
}

// Accepts just the names typeName() produces. False means an unknown type or text that does not
// fit it, and `out` is then left untouched. The base64 flag matters to strings alone.
bool parseEntry(std::string_view type, std::string_view text, bool base64, Value& out) {
    if (type == "string") {
        out = Value(base64 ? Base64::decode(text) : std::string(text));
        return true;
    }
    if (type == "bool") {
        if (text != "true" && text != "false") {
            return false;
        }
        out = Value(text == "true");
        return true;
    }
    if (type == "int") {
        return parseNumber<int>(text, out);
    }
    if (type == "float") {
        return parseNumber<float>(text, out);
    }
    if (type == "double") {
        return parseNumber<double>(text, out);
    }
    return false;
}

bool writeAll(int fd, const std::string& content) {
    size_t done = 0;
    while (done < content.size()) {
        // A write may take only part of the data, so each turn goes on from `done`; one
        // interrupted by a signal is tried again.
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes a file completely and syncs it to disk before returning.
bool writeSynced(const std::string& path, const std::string& content) {
    // Truncating clears whatever an interrupted flush left in the temp file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    // close() comes first in the condition so that the descriptor is released even when writing
    // failed.
    return ::close(fd) == 0 && ok;
}

// Makes the rename itself durable.
void syncFolder(const std::string& filePath) {
    const std::string folder = std::filesystem::path(filePath).parent_path().string();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::unique_ptr<UserDefault> UserDefault::instance_;

// The first call reads the file; a call after destroyInstance() reads it afresh. The name is
// appended as it is, so the writable path must end with its separator.
UserDefault* UserDefault::getInstance() {
    if (!instance_) {
        instance_.reset(new UserDefault(FileUtils::getInstance()->getWritablePath() + kFileName));
    }
    return instance_.get();
}

void UserDefault::destroyInstance() {
    if (instance_ && instance_->dirty_) {
        instance_->flush();
    }
    instance_.reset();
}

void UserDefault::setBeforeRenameHookForTesting(std::function<void()> hook) {
    beforeRenameHook() = std::move(hook);
}

UserDefault::UserDefault(std::string path) : path_(std::move(path)) {
    load();
}

// Null means the key is absent. The pointer leads into the map and holds until that entry is
// erased.
const Value* UserDefault::find(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// The default stands in for an absent key only; a value stored with another type goes through
// Value's own conversion, as in the getters below.
bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const Value* v = find(key);
    return v ? v->asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const Value* v = find(key);
    return v ? v->asInt() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    const Value* v = find(key);
    return v ? v->asFloat() : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    const Value* v = find(key);
    return v ? v->asDouble() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key,
                                         const std::string& defaultValue) const {
    const Value* v = find(key);
    return v ? v->asString() : defaultValue;
}

// Replaces the type along with the value: a key set as an int and then as a string is saved as a
// string.
void UserDefault::set(const std::string& key, Value value) {
    values_.insert_or_assign(key, std::move(value));
    dirty_ = true;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, Value(value));
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, Value(value));
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    set(key, Value(value));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    set(key, Value(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, Value(value));
}

void UserDefault::deleteValueForKey(const std::string& key) {
    // Deleting an absent key changes nothing, so it causes no save.
    if (values_.erase(key) > 0) {
        dirty_ = true;
    }
}

void UserDefault::load() {
    std::error_code ec;
    // With no file, as on a first run, the store stays empty and nothing is logged.
    if (!std::filesystem::exists(path_, ec)) {
        return;
    }
    std::string content;
    if (!FileUtils::getInstance()->readFile(path_, content, kMaxFileBytes) || !parse(content)) {
        // parse() fills the map as it goes, so a failure at the third entry leaves two behind;
        // they are dropped to start truly empty.
        values_.clear();
        setAside();
    }
}

// All or nothing: one entry without a key or with a bad value refuses the whole file. A repeated
// key keeps its last value. A missing attribute reads as empty text, which a string accepts as its
// value and a number does not.
bool UserDefault::parse(const std::string& content) {
    pugi::xml_document doc;
    if (!doc.load_buffer(content.data(), content.size())) {
        return false;
    }
    const pugi::xml_node root = doc.child(kRoot);
    if (!root) {
        return false;
    }
    for (const pugi::xml_node& entry : root.children("entry")) {
        const pugi::xml_attribute key = entry.attribute("key");
        Value value;
        if (!key ||
            !parseEntry(entry.attribute("type").value(), entry.attribute("value").value(),
                        std::strcmp(entry.attribute("encoding").value(), "base64") == 0, value)) {
            return false;
        }
        values_.insert_or_assign(key.value(), std::move(value));
    }
    return true;
}

// Takes the first free number: with corrupt-1 and corrupt-2 present, the file becomes corrupt-3,
// so earlier ones are not overwritten.
void UserDefault::setAside() {
    std::string target;
    std::error_code ec;
    for (int n = 1;; ++n) {
        target = path_ + ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(target, ec)) {
            break;
        }
    }
    std::filesystem::rename(path_, target, ec);
    if (ec) {
        Log::write("UserDefault: cannot read %s and cannot set it aside (%s); starting empty",
                   path_.c_str(), ec.message().c_str());
    } else {
        Log::write("UserDefault: cannot read %s; set aside as %s; starting empty", path_.c_str(),
                   target.c_str());
    }
}

std::string UserDefault::serialize() const {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(kRoot);
    root.append_attribute("version") = 1;
    for (const auto& [key, value] : values_) {
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("type") = typeName(value.getType());
        const std::string text = value.asString();
        // Attributes are set from C strings, which end at the first NUL: the three bytes a, NUL, b
        // would be saved as just "a".
        if (text.find('\0') != std::string::npos) {
            entry.append_attribute("value") = Base64::encode(text).c_str();
            entry.append_attribute("encoding") = "base64";
        } else {
            entry.append_attribute("value") = text.c_str();
        }
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// The order matters: the temp file must be on disk before the rename puts it in place. Any failure
// returns early with the old file untouched and dirty_ unchanged, so unsaved changes still count
// as unsaved.
void UserDefault::flush() {
    const std::string temp = path_ + ".tmp";
    if (!writeSynced(temp, serialize())) {
        Log::writeError("UserDefault: cannot write %s (%s)", temp.c_str(), std::strerror(errno));
        return;
    }
    if (beforeRenameHook()) {
        beforeRenameHook()();
    }
    if (::rename(temp.c_str(), path_.c_str()) != 0) {
        Log::writeError("UserDefault: cannot replace %s (%s)", path_.c_str(), std::strerror(errno));
        return;
    }
    syncFolder(path_);
    dirty_ = false;
}

}  // namespace engine
