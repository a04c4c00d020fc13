// Settings remembered in a file: what is taken back, every kind of bad file ignored with one
// log line, and the atomic write.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/settings.h"
#include "engine/settings_file.h"

namespace {

namespace fs = std::filesystem;
using eng::Settings;

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sn-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        eng::setLogObserver([this](eng::LogPriority, std::string_view tag, std::string_view text) {
            if (tag == "settings") said.emplace_back(text);
        });
    }
    void TearDown() override {
        Settings::instance().use(nullptr);
        eng::setLogObserver(nullptr);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
  public:  // the table's lambdas make the files through a plain reference
    std::string folder() const { return dir + "/sparklenook"; }
    std::string file() const { return folder() + "/settings.json"; }
    void store(const std::string& text) const {
        fs::create_directories(folder());
        std::ofstream(file(), std::ios::binary) << text;
    }
    std::string stored() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder()))
            names.push_back(e.path().filename().string());
        return names;
    }

    std::string dir;
    std::vector<std::string> said;
};

TEST_F(SettingsTest, WhatWasSetComesBackInTheNextLaunch) {
    {
        eng::SettingsFile storage(folder());  // the folder is made when first written
        Settings::instance().use(&storage);
        Settings& s = Settings::instance();
        EXPECT_FALSE(s.flag("muted"));
        s.setFlag("muted", true);
        s.addName("finished", "garden");
        s.addName("finished", "kitchen");
        s.addName("finished", "garden");  // once only
        Settings::instance().use(nullptr);
    }
    EXPECT_FALSE(Settings::instance().flag("muted"));  // nothing without a storage

    eng::SettingsFile again(folder());
    said.clear();
    Settings::instance().use(&again);
    const Settings& s = Settings::instance();
    EXPECT_TRUE(said.empty()) << said.front();
    EXPECT_TRUE(s.flag("muted"));
    EXPECT_FALSE(s.flag("fullscreen"));
    EXPECT_TRUE(s.hasName("finished", "garden"));
    EXPECT_TRUE(s.hasName("finished", "kitchen"));
    EXPECT_FALSE(s.hasName("finished", "bedroom"));
    Settings::instance().clearNames("finished");
    EXPECT_FALSE(s.hasName("finished", "garden"));
    EXPECT_EQ(stored(), s.text());
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"settings.json"});  // no temporary left
}

// Each bad file: the defaults, one log line, and the game plays on; the next change replaces a
// broken file with a good one, but a newer version's file is left for that version.
TEST_F(SettingsTest, ABadFileIsIgnoredWithOneLogLine) {
    struct Case {
        const char* what;
        std::function<void(SettingsTest&)> make;
        const char* said;
        bool replaced;
    };
    const std::string big = "{\"version\": 1, \"muted\": true" + std::string(70 * 1024, ' ') + "}";
    const Case cases[] = {
        {"missing", [](SettingsTest&) {}, "no settings yet", true},
        {"empty", [](SettingsTest& t) { t.store(""); }, "empty", true},
        {"a folder", [](SettingsTest& t) { fs::create_directories(t.file()); },
         "a folder, not a file", false},
        {"huge", [&big](SettingsTest& t) { t.store(big); }, "larger than 64 KiB", true},
        {"not JSON", [](SettingsTest& t) { t.store("{\"version\": 1, \"muted\": tr"); }, "not JSON",
         true},
        {"not an object", [](SettingsTest& t) { t.store("[true]"); }, "not a JSON object", true},
        {"no version", [](SettingsTest& t) { t.store("{\"muted\": true}"); }, "no version", true},
        {"a text version", [](SettingsTest& t) { t.store("{\"version\": \"1\"}"); }, "no version",
         true},
        {"a flag of the wrong type",
         [](SettingsTest& t) { t.store("{\"version\": 1, \"muted\": \"yes\"}"); },
         "'muted' is neither true/false nor a list of names", true},
        {"a list with a number",
         [](SettingsTest& t) { t.store("{\"version\": 1, \"finished\": [\"garden\", 3]}"); },
         "'finished' is neither", true},
        {"a list too long",
         [](SettingsTest& t) {
             std::string names;
             for (int i = 0; i < 65; ++i) names += (i ? ",\"r" : "\"r") + std::to_string(i) + "\"";
             t.store("{\"version\": 1, \"finished\": [" + names + "]}");
         },
         "'finished' is neither", true},
        {"a newer version", [](SettingsTest& t) { t.store("{\"version\": 2, \"muted\": 7}"); },
         "from a newer version of the game, left as it is", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        fs::remove_all(folder(), ec);
        c.make(*this);
        const std::string before = fs::is_regular_file(file()) ? stored() : "";
        said.clear();
        eng::SettingsFile storage(folder());
        Settings::instance().use(&storage);
        Settings& s = Settings::instance();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(c.said), std::string::npos) << said[0];
        EXPECT_NE(said[0].find(file()), std::string::npos) << said[0];
        EXPECT_FALSE(s.flag("muted"));
        EXPECT_FALSE(s.hasName("finished", "garden"));

        // The game plays on: a change holds for this launch whatever the file was.
        s.setFlag("muted", true);
        EXPECT_TRUE(s.flag("muted"));
        if (c.replaced) {
            EXPECT_EQ(stored(), s.text());
        } else if (fs::is_regular_file(file())) {
            EXPECT_EQ(stored(), before);
        }
        EXPECT_LE(said.size(), 2u);
        Settings::instance().use(nullptr);
    }
}

// A change goes to a temporary file first: whatever stops it there, the old file is whole.
TEST_F(SettingsTest, AWriteThatCannotFinishLeavesTheOldFileWhole) {
    eng::SettingsFile storage(folder());
    Settings::instance().use(&storage);
    Settings& s = Settings::instance();
    s.setFlag("muted", true);
    const std::string good = stored();

    // A crash between the two steps of an earlier write left its temporary file behind: it is
    // never read, and the next write replaces it.
    std::ofstream(storage.temporaryPath()) << "{\"version\": 1, \"mu";
    Settings::instance().use(&storage);
    EXPECT_TRUE(s.flag("muted"));
    s.addName("finished", "garden");
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"settings.json"});
    const std::string second = stored();

    // The temporary file cannot be made (a folder stands there): the write fails before it
    // touches the file, and it is reported once however often it fails.
    fs::create_directories(storage.temporaryPath() + "/x");
    said.clear();
    s.setFlag("muted", false);
    s.setFlag("fullscreen", true);
    s.addName("finished", "kitchen");
    EXPECT_EQ(stored(), second);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("cannot save to " + file()), std::string::npos) << said[0];
    EXPECT_FALSE(s.flag("muted"));  // it still holds for this launch
    EXPECT_NE(good, second);

    // A folder that cannot be made at all (a file stands where it should be).
    fs::remove_all(folder());
    std::ofstream(folder()) << "not a folder";
    eng::SettingsFile blocked(folder());
    said.clear();
    Settings::instance().use(&blocked);
    s.setFlag("muted", true);
    s.setFlag("muted", false);
    ASSERT_EQ(said.size(), 2u);  // the reading, then one report of the writing
    EXPECT_NE(said[1].find("cannot make the folder " + folder()), std::string::npos) << said[1];
}

}  // namespace
