// Finding the built assets when --assets does not say: beside the program, in the installed
// tree relative to it, or in the build tree; a folder with an index only when it is complete.
#include "app/desktop/asset_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_files.h"

namespace {

namespace fs = std::filesystem;

// An asset folder under `root` holding `files`, with an index naming `indexed`.
void assetFolder(const fs::path& folder, const std::vector<std::string>& files,
                 const std::vector<std::string>& indexed) {
    for (const std::string& name : files) {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << "x";
    }
    std::ofstream index(folder / desktop::kAssetIndex);
    for (const std::string& name : indexed) index << name << '\n';
}

// The build's assets are a candidate only for a program inside its build folder.
TEST(AssetLookupTest, CandidatesRunFromBesideTheProgramToTheBuildTree) {
    const desktop::BuildTree build{"/src/build/dev", "/src/build/ci/assets"};
    struct Case {
        std::string programDir;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"/opt/my games/bin/", {"/opt/my games/bin/assets", "/opt/my games/share/sparklenook"}},
        {"/src/build/dev/",
         {"/src/build/dev/assets", "/src/build/share/sparklenook", "/src/build/ci/assets"}},
        {"/src/build/dev/bench/rooms/",
         {"/src/build/dev/bench/rooms/assets", "/src/build/dev/bench/share/sparklenook",
          "/src/build/ci/assets"}},
        {"/src/build/dev-copy/", {"/src/build/dev-copy/assets", "/src/build/share/sparklenook"}},
        {"/src/build/", {"/src/build/assets", "/src/share/sparklenook"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktop::assetCandidates(c.programDir, "../share/sparklenook", build), c.want)
            << c.programDir;
    // A release's program knows no build folder, wherever it runs.
    const std::vector<std::string> release = {"/src/build/ci/assets",
                                              "/src/build/share/sparklenook"};
    EXPECT_EQ(desktop::assetCandidates("/src/build/ci", "../share/sparklenook", {}), release);
}

TEST(AssetLookupTest, TheFirstFolderWithAnIndexIsTakenWhenComplete) {
    const std::vector<std::string> all = {"a.png", "fonts/Marker Felt.ttf"};
    enum Folder { Stray, Complete, Partial };  // Stray: a folder without an index
    struct Case {
        std::vector<Folder> folders;  // beside, installed, build tree
        int found;                    // the candidate taken; -1: none
        std::string error;            // "{N}" stands for candidate N
    };
    const Case cases[] = {
        {{Complete, Complete, Complete}, 0, ""},
        {{Stray, Complete, Partial}, 1, ""},
        {{Stray, Stray, Complete}, 2, ""},
        {{Stray, Stray, Stray}, -1, "no assets found: looked in {0}, {1} and {2}"},
        {{Stray, Partial, Complete},
         -1,
         "the assets in {1} are incomplete: 1 of 2 files missing (the first: a.png)"},
    };
    for (const Case& c : cases) {
        TestFiles files;
        std::vector<std::string> candidates;
        std::string error = c.error;
        for (size_t i = 0; i < c.folders.size(); ++i) {
            const fs::path folder = fs::path(files.dir()) / ("with space " + std::to_string(i));
            candidates.push_back(folder.string());
            if (c.folders[i] == Stray)
                fs::create_directories(folder / "stray");
            else
                assetFolder(folder, c.folders[i] == Complete ? all : std::vector{all[1]}, all);
            const std::string mark = "{" + std::to_string(i) + "}";
            if (const size_t at = error.find(mark); at != std::string::npos)
                error.replace(at, mark.size(), folder.string());
        }
        const desktop::AssetLookup got = desktop::findAssets(candidates);
        EXPECT_EQ(got.root, c.found < 0 ? "" : candidates[size_t(c.found)]) << error;
        EXPECT_EQ(got.error, error);
    }
}

TEST(AssetLookupTest, AGivenFolderIsCheckedAgainstItsIndexWhenItHasOne) {
    TestFiles files;
    const fs::path root(files.dir());
    EXPECT_EQ(desktop::checkAssetFolder(files.path("nothing")),
              "no asset directory at " + files.path("nothing"));
    EXPECT_EQ(desktop::checkAssetFolder(files.dir()), "");  // no index: taken as it is
    assetFolder(root, {"a.png"}, {"a.png", "b.mp3"});
    EXPECT_NE(
        desktop::checkAssetFolder(files.dir()).find("1 of 2 files missing (the first: b.mp3)"),
        std::string::npos);
    assetFolder(root, {"b.mp3"}, {"a.png", "b.mp3"});
    EXPECT_EQ(desktop::checkAssetFolder(files.dir()), "");

    // An install links the font to the system's copy: a link counts while its file is there.
    fs::create_directories(root / "fonts");
    fs::create_symlink(root / "system.ttf", root / "fonts/Marker Felt.ttf");
    assetFolder(root, {}, {"a.png", "b.mp3", "fonts/Marker Felt.ttf"});
    EXPECT_NE(desktop::checkAssetFolder(files.dir()).find("(the first: fonts/Marker Felt.ttf)"),
              std::string::npos);
    std::ofstream(root / "system.ttf") << "font";
    EXPECT_EQ(desktop::checkAssetFolder(files.dir()), "");
}

}  // namespace
