#pragma once
// Where the built assets are when --assets does not say. The asset build writes an index of
// every file it makes (kAssetIndex); a folder with an index is taken only when it holds every
// file the index names, so a half-copied or half-removed install fails at start with a clear
// message instead of playing with missing pictures.

#include <string>
#include <vector>

namespace desktop {

inline constexpr const char* kAssetIndex = "assets.index";

struct AssetLookup {
    std::string root;   // the folder to read assets from; empty when none fits
    std::string error;  // why none fits: the folders looked in, or what the one found lacks
};

// Where the program was built: its build folder and the assets that build reads (which may be
// another build's). Empty for a release, which has no build folder to fall back on.
struct BuildTree {
    std::string dir;
    std::string assets;
};

// The folders to look in, in order: "assets" beside the program (a build tree), the installed
// tree's share folder relative to the program's folder (`installedRelative`, e.g.
// "../share/sparklenook"), then the build's assets, but only for a program still inside its
// build folder: an installed copy must never play from a build tree.
std::vector<std::string> assetCandidates(const std::string& programDir,
                                         const std::string& installedRelative,
                                         const BuildTree& build);

// The first candidate holding an index, checked against it.
AssetLookup findAssets(const std::vector<std::string>& candidates);

// What is wrong with `root` given by --assets: "" when it is a folder whose index, if it has
// one, names no file it lacks.
std::string checkAssetFolder(const std::string& root);

}  // namespace desktop
