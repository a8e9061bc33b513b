// Replacing a stored file: the new bytes arrive whole, a link planted at the target is replaced
// rather than written through, and a write that cannot happen leaves the old file and no
// temporary file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/platform/StoredFile.h"
#include "engine/testing/TestEngine.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class StoredFile : public ::testing::Test {
protected:
    engine::testing::TestEngine t;
    // A folder of its own: the persistent folder also holds the engine's stored preferences.
    fs::path dir() const { return t.persistentDir() / "cache"; }
    void SetUp() override { fs::create_directory(dir()); }
};

TEST_F(StoredFile, replacesTheOldFileWholeAndLeavesNoTemporaryFile) {
    const fs::path target = dir() / "icon.png";
    ASSERT_TRUE(engine::WriteFileAtomically(target, Bytes("old")));
    const std::string big(300000, 'x');
    ASSERT_TRUE(engine::WriteFileAtomically(target, Bytes(big)));
    EXPECT_EQ(Contents(target), big);
    ASSERT_TRUE(engine::WriteFileAtomically(target, {}));
    EXPECT_EQ(fs::file_size(target), 0u);
    EXPECT_EQ(Names(dir()), std::vector<std::string>{"icon.png"});
}

TEST_F(StoredFile, aLinkPlantedAtTheTargetIsReplacedNotFollowed) {
    const fs::path victim = dir() / "victim.txt";
    std::ofstream(victim) << "keep me";
    const fs::path target = dir() / "icon.png";
    fs::create_symlink(victim, target);
    ASSERT_TRUE(engine::WriteFileAtomically(target, Bytes("picture")));
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(target)));
    EXPECT_EQ(Contents(target), "picture");
    EXPECT_EQ(Contents(victim), "keep me");
}

TEST_F(StoredFile, aWriteThatCannotHappenKeepsTheOldFile) {
    // A folder standing where the file should go: the rename fails, the temporary file goes.
    const fs::path folderInTheWay = dir() / "icon.png";
    fs::create_directory(folderInTheWay);
    std::ofstream(folderInTheWay / "inside") << "old";
    EXPECT_FALSE(engine::WriteFileAtomically(folderInTheWay, Bytes("new")));
    EXPECT_TRUE(fs::is_directory(folderInTheWay));
    EXPECT_EQ(Contents(folderInTheWay / "inside"), "old");
    EXPECT_EQ(Names(dir()), std::vector<std::string>{"icon.png"});
    // A folder that does not exist: nothing is made.
    EXPECT_FALSE(engine::WriteFileAtomically(dir() / "missing" / "icon.png", Bytes("new")));
    EXPECT_FALSE(fs::exists(dir() / "missing"));
}

}  // namespace
