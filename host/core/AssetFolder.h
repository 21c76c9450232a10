#pragma once

#include <filesystem>
#include <string>

namespace host {

// Where doctor-game finds the stand-in assets when --assets is not given: next to an installed
// binary (PREFIX/bin/doctor-game finds PREFIX/share/doctor-game), else the build's source tree.
std::filesystem::path defaultAssetFolder(const std::filesystem::path& executable,
                                         const std::filesystem::path& sourceTreeFolder);

// The folder as an absolute path, resolved against the working directory once at start: the
// engine's search paths are joined to file names, and a relative one would be joined twice.
std::filesystem::path absoluteAssetFolder(const std::string& given);

}  // namespace host
