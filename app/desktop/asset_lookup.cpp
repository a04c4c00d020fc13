/*
 * Finds the asset folder and checks it against its index. assetCandidates lists the places to
 * look, findAssets settles on the first one with an index, and missingFiles compares that index
 * with a single listing of the folder. Problems come back as message text, with an empty string
 * meaning none.
 */
#include "app/desktop/asset_lookup.h"

#include <filesystem>
#include <limits>
#include <string_view>
#include <unordered_set>

#include "engine/whole_file.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

bool isDirectory(const fs::path& path) {
    // The error_code overload makes an unreadable or absent path plain false instead of an
    // exception.
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool hasIndex(const fs::path& root) {
    std::error_code ec;
    return fs::is_regular_file(root / kAssetIndex, ec);
}

// Every file under `root`, by its name relative to it. One listing costs a third of a stat
// per indexed file; a link counts only when what it names is there.
std::unordered_set<std::string> filesUnder(const fs::path& root) {
    std::unordered_set<std::string> names;
    // Length to cut from each path, including the separator unless root already ends in one.
    // "/a/assets" gives 9 + 1 = 10, which turns "/a/assets/img/x.png" into "img/x.png".
    const size_t prefix = root.native().size() + (root.native().ends_with('/') ? 0 : 1);
    std::error_code ec;
    // An error ends the listing early, so files not reached are later reported as missing.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_symlink(ec) && !fs::exists(it->path(), ec)) continue;
        names.insert(it->path().native().substr(prefix));
    }
    return names;
}

// What the index of `root` names that `root` lacks, as a message; "" when nothing.
std::string missingFiles(const fs::path& root) {
    const std::optional<std::string> index =
        eng::readFileStart((root / kAssetIndex).string(), std::numeric_limits<size_t>::max());
    if (!index) return "cannot read " + (root / kAssetIndex).string();
    const std::unordered_set<std::string> there = filesUnder(root);
    size_t listed = 0, missing = 0;
    std::string first;
    for (std::string_view rest = *index; !rest.empty();) {
        // A last line without a newline works too: find gives npos, the minimum takes the whole
        // rest, and the clamped remove_prefix below then empties it, ending the loop.
        const size_t eol = std::min(rest.find('\n'), rest.size());
        const std::string name(rest.substr(0, eol));
        rest.remove_prefix(std::min(eol + 1, rest.size()));
        if (name.empty()) continue;
        ++listed;
        if (there.count(name)) continue;
        if (missing++ == 0) first = name;
    }
    if (missing == 0) return "";
    return "the assets in " + root.string() + " are incomplete: " + std::to_string(missing) +
           " of " + std::to_string(listed) + " files missing (the first: " + first + ")";
}

}  // namespace

std::vector<std::string> assetCandidates(const std::string& programDir,
                                         const std::string& installedRelative,
                                         const BuildTree& build) {
    const fs::path dir = fs::path(programDir).lexically_normal();
    std::vector<std::string> candidates = {(dir / "assets").lexically_normal().string(),
                                           (dir / installedRelative).lexically_normal().string()};
    if (build.dir.empty()) return candidates;
    // Compares path text only, without touching the disk. With the build in "/src/build", a
    // program in "/src/build/bin" gives "bin" and is inside; one in "/usr/bin" gives
    // "../../usr/bin" and is outside. An empty result means the two cannot be related.
    const fs::path inBuild = dir.lexically_relative(fs::path(build.dir).lexically_normal());
    if (!inBuild.empty() && *inBuild.begin() != "..") candidates.push_back(build.assets);
    return candidates;
}

AssetLookup findAssets(const std::vector<std::string>& candidates) {
    for (const std::string& root : candidates) {
        if (!hasIndex(root)) continue;
        // An indexed but incomplete folder ends the search with its error; falling through to the
        // next candidate would hide the broken install.
        if (std::string why = missingFiles(root); !why.empty()) return {"", why};
        return {root, ""};
    }
    std::string looked;
    // Joins the folders as a sentence would: three of them read "a, b and c".
    for (size_t i = 0; i < candidates.size(); ++i)
        looked += (i == 0 ? "" : i + 1 == candidates.size() ? " and " : ", ") + candidates[i];
    return {"", "no assets found: looked in " + looked};
}

std::string checkAssetFolder(const std::string& root) {
    if (!isDirectory(root)) return "no asset directory at " + root;
    // A folder given by hand may lack an index and is then accepted unchecked, whereas findAssets
    // skips such a folder.
    return hasIndex(root) ? missingFiles(root) : "";
}

}  // namespace desktop
