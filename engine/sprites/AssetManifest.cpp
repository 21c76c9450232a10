/*
 * Answers picture-size lookups by name from tab-separated manifest text. pictureSize goes through
 * find, which calls refresh, so the table is brought in line with the current search paths before
 * it is searched. A name that is not listed falls back to the default size.
 */
#include "engine/sprites/AssetManifest.h"

#include <charconv>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

// The whole text must be one number: "64" passes, while "64px", an empty string and "-1" fail. The
// >= test also rejects NaN; infinity passes here but is refused by the size limit in addEntries.
bool parseDimension(const std::string& text, float& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && out >= 0.0f;
}

}  // namespace

AssetManifest& AssetManifest::getInstance() {
    static AssetManifest instance;
    return instance;
}

Size AssetManifest::pictureSize(const std::string& name) {
    if (std::optional<Size> size = find(name)) {
        return *size;
    }
    if (loggedMissing_.insert(name).second) {
        log("missing picture: %s", name.c_str());
    }
    return kDefaultSize;
}

std::optional<Size> AssetManifest::find(const std::string& name) {
    refresh();
    auto it = sizes_.find(name);
    if (it == sizes_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void AssetManifest::addEntries(const std::string& text, const std::string& source) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // getline leaves the '\r' of a CRLF ending in place, and it would make the height fail to
        // parse.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        size_t tab1 = line.find('\t');
        // A missing first tab carries npos over to tab2, so one test below covers both tabs. For
        // "hero", tab, "64", tab, "32" the tabs are at 4 and 7.
        size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        Size size;
        if (tab2 == std::string::npos || tab1 == 0 ||
            !parseDimension(line.substr(tab1 + 1, tab2 - tab1 - 1), size.width) ||
            !parseDimension(line.substr(tab2 + 1), size.height)) {
            log("%s:%d: not a picture line: %s", source.c_str(), number, line.c_str());
            continue;
        }
        if (size.width > Image::kMaxSide || size.height > Image::kMaxSide) {
            log("%s:%d: picture larger than %d x %d refused: %s", source.c_str(), number,
                Image::kMaxSide, Image::kMaxSide, line.c_str());
            continue;
        }
        // emplace keeps an existing entry, which is what gives earlier search paths priority.
        sizes_.emplace(line.substr(0, tab1), size);
    }
}

void AssetManifest::reset() {
    sizes_.clear();
    loggedMissing_.clear();
    readForPaths_.reset();
}

void AssetManifest::refresh() {
    const FileUtils* files = FileUtils::getInstance();
    const std::vector<std::string>& paths = files->getSearchPaths();
    // Only the path list is compared, so an edited manifest is not noticed until reset().
    if (readForPaths_ && *readForPaths_ == paths) {
        return;
    }
    sizes_.clear();
    for (const std::string& folder : paths) {
        std::string path = folder + kFileName;
        if (files->isFileExist(path)) {
            addEntries(files->getStringFromFile(path), path);
        }
    }
    // Stored even when no manifest was found, so later lookups do not probe the folders again.
    readForPaths_ = paths;
}

}  // namespace engine
