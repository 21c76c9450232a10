/*
 * Gives the fuzz targets a temporary folder named after the process id and points the engine's
 * file lookup at it on first use.
 */
#include "fuzz/FuzzFolder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/FileUtils.h"

namespace fuzz {

const std::string& FuzzFolder::path() {
    // The static initialiser runs once per process, so a folder deleted later is not made again
    // here.
    static const std::string folder = [] {
        const std::filesystem::path p =
            std::filesystem::temp_directory_path() / ("doctor-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setSearchPaths({p.string()});
        files->setWritablePath(p.string());
        return p.string() + "/";
    }();
    return folder;
}

std::string FuzzFolder::write(const std::string& name, const uint8_t* data, size_t size) {
    const std::string file = path() + name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

}  // namespace fuzz
