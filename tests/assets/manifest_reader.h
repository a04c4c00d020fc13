#pragma once
// Reads assets/manifest.txt, the one list of every file the asset build makes.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace sn::asset_tests {

struct ManifestEntry {
    std::string name;  // file name inside the asset folder
    std::string kind;  // svg, shadow, thumb, piece, variant, speech, sox, abc, plist, system
    std::string source;
    int width = 0;  // design size; 0 for anything that is not a picture
    int height = 0;
    std::vector<std::string> options;

    bool isPicture() const;
    bool isSound() const;
    bool hasOption(const std::string& option) const;
};

// Names the entry in test output instead of dumping its bytes.
void PrintTo(const ManifestEntry& entry, std::ostream* out);

// Throws nothing: a malformed line is returned as an entry with an empty kind, so the
// tests report it instead of crashing.
std::vector<ManifestEntry> readManifest(const std::string& path);

std::vector<ManifestEntry> entriesWhere(bool (ManifestEntry::*test)() const);
std::vector<ManifestEntry> entriesOfKind(const std::string& kind);
std::optional<ManifestEntry> findEntry(const std::string& name);

// A gtest-safe parameter name for an asset ("fonts/Marker Felt.ttf" -> "fonts_Marker_Felt_ttf").
std::string testNameFor(const std::string& assetName);

std::string assetPath(const std::string& name);

}  // namespace sn::asset_tests
