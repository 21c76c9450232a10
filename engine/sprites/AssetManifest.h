#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Size.h"

namespace engine {

// Sizes of the pictures that have no file, read from "manifest.txt" in each search path (see
// assets/README.md for the format). A name listed in several manifests takes the size from the
// first search path, as files do.
class AssetManifest {
public:
    static constexpr const char* kFileName = "manifest.txt";
    static constexpr Size kDefaultSize{64.0f, 64.0f};

    static AssetManifest& getInstance();

    // The listed size, or kDefaultSize with one log line the first time a name is asked for.
    Size pictureSize(const std::string& name);
    // The listed size, without the default and the log line.
    std::optional<Size> find(const std::string& name);

    // Forgets every entry and logged name; the manifests are read again on the next lookup.
    void reset();

private:
    AssetManifest() = default;
    // Reads the manifests again when the search paths changed since the last read.
    void refresh();
    // Adds the entries of one manifest's text (earlier entries win); bad lines are logged.
    void addEntries(const std::string& text, const std::string& source);

    std::unordered_map<std::string, Size> sizes_;
    std::set<std::string> loggedMissing_;
    std::optional<std::vector<std::string>> readForPaths_;
};

}  // namespace engine
