/*
 * Works out the asset folder: a default derived from the executable's place, or a given path made
 * absolute.
 */
#include "host/core/AssetFolder.h"

#include <system_error>

namespace host {

std::filesystem::path defaultAssetFolder(const std::filesystem::path& executable,
                                         const std::filesystem::path& sourceTreeFolder) {
    std::error_code ec;
    // Two steps up from /usr/bin/doctor-game is /usr, which gives /usr/share/doctor-game.
    const std::filesystem::path installed =
        executable.parent_path().parent_path() / "share" / "doctor-game";
    // A failed directory test counts as not installed instead of throwing.
    if (!executable.empty() && std::filesystem::is_directory(installed / "Ulm", ec))
        return installed;
    return sourceTreeFolder;
}

std::filesystem::path absoluteAssetFolder(const std::string& given) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(given, ec);
    // If the path cannot be resolved, it is returned as given.
    if (ec)
        return given;
    absolute = absolute.lexically_normal();
    // "assets/" normalises to "assets/" with an empty last part; drop it.
    if (absolute.has_relative_path() && absolute.filename().empty())
        absolute = absolute.parent_path();
    return absolute;
}

}  // namespace host
