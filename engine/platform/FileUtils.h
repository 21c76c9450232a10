#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

// Finds the game's files along the search paths and reads and writes them. Names are used byte
// for byte; a lookup only tests candidate paths, it never runs a shell or expands patterns.
//
// Search paths always end with '/'. The default resource root, once set, is the first of them; a
// relative search path is taken relative to that root.
class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    void setDefaultResourceRootPath(const std::string& path);
    const std::string& getDefaultResourceRootPath() const { return defaultRoot_; }
    void setSearchPaths(const std::vector<std::string>& paths);
    // Adding a path that is already searched does nothing; `front` puts it right after the root.
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Absolute names come back unchanged; otherwise the first search path holding the file, or ""
    // when none does.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;

    // "" / empty / null Value when the file is missing or unreadable.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    ValueMap getValueMapFromData(const char* data, size_t size) const;
    // The whole of a regular file; false (and `content` empty) when it is missing, not a regular
    // file, unreadable or longer than `maxBytes`. Never throws.
    bool readFile(const std::string& filename, std::string& content,
                  size_t maxBytes = SIZE_MAX) const;

    // Paths are full paths here, as the game passes them.
    bool writeStringToFile(const std::string& content, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;
    bool renameFile(const std::string& oldFullPath, const std::string& newFullPath) const;
    bool renameFile(const std::string& folder, const std::string& oldName,
                    const std::string& newName) const;

    // The folder the host chose, ending with '/'; created on first use when missing. Until the
    // host sets one it is "doctor-game/" in the system temp folder.
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const;

private:
    FileUtils();

    std::string resolveSearchPath(const std::string& path) const;
    bool writeBytes(const char* data, size_t size, const std::string& fullPath) const;

    std::string defaultRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;

    static std::unique_ptr<FileUtils> instance_;
};

}  // namespace engine
