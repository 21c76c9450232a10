/*
 * Checks file lookup, reading, writing and property list loading against real files in a temporary
 * folder. Each test takes the FileUtils singleton, points it at a new root and destroys it
 * afterwards, because search paths live in the singleton and would otherwise carry over. Lookup
 * tests place files directly on disk and then ask which search path wins, while the write tests
 * use FileUtils in both directions.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Creates missing parent folders and replaces an existing file. The temporary stream is closed at
// the end of the statement, so the content can be read back as soon as this returns. Binary mode
// keeps line ends as given.
void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files_ = FileUtils::getInstance();
        root_ = temp_.str() + "root/";
        fs::create_directories(root_);
        // The root is set before a test adds paths, since relative search paths are resolved
        // against it.
        files_->setDefaultResourceRootPath(root_);
    }
    void TearDown() override { FileUtils::destroyInstance(); }

    testing::TempFolder temp_;
    FileUtils* files_ = nullptr;
    std::string root_;
};

TEST_F(FileUtilsTest, SearchesTheRootFirstThenPathsInOrder) {
    const std::string obb = temp_.str() + "obb/";
    const std::string extra = temp_.str() + "extra/";
    // The root keeps the first place throughout, so adding at the front means directly behind it.
    // The list grows to root, obb, then root, obb, sub, then root, extra, obb, sub, and the last
    // call changes nothing.
    files_->addSearchPath(obb);
    files_->addSearchPath("sub");  // relative: inside the root
    files_->addSearchPath(extra, true);
    files_->addSearchPath(obb, true);  // already searched: stays where it is
    EXPECT_EQ(files_->getSearchPaths(),
              (std::vector<std::string>{root_, extra, obb, root_ + "sub/"}));

    const std::string name = "Doctor's bag 2.png";
    // Files of the same name are added from low to high priority, so each write has to change the
    // winner: obb beats sub, extra beats obb, and the root beats extra.
    writeFile(obb + name, "obb");
    writeFile(root_ + "sub/" + name, "sub");
    EXPECT_EQ(files_->fullPathForFilename(name), obb + name);
    // The name has already been found in obb. A file that appears later in an earlier path must
    // still win, so a remembered result may not hide it.
    writeFile(extra + name, "extra");
    EXPECT_EQ(files_->getStringFromFile(name), "extra");
    writeFile(root_ + name, "root");
    EXPECT_EQ(files_->getStringFromFile(name), "root");

    writeFile(root_ + "sub/only here.txt", "x");
    EXPECT_EQ(files_->fullPathForFilename("only here.txt"), root_ + "sub/only here.txt");
}

TEST_F(FileUtilsTest, SetSearchPathsKeepsTheRootFirstAndDropsRepeats) {
    const std::string a = temp_.str() + "a/";
    // The root is put first although it is listed last, and the second mention of a path is
    // dropped.
    files_->setSearchPaths({a, "b/", a, root_});
    EXPECT_EQ(files_->getSearchPaths(), (std::vector<std::string>{root_, a, root_ + "b/"}));

    // The new root is given without a slash and gets one. It replaces the old root entry, but "b/"
    // was resolved when it was set and still points into the old root.
    const std::string newRoot = temp_.str() + "newroot";
    files_->setDefaultResourceRootPath(newRoot);
    EXPECT_EQ(files_->getSearchPaths(), (std::vector<std::string>{newRoot + "/", a, root_ + "b/"}));
}

TEST_F(FileUtilsTest, LookupIsLiteral) {
    writeFile(root_ + "a.png", "a");
    writeFile(root_ + "folder/inner.png", "i");
    struct Case {
        std::string name;
        std::string expected;
    };
    // An absolute path comes back unchanged even when nothing is there, so a non-empty result does
    // not prove that the file exists. isFileExist does check.
    const Case cases[] = {
        {"a.png", root_ + "a.png"},
        {"A.png", ""},  // case matters
        {"*.png", ""},  // no globbing
        {"?.png", ""},
        {"a.png ", ""},
        {"$(touch pwned).png", ""},  // no shell
        {"folder", ""},              // folders are not files
        {"folder/inner.png", root_ + "folder/inner.png"},
        {"", ""},
        {"/no/such/absolute/file.png", "/no/such/absolute/file.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files_->fullPathForFilename(c.name), c.expected) << c.name;
        EXPECT_EQ(files_->isFileExist(c.name), c.name == "a.png" || c.name == "folder/inner.png")
            << c.name;
    }
    // Had the name been run by a shell, its touch command would have left a file in the working
    // directory or in the root.
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(root_ + "pwned"));
    // Missing files give empty results, which a caller cannot tell from an empty file by the value
    // alone.
    EXPECT_EQ(files_->getStringFromFile("missing.txt"), "");
    EXPECT_TRUE(files_->getDataFromFile("missing.txt").empty());
    EXPECT_TRUE(files_->getValueMapFromFile("missing.plist").empty());
}

TEST_F(FileUtilsTest, WritablePathIsCreatedAndEndsWithASlash) {
    const fs::path chosen = temp_.path() / "data" / "nested";
    files_->setWritablePath(chosen.string());
    // Setting the path creates nothing. The getter creates the folder with its missing parents and
    // adds the slash.
    EXPECT_FALSE(fs::exists(chosen));
    const std::string writable = files_->getWritablePath();
    EXPECT_EQ(writable, chosen.string() + "/");
    EXPECT_TRUE(fs::is_directory(chosen));
}

TEST_F(FileUtilsTest, WritesReadsRenamesAndRemovesBytesExactly) {
    const std::string dir = temp_.str();
    // Zero bytes would cut a C string short and the line end characters would suffer from text
    // mode, so both must survive the round trip.
    const std::vector<uint8_t> bytes{0, 1, 0xff, '\n', '\r', 0, 'x'};
    ASSERT_TRUE(files_->writeDataToFile(bytes, dir + "blob.bin"));
    EXPECT_EQ(files_->getDataFromFile(dir + "blob.bin"), bytes);
    EXPECT_EQ(files_->getStringFromFile(dir + "blob.bin"), std::string(bytes.begin(), bytes.end()));

    ASSERT_TRUE(files_->writeStringToFile("first", dir + "note.txt"));
    ASSERT_TRUE(files_->writeStringToFile("hi", dir + "note.txt"));  // replaces, not appends
    EXPECT_EQ(files_->getStringFromFile(dir + "note.txt"), "hi");

    // With three arguments the names are relative to the folder. The form with two arguments takes
    // full paths.
    ASSERT_TRUE(files_->renameFile(dir, "note.txt", "note 2.txt"));
    EXPECT_FALSE(files_->isFileExist(dir + "note.txt"));
    EXPECT_EQ(files_->getStringFromFile(dir + "note 2.txt"), "hi");
    ASSERT_TRUE(files_->renameFile(dir + "note 2.txt", dir + "note 3.txt"));
    EXPECT_TRUE(files_->removeFile(dir + "note 3.txt"));
    // The file is already gone, so a second removal reports failure.
    EXPECT_FALSE(files_->removeFile(dir + "note 3.txt"));
    // Unlike the writable path getter, writing does not create missing folders.
    EXPECT_FALSE(files_->writeStringToFile("x", dir + "no/such/folder/file.txt"));
}

TEST_F(FileUtilsTest, ReadsPropertyListsFromFilesAndData) {
    writeFile(root_ + "emitter.plist",
              "<plist><dict><key>duration</key><real>-1</real><key>textureFileName</key>"
              "<string>fire.png</string></dict></plist>");
    writeFile(root_ + "list.plist",
              "<plist><array><integer>1</integer><integer>2</integer>"
              "</array></plist>");
    const ValueMap map = files_->getValueMapFromFile("emitter.plist");
    EXPECT_EQ(map.at("duration").asDouble(), -1.0);
    EXPECT_EQ(map.at("textureFileName").asString(), "fire.png");
    EXPECT_EQ(files_->getValueVectorFromFile("list.plist").size(), 2u);
    EXPECT_TRUE(files_->getValueMapFromFile("list.plist").empty());  // not a dict

    const std::string data = files_->getStringFromFile("emitter.plist");
    // Parsing the file's bytes from memory must give the same map as loading it by name. A null
    // pointer with size 0 gives an empty map.
    EXPECT_EQ(files_->getValueMapFromData(data.data(), data.size()), map);
    EXPECT_TRUE(files_->getValueMapFromData(nullptr, 0).empty());
}

}  // namespace
}  // namespace engine
