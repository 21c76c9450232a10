/*
 * Resolves file names against an ordered list of folders, and reads, parses, writes, renames and
 * removes files through one shared instance made on first use. Folders are stored with a trailing
 * '/', so joining one to a name is plain concatenation. Reads go through fullPathForFilename and
 * readFile, on which the string, data and property-list getters build; the write side takes full
 * paths and skips the search. A relative search path is joined to the default root when it is
 * added, so the root has to be set first.
 */
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/PropertyList.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::path(path), ec);
}

}  // namespace

std::unique_ptr<FileUtils> FileUtils::instance_;

FileUtils* FileUtils::getInstance() {
    if (!instance_) {
        instance_.reset(new FileUtils());
    }
    return instance_.get();
}

// Pointers from getInstance dangle after this. The next getInstance builds a new object with no
// root and no search paths.
void FileUtils::destroyInstance() {
    instance_.reset();
}

FileUtils::FileUtils() {
    // With the error_code overload, a missing temp folder selects "/tmp" instead of throwing. The
    // folder itself isn't created until getWritablePath.
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    writablePath_ = withSlash(((ec ? fs::path("/tmp") : temp) / "doctor-game").string());
}

// The old root leaves the list and the new one moves to the front, even if it was already searched
// further down: {"/a/", "/b/"} with root "/a/" becomes {"/b/"} for "/b". Relative paths added
// earlier keep the old root as their prefix.
void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    const std::string root = withSlash(path);
    std::erase(searchPaths_, defaultRoot_);
    defaultRoot_ = root;
    if (!root.empty()) {
        std::erase(searchPaths_, root);
        searchPaths_.insert(searchPaths_.begin(), root);
    }
}

// With root "/app/", "res" gives "/app/res/", "/data" gives "/data/", and an empty path gives the
// root itself.
std::string FileUtils::resolveSearchPath(const std::string& path) const {
    if (!path.empty() && path.front() == '/') {
        return withSlash(path);
    }
    return defaultRoot_ + withSlash(path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    if (!defaultRoot_.empty()) {
        searchPaths_.push_back(defaultRoot_);
    }
    for (const std::string& path : paths) {
        addSearchPath(path);
    }
}

// A path already in the list keeps its position, even when `front` is set. With {"/r/", "/r/a/"}
// and root "/r/", adding "b" in front gives {"/r/", "/r/b/", "/r/a/"}, so of several front
// additions the latest is searched first.
void FileUtils::addSearchPath(const std::string& path, bool front) {
    const std::string resolved = resolveSearchPath(path);
    if (std::find(searchPaths_.begin(), searchPaths_.end(), resolved) != searchPaths_.end()) {
        return;
    }
    // "Front" still comes after the default root, which always stays first.
    auto at = searchPaths_.end();
    if (front) {
        at = searchPaths_.begin();
        if (!defaultRoot_.empty() && at != searchPaths_.end() && *at == defaultRoot_) {
            ++at;
        }
    }
    searchPaths_.insert(at, resolved);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) {
        return {};
    }
    if (filename.front() == '/') {
        return filename;
    }
    // The first match wins, so a file in an earlier folder hides one of the same name in a later
    // folder. A directory of that name is passed over.
    for (const std::string& folder : searchPaths_) {
        std::string candidate = folder + filename;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    // The second test matters for absolute names, which come back from the lookup without being
    // checked.
    return !path.empty() && isRegularFile(path);
}

bool FileUtils::readFile(const std::string& filename, std::string& content, size_t maxBytes) const {
    content.clear();
    const std::string path = fullPathForFilename(filename);
    // A folder opens like a file but fails on the first read; stream readers throw there.
    if (path.empty() || !isRegularFile(path)) {
        return false;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) {
        return false;
    }
    char buffer[64 * 1024];
    // A count of 0 means either the end of the file or a read error; the ferror check after the
    // loop tells them apart.
    while (const size_t n = std::fread(buffer, 1, sizeof buffer, file.get())) {
        // Subtracting can't wrap, because content never grows past maxBytes, whereas adding n to
        // the size could overflow near SIZE_MAX. With a limit of 100000, a full first block of
        // 65536 leaves room for 34464 more; a file of exactly the limit is accepted.
        if (n > maxBytes - content.size()) {
            content.clear();
            return false;
        }
        content.append(buffer, n);
    }
    if (std::ferror(file.get())) {
        content.clear();
        return false;
    }
    return true;
}

// An empty file and a failed read both give ""; readFile tells them apart.
std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string content;
    return readFile(filename, content) ? content : std::string();
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string content;
    if (!readFile(filename, content)) {
        return {};
    }
    return std::vector<uint8_t>(content.begin(), content.end());
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    const std::string content = getStringFromFile(filename);
    return getValueMapFromData(content.data(), content.size());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    const std::string content = getStringFromFile(filename);
    return PropertyList::parse(content.data(), content.size()).asValueVector();
}

ValueMap FileUtils::getValueMapFromData(const char* data, size_t size) const {
    if (data == nullptr || size == 0) {
        return {};
    }
    return PropertyList::parse(data, size).asValueMap();
}

// Opening truncates, so the old content is lost even if the write then fails. Missing parent
// folders aren't created, and the open fails without them.
bool FileUtils::writeBytes(const char* data, size_t size, const std::string& fullPath) const {
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::writeError("FileUtils: cannot write %s", fullPath.c_str());
        return false;
    }
    out.write(data, static_cast<std::streamsize>(size));
    // Closing flushes the last buffered bytes, so it must come before the check: an error in the
    // destructor's own flush would go unreported.
    out.close();
    if (out.fail()) {
        // A full disk shows here; a torn file must not pass for the real one.
        removeFile(fullPath);
        Log::writeError("FileUtils: cannot write %s completely; removed it", fullPath.c_str());
        return false;
    }
    return true;
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& fullPath) const {
    return writeBytes(content.data(), content.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data,
                                const std::string& fullPath) const {
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

// False means that nothing was removed, whether the file was absent or the removal failed.
bool FileUtils::removeFile(const std::string& fullPath) const {
    std::error_code ec;
    return fs::remove(fs::path(fullPath), ec);
}

// An existing file at the new path is replaced.
bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath) const {
    std::error_code ec;
    fs::rename(fs::path(oldFullPath), fs::path(newFullPath), ec);
    return !ec;
}

bool FileUtils::renameFile(const std::string& folder, const std::string& oldName,
                           const std::string& newName) const {
    const std::string base = withSlash(folder);
    return renameFile(base + oldName, base + newName);
}

void FileUtils::setWritablePath(const std::string& path) {
    writablePath_ = withSlash(path);
}

// The path is returned even when the folder can't be created, so the failure then shows up in the
// caller's write. An existing folder is no error.
std::string FileUtils::getWritablePath() const {
    std::error_code ec;
    fs::create_directories(fs::path(writablePath_), ec);
    if (ec) {
        Log::write("FileUtils: cannot create %s", writablePath_.c_str());
    }
    return writablePath_;
}

}  // namespace engine
