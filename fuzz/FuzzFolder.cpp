#include "fuzz/FuzzFolder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/FileUtils.h"

namespace fuzz {

namespace {

// Removed when the fuzzer exits.
struct OwnedFolder {
    std::string path;
    ~OwnedFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::string& FuzzFolder::path() {
    static const OwnedFolder folder = [] {
        const std::filesystem::path p =
            std::filesystem::temp_directory_path() / ("doctor-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setSearchPaths({p.string()});
        files->setWritablePath(p.string());
        return OwnedFolder{p.string() + "/"};
    }();
    return folder.path;
}

std::string FuzzFolder::write(const std::string& name, const uint8_t* data, size_t size) {
    const std::string file = path() + name;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

}  // namespace fuzz
