/*
 * Turns a text list of assets into entries and answers lookups on them. Each line is split into
 * name, kind, source, size and options, in that order. readManifest parses the file it is given on
 * every call, while the lookup functions share one list that is loaded once and hand out copies of
 * its entries.
 */
#include "manifest_reader.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace sn::asset_tests {

namespace {

// Splits on blanks; a field in double quotes may hold blanks.
std::vector<std::string> splitFields(const std::string& line) {
    // A line such as "a b.png" svg src 10x20, with the name quoted, gives four fields, the first
    // being a b.png without its quotes.
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    bool inField = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // Marks a field as begun even if nothing follows, so an empty pair of quotes still
            // counts as a field and later ones keep their positions.
            inField = true;
        } else if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
            // Only a begun field is stored, so runs of blanks add nothing; a carriage return at
            // the line's end counts as a blank too.
            if (inField) fields.push_back(field);
            field.clear();
            inField = false;
        } else {
            field += c;
            inField = true;
        }
    }
    if (inField) fields.push_back(field);
    return fields;
}

// "512x384" gives 512 and 384. Text without an x leaves both at 0, and a part that is not a number
// becomes 0.
void parseSize(const std::string& text, ManifestEntry& entry) {
    const auto x = text.find('x');
    if (x == std::string::npos) return;
    entry.width = std::atoi(text.substr(0, x).c_str());
    entry.height = std::atoi(text.substr(x + 1).c_str());
}

const std::vector<ManifestEntry>& manifest() {
    // Loaded on first use, so callers do not depend on the order in which static objects are
    // initialised. Later changes to the file are not seen.
    static const std::vector<ManifestEntry> entries = readManifest(SN_ASSET_MANIFEST);
    return entries;
}

}  // namespace

bool ManifestEntry::isPicture() const {
    static const std::vector<std::string> kinds{"svg", "shadow", "thumb", "piece", "variant"};
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool ManifestEntry::isSound() const {
    return kind == "speech" || kind == "sox" || kind == "abc";
}

bool ManifestEntry::hasOption(const std::string& option) const {
    return std::find(options.begin(), options.end(), option) != options.end();
}

void PrintTo(const ManifestEntry& entry, std::ostream* out) {
    *out << entry.name;
}

std::vector<ManifestEntry> readManifest(const std::string& path) {
    std::vector<ManifestEntry> entries;
    std::ifstream in(path);
    std::string line;
    // If the file cannot be opened, this loop never runs and the result is an empty list.
    while (std::getline(in, line)) {
        const auto fields = splitFields(line);
        // The emptiness test must come first, since a blank line has no first field to look at.
        if (fields.empty() || fields[0][0] == '#') continue;
        ManifestEntry entry;
        entry.name = fields[0];
        if (fields.size() >= 4) {
            entry.kind = fields[1];
            entry.source = fields[2];
            parseSize(fields[3], entry);
            // With exactly four fields this range is empty, so the entry simply has no options.
            entry.options.assign(fields.begin() + 4, fields.end());
        }
        entries.push_back(entry);
    }
    return entries;
}

std::vector<ManifestEntry> entriesWhere(bool (ManifestEntry::*test)() const) {
    std::vector<ManifestEntry> out;
    for (const auto& entry : manifest())
        if ((entry.*test)()) out.push_back(entry);
    return out;
}

std::vector<ManifestEntry> entriesOfKind(const std::string& kind) {
    std::vector<ManifestEntry> out;
    for (const auto& entry : manifest())
        if (entry.kind == kind) out.push_back(entry);
    return out;
}

// If a name is listed twice, the first entry wins.
std::optional<ManifestEntry> findEntry(const std::string& name) {
    for (const auto& entry : manifest())
        if (entry.name == name) return entry;
    return std::nullopt;
}

// Different names can collide: "a-b" and "a_b" both become "a_b", while gtest needs parameter
// names to be unique within a suite.
std::string testNameFor(const std::string& assetName) {
    std::string out;
    for (char c : assetName) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

std::string assetPath(const std::string& name) {
    return std::string(SN_ASSET_DIR) + "/" + name;
}

}  // namespace sn::asset_tests
