#include "app/AppSecrets.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

std::string trimmed(const std::string& text) {
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
    auto end =
        std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), isSpace).base();
    return std::string(begin, end);
}

bool isAccessString(const std::string& value) {
    return value.size() == 49 && std::all_of(value.begin(), value.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'z');
           });
}

bool isExtractorKey(const std::string& value) {
    return value.size() == 3 &&
           std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

std::string AppSecrets::accessString() {
    return read(kAccessString, isAccessString);
}

std::string AppSecrets::extractorKey() {
    return read(kExtractorKey, isExtractorKey);
}

std::string AppSecrets::settingsPath() {
    const char* configured = std::getenv(kEnvironmentVariable);
    if (configured && *configured) {
        return configured;
    }
    return engine::FileUtils::getInstance()->getWritablePath() + kDefaultFileName;
}

std::string AppSecrets::read(const char* name, bool (*valid)(const std::string&)) {
    std::ifstream file(settingsPath());
    std::string line;
    while (std::getline(file, line)) {
        const std::string entry = trimmed(line);
        const size_t equals = entry.find('=');
        if (entry.empty() || entry.front() == '#' || equals == std::string::npos ||
            trimmed(entry.substr(0, equals)) != name) {
            continue;
        }
        std::string value = trimmed(entry.substr(equals + 1));
        if (valid(value)) {
            return value;
        }
        engine::log("secret setting \"%s\" is malformed", name);
        return std::string();
    }
    engine::log("secret setting \"%s\" is missing", name);
    return std::string();
}
