/*
 * Reads a text atlas line by line into pages and regions. A line without a colon is a name: it
 * opens a page at the start or after a blank line, and otherwise a region on the latest page. A
 * line with a colon is a key and value for the region or page opened last. Unknown keys and
 * unreadable values leave the fields as they were, so parsing goes on.
 */
#include "engine/skeleton/Atlas.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace engine::skeleton {

namespace {

std::string_view trim(std::string_view s) {
    // The carriage return is included so that files with Windows line endings read the same.
    constexpr std::string_view blanks = " \t\r\f\v";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

// The comma-separated integers of a value, or nothing when any of the first `count` is unreadable.
std::optional<std::vector<int>> readInts(std::string_view value, size_t count) {
    std::vector<int> out;
    while (out.size() < count) {
        size_t comma = value.find(',');
        std::string_view item = trim(value.substr(0, comma));
        int number = 0;
        auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), number);
        // The end check rejects trailing characters, as in "12px"; from_chars itself reports a
        // number too large for int.
        if (item.empty() || error != std::errc() || end != item.data() + item.size()) {
            return std::nullopt;
        }
        out.push_back(number);
        if (comma == std::string_view::npos) {
            break;
        }
        value.remove_prefix(comma + 1);
    }
    if (out.size() < count) {
        return std::nullopt;
    }
    return out;
}

// Ties a key to the two region fields it fills, so that the two-number keys share one loop in
// applyRegionKey.
struct PairKey {
    std::string_view key;
    int AtlasRegion::*first;
    int AtlasRegion::*second;
};

constexpr PairKey kPairKeys[] = {
    {"xy", &AtlasRegion::x, &AtlasRegion::y},
    {"size", &AtlasRegion::width, &AtlasRegion::height},
    {"orig", &AtlasRegion::originalWidth, &AtlasRegion::originalHeight},
    {"offset", &AtlasRegion::offsetX, &AtlasRegion::offsetY},
};

void applyRegionKey(AtlasRegion& region, std::string_view key, std::string_view value) {
    if (key == "rotate") {
        region.rotate = value == "true" || value == "90";
        return;
    }
    for (const PairKey& pair : kPairKeys) {
        if (key == pair.key) {
            // Both numbers are read before either field is written, so a bad value never leaves
            // half a pair.
            if (auto v = readInts(value, 2)) {
                region.*pair.first = (*v)[0];
                region.*pair.second = (*v)[1];
            }
            return;
        }
    }
    // The newer one-line forms: bounds x, y, w, h and offsets x, y, original w, original h.
    if (key == "bounds") {
        if (auto v = readInts(value, 4)) {
            region.x = (*v)[0];
            region.y = (*v)[1];
            region.width = (*v)[2];
            region.height = (*v)[3];
        }
    } else if (key == "offsets") {
        if (auto v = readInts(value, 4)) {
            region.offsetX = (*v)[0];
            region.offsetY = (*v)[1];
            region.originalWidth = (*v)[2];
            region.originalHeight = (*v)[3];
        }
    }
}

void applyPageKey(AtlasPage& page, std::string_view key, std::string_view value) {
    if (key == "size") {
        if (auto v = readInts(value, 2)) {
            page.width = (*v)[0];
            page.height = (*v)[1];
        }
    }
}

}  // namespace

Atlas Atlas::parse(const std::string& text) {
    Atlas atlas;
    // A blank line ends a page: the next name line starts a new one.
    bool expectPage = true;
    bool inRegion = false;
    std::string_view rest = text;
    while (!rest.empty()) {
        size_t newline = rest.find('\n');
        std::string_view line = trim(rest.substr(0, newline));
        // A last line without a newline leaves nothing to read, which ends the loop.
        rest = newline == std::string_view::npos ? std::string_view{} : rest.substr(newline + 1);
        if (line.empty()) {
            expectPage = true;
            continue;
        }
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            if (expectPage) {
                // The page's size stays 0 unless a size line follows.
                atlas.pages_.push_back({std::string(line)});
                expectPage = false;
                inRegion = false;
            } else {
                AtlasRegion region;
                region.name = std::string(line);
                // A page exists here, because expectPage starts true and only adding a page clears
                // it.
                region.page = atlas.pages_.back().name;
                atlas.regions_.push_back(std::move(region));
                inRegion = true;
            }
            continue;
        }
        std::string_view key = trim(line.substr(0, colon));
        std::string_view value = trim(line.substr(colon + 1));
        // A blank line does not reset inRegion, so key lines after it still go to the last region
        // until a new page is named.
        if (inRegion) {
            applyRegionKey(atlas.regions_.back(), key, value);
        } else if (!atlas.pages_.empty()) {
            applyPageKey(atlas.pages_.back(), key, value);
        }
    }
    // Done after all lines are read, since the keys of a region may come in any order. A region
    // with no original size counts as unstripped: one packed at 30 x 20 gets an original size of
    // 30 x 20.
    for (AtlasRegion& region : atlas.regions_) {
        if (region.originalWidth == 0 && region.originalHeight == 0) {
            region.originalWidth = region.width;
            region.originalHeight = region.height;
        }
    }
    return atlas;
}

// Scans the regions in file order, so a lookup costs time in proportion to their number. The
// pointer refers into this atlas and must not outlive it.
const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    for (const AtlasRegion& region : regions_) {
        if (region.name == name) {
            return &region;
        }
    }
    return nullptr;
}

}  // namespace engine::skeleton
