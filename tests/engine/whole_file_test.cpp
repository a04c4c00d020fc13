// Files written whole or not at all, and what is there already left alone when it is no
// plain file.
#include "engine/whole_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool isCharacterDevice(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

TEST(WholeFile, WritesEveryByteOrLeavesNothingBehind) {
    std::string pattern = (fs::temp_directory_path() / "sn-whole-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const std::string dir = pattern;
    std::ofstream(dir + "/old.json") << "a longer file that was there before";
    fs::create_directory(dir + "/folder");
    struct Case {
        std::string path;
        std::string error;  // "" when it is written
    };
    const Case cases[] = {
        {dir + "/new.json", ""},
        {dir + "/old.json", ""},  // replaced whole, no tail of the old one
        {dir + "/no/such/folder/x.json", "No such file or directory"},
        {dir + "/old.json/x.json", "Not a directory"},
        {dir + "/folder", "Is a directory"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::writeWholeFile(c.path, "fresh"), c.error) << c.path;
        if (c.error.empty()) {
            EXPECT_EQ(contents(c.path), "fresh") << c.path;
        }
    }
    // Only what was written: no temporary left beside any of them.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder", "new.json", "old.json"}));
    EXPECT_TRUE(fs::is_empty(dir + "/folder"));
    fs::remove_all(dir);
}

// A device is written in place: renaming a file over it would replace the device itself.
TEST(WholeFile, ADeviceIsWrittenInPlaceAndStays) {
    EXPECT_EQ(eng::writeWholeFile("/dev/null", "fresh"), "");
    EXPECT_EQ(eng::writeWholeFile("/dev/full", "fresh"), "No space left on device");
    EXPECT_TRUE(isCharacterDevice("/dev/null"));
    EXPECT_TRUE(isCharacterDevice("/dev/full"));
}

}  // namespace
