/*
 * Reads a particle description, an XML property list, into a ParticleConfig, or says in one
 * message why it can't. Both entry points load the XML with pugixml and pass it to one routine,
 * which first gathers the key/value pairs and refuses unknown names. It then walks a table whose
 * rows each hold a key's setter, range and rule, and handles the texture name and the palette
 * last, as they are text. The first fault ends the parse, so a caller gets a full config or none.
 * Supporting another number means adding a table row.
 */
#include "engine/particle_config.h"

#include <pugixml.hpp>

#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include "engine/decimal_text.h"

namespace eng {

namespace {

using Setter = void (*)(ParticleConfig&, float);

// How a key's value is checked beyond its range.
enum class Rule {
    // No test beyond least and most, so fractions pass.
    Real,      // any number in the range
    Whole,     // a whole number in the range
    Duration,  // -1 (endless) or a time in the range
    Lifespan,  // above zero, up to the range's top
    Emitter,   // 0 or 1
    Blend,     // a GL blend factor
};

// One table row. The setters are lambdas without captures, which convert to plain function
// pointers and let the whole table be constexpr.
struct NumericKey {
    const char* key;
    // Runs after checkValue has accepted the number, so it stores without checking. Setters for
    // int fields rely on that, as int(v) would silently cut off a fraction.
    Setter set;
    bool required;
    // Both ends are allowed unless the rule says otherwise, and both must be whole numbers because
    // error messages print them through bound().
    float least, most;
    Rule rule;
};

// Wide enough for anything a designer makes, narrow enough that no sum over a particle's
// life leaves the float range or turns into an absurd pool.
constexpr float kLongest = 3600;         // seconds of emission
constexpr float kLongestLife = 60;       // seconds a particle lives
constexpr float kTurns = 36000;          // degrees, and degrees per second
constexpr float kFast = 10000;           // points per second
constexpr float kPull = 100000;          // points per second squared
constexpr float kFar = 10000;            // points
constexpr float kLargest = 4096;         // points across a particle
constexpr float kLastBlendFactor = 776;  // GL_SRC_ALPHA_SATURATE

// The particle-designer keys this engine reads; the rest of a description is ignored.
constexpr NumericKey kKeys[] = {
    {"maxParticles", [](ParticleConfig& c, float v) { c.maxParticles = int(v); }, true, 1,
     kMaxParticles, Rule::Whole},
    {"duration", [](ParticleConfig& c, float v) { c.duration = v; }, true, -1, kLongest,
     Rule::Duration},
    {"emitterType", [](ParticleConfig& c, float v) { c.emitterType = int(v); }, true, 0, 1,
     Rule::Emitter},
    {"particleLifespan", [](ParticleConfig& c, float v) { c.lifespan = v; }, true, 0, kLongestLife,
     Rule::Lifespan},
    {"particleLifespanVariance", [](ParticleConfig& c, float v) { c.lifespanVariance = v; }, false,
     0, kLongestLife, Rule::Real},
    {"angle", [](ParticleConfig& c, float v) { c.angle = v; }, false, -kTurns, kTurns, Rule::Real},
    {"angleVariance", [](ParticleConfig& c, float v) { c.angleVariance = v; }, false, 0, kTurns,
     Rule::Real},
    {"speed", [](ParticleConfig& c, float v) { c.speed = v; }, false, -kFast, kFast, Rule::Real},
    {"speedVariance", [](ParticleConfig& c, float v) { c.speedVariance = v; }, false, 0, kFast,
     Rule::Real},
    {"startParticleSize", [](ParticleConfig& c, float v) { c.startSize = v; }, true, 0, kLargest,
     Rule::Real},
    {"startParticleSizeVariance", [](ParticleConfig& c, float v) { c.startSizeVariance = v; },
     false, 0, kLargest, Rule::Real},
    {"finishParticleSize", [](ParticleConfig& c, float v) { c.finishSize = v; }, false, -1,
     kLargest, Rule::Real},
    {"finishParticleSizeVariance", [](ParticleConfig& c, float v) { c.finishSizeVariance = v; },
     false, 0, kLargest, Rule::Real},
    {"startColorRed", [](ParticleConfig& c, float v) { c.startColor.r = v; }, false, 0, 1,
     Rule::Real},
    {"startColorGreen", [](ParticleConfig& c, float v) { c.startColor.g = v; }, false, 0, 1,
     Rule::Real},
    {"startColorBlue", [](ParticleConfig& c, float v) { c.startColor.b = v; }, false, 0, 1,
     Rule::Real},
    {"startColorAlpha", [](ParticleConfig& c, float v) { c.startColor.a = v; }, false, 0, 1,
     Rule::Real},
    {"startColorVarianceRed", [](ParticleConfig& c, float v) { c.startColorVariance.r = v; }, false,
     0, 1, Rule::Real},
    {"startColorVarianceGreen", [](ParticleConfig& c, float v) { c.startColorVariance.g = v; },
     false, 0, 1, Rule::Real},
    {"startColorVarianceBlue", [](ParticleConfig& c, float v) { c.startColorVariance.b = v; },
     false, 0, 1, Rule::Real},
    {"startColorVarianceAlpha", [](ParticleConfig& c, float v) { c.startColorVariance.a = v; },
     false, 0, 1, Rule::Real},
    {"finishColorRed", [](ParticleConfig& c, float v) { c.finishColor.r = v; }, false, 0, 1,
     Rule::Real},
    {"finishColorGreen", [](ParticleConfig& c, float v) { c.finishColor.g = v; }, false, 0, 1,
     Rule::Real},
    {"finishColorBlue", [](ParticleConfig& c, float v) { c.finishColor.b = v; }, false, 0, 1,
     Rule::Real},
    {"finishColorAlpha", [](ParticleConfig& c, float v) { c.finishColor.a = v; }, false, 0, 1,
     Rule::Real},
    {"finishColorVarianceRed", [](ParticleConfig& c, float v) { c.finishColorVariance.r = v; },
     false, 0, 1, Rule::Real},
    {"finishColorVarianceGreen", [](ParticleConfig& c, float v) { c.finishColorVariance.g = v; },
     false, 0, 1, Rule::Real},
    {"finishColorVarianceBlue", [](ParticleConfig& c, float v) { c.finishColorVariance.b = v; },
     false, 0, 1, Rule::Real},
    {"finishColorVarianceAlpha", [](ParticleConfig& c, float v) { c.finishColorVariance.a = v; },
     false, 0, 1, Rule::Real},
    {"sourcePositionVariancex", [](ParticleConfig& c, float v) { c.positionVariance.x = v; }, false,
     0, kFar, Rule::Real},
    {"sourcePositionVariancey", [](ParticleConfig& c, float v) { c.positionVariance.y = v; }, false,
     0, kFar, Rule::Real},
    {"gravityx", [](ParticleConfig& c, float v) { c.gravity.x = v; }, false, -kPull, kPull,
     Rule::Real},
    {"gravityy", [](ParticleConfig& c, float v) { c.gravity.y = v; }, false, -kPull, kPull,
     Rule::Real},
    {"radialAcceleration", [](ParticleConfig& c, float v) { c.radialAcceleration = v; }, false,
     -kPull, kPull, Rule::Real},
    {"radialAccelVariance", [](ParticleConfig& c, float v) { c.radialAccelVariance = v; }, false, 0,
     kPull, Rule::Real},
    {"tangentialAcceleration", [](ParticleConfig& c, float v) { c.tangentialAcceleration = v; },
     false, -kPull, kPull, Rule::Real},
    {"tangentialAccelVariance", [](ParticleConfig& c, float v) { c.tangentialAccelVariance = v; },
     false, 0, kPull, Rule::Real},
    {"rotationStart", [](ParticleConfig& c, float v) { c.rotationStart = v; }, false, -kTurns,
     kTurns, Rule::Real},
    {"rotationStartVariance", [](ParticleConfig& c, float v) { c.rotationStartVariance = v; },
     false, 0, kTurns, Rule::Real},
    {"rotationEnd", [](ParticleConfig& c, float v) { c.rotationEnd = v; }, false, -kTurns, kTurns,
     Rule::Real},
    {"rotationEndVariance", [](ParticleConfig& c, float v) { c.rotationEndVariance = v; }, false, 0,
     kTurns, Rule::Real},
    {"maxRadius", [](ParticleConfig& c, float v) { c.maxRadius = v; }, false, 0, kFar, Rule::Real},
    {"maxRadiusVariance", [](ParticleConfig& c, float v) { c.maxRadiusVariance = v; }, false, 0,
     kFar, Rule::Real},
    {"minRadius", [](ParticleConfig& c, float v) { c.minRadius = v; }, false, 0, kFar, Rule::Real},
    {"rotatePerSecond", [](ParticleConfig& c, float v) { c.rotatePerSecond = v; }, false, -kTurns,
     kTurns, Rule::Real},
    {"rotatePerSecondVariance", [](ParticleConfig& c, float v) { c.rotatePerSecondVariance = v; },
     false, 0, kTurns, Rule::Real},
    {"blendFuncSource", [](ParticleConfig& c, float v) { c.blendSource = int(v); }, false, 0,
     kLastBlendFactor, Rule::Blend},
    {"blendFuncDestination", [](ParticleConfig& c, float v) { c.blendDestination = int(v); }, false,
     0, kLastBlendFactor, Rule::Blend},
};

// Keys of the particle-designer format that this engine does not use; any other key that is
// neither read nor listed here is a mistake (a misspelt "speed" would silently read as 0).
constexpr const char* kIgnoredKeys[] = {
    "configName",       "sourcePositionx", "sourcePositiony",   "textureImageData",
    "yCoordFlipped",    "blendAdditive",   "minRadiusVariance", "rotationIsDir",
    "absolutePosition", "particleType",    "emissionRate",      "positionType",
};

// Linear search through both tables. The string_view makes == compare characters; two const char*
// would compare addresses.
bool knownKey(std::string_view key) {
    for (const NumericKey& k : kKeys)
        if (key == k.key) return true;
    for (const char* k : kIgnoredKeys)
        if (key == k) return true;
    // These two hold text, so they have no row in kKeys and parseDocument reads them by itself.
    return key == "textureFileName" || key == "colorPalette";
}

// A carriage return isn't listed: pugixml's default parsing already turns line ends into '\n'.
bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\t';
}

// Trims a view, so the document's own text is unchanged, then leaves the conversion to
// parseDecimal. " 12 " is passed on as "12".
bool parseNumber(std::string_view text, float& out) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // An empty element such as <real></real>, or one with blanks alone, is refused here and not
    // read as 0.
    if (text.empty()) return false;
    return parseDecimal(text, out);
}

// Every bound is a whole number, so a message can print it as one.
static_assert([] {
    // Runs at compile time. A bound of 0.5 would become 0 through long, differ from itself and
    // stop the build, where bound() would otherwise print a wrong limit.
    for (const NumericKey& k : kKeys)
        if (k.least != float(long(k.least)) || k.most != float(long(k.most))) return false;
    return true;
}());

// Going through long gives "3600"; std::to_string on the float would give "3600.000000".
std::string bound(float v) {
    return std::to_string(long(v));
}

// 770 passes; 2 and 770.5 don't. The floor test matters because the setter casts to int, which
// would turn 770.5 into a valid factor.
bool isBlendFactor(float v) {
    // GL_ZERO, GL_ONE, GL_SRC_COLOR .. GL_SRC_ALPHA_SATURATE
    return v == 0 || v == 1 || (v >= 768 && v <= kLastBlendFactor && v == std::floor(v));
}

// What is wrong with `v` for key `k`; "" when it may be used.
std::string checkValue(const NumericKey& k, float v) {
    // Emitter and Blend return straight away, so their least and most are not consulted. The other
    // rules make their own test and then break to the shared range check below.
    switch (k.rule) {
        case Rule::Emitter:
            return v == 0 || v == 1 ? "" : "must be 0 (gravity) or 1 (radial)";
        case Rule::Blend:
            return isBlendFactor(v) ? "" : "must be a GL blend factor (0, 1 or 768 to 776)";
        case Rule::Duration:
            // The row's range starts at -1, so the range check alone would let -0.5 through. -1
            // itself goes on and passes as the lower bound.
            if (v < 0 && v != -1) return "must be -1 (endless) or at least 0";
            break;
        case Rule::Lifespan:
            // The row's lower bound is 0, which the range check would accept, so zero has to be
            // turned away here.
            if (v <= 0) return "must be positive";
            break;
        case Rule::Whole:
            // 12.5 particles is refused here; the setter's int() would make it 12 without a word.
            if (v != std::floor(v)) return "must be a whole number";
            break;
        case Rule::Real:
            break;
    }
    // Reached by Duration, Lifespan, Whole and Real. A maxParticles of 0 gives "must be at least
    // 1".
    if (v < k.least) return "must be at least " + bound(k.least);
    if (v > k.most) return "must be at most " + bound(k.most);
    return "";
}

// A failed result has no config, and that is what callers test; the message explains it.
ParticleParseResult fail(std::string message) {
    return {std::nullopt, std::move(message)};
}

// Value 0 to 15 in either letter case, or -1 for any other character. Callers must test for -1
// before doing arithmetic with it.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Words "#rrggbb" apart by white space; "" when they are good, else what is wrong.
std::string parsePalette(std::string_view text, std::vector<Color4F>& out) {
    // Each pass of the loop either steps over one blank or consumes one whole word, so i always
    // advances and the loop ends.
    size_t i = 0;
    while (i < text.size()) {
        if (isSpace(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && !isSpace(text[end])) ++end;
        const std::string_view word = text.substr(i, end - i);
        i = end;
        // The length test comes first, so word[0] and the digit positions 1 to 6 below are sure to
        // exist.
        if (word.size() != 7 || word[0] != '#') return "'" + std::string(word) + "' is not #rrggbb";
        float channel[3];
        for (int k = 0; k < 3; ++k) {
            // Channel k has its digits at 1+2k and 2+2k: red at 1 and 2, green at 3 and 4, blue at
            // 5 and 6.
            const int hi = hexDigit(word[size_t(1 + 2 * k)]);
            const int lo = hexDigit(word[size_t(2 + 2 * k)]);
            if (hi < 0 || lo < 0) return "'" + std::string(word) + "' is not #rrggbb";
            // Scales 0..255 to 0..1: "ff" is 15*16+15 = 255 and gives 1, "80" is 128 and gives
            // about 0.502.
            channel[k] = float(hi * 16 + lo) / 255.0f;
        }
        // Tested before the push, so exactly kMaxPaletteColours entries are accepted and the next
        // good one fails.
        if (out.size() == size_t(kMaxPaletteColours))
            return "at most " + std::to_string(kMaxPaletteColours) + " colours";
        // Alpha is a filler, since the format has no digits for it; ParticleSystem::emit takes
        // just red, green and blue from a palette entry.
        out.push_back({channel[0], channel[1], channel[2], 1});
    }
    // Empty or blank text is an error. A description that wants no palette must leave the key out.
    return out.empty() ? "no colours" : "";
}

// The order matters: pairs are collected, unknown names refused, then numbers read, so a misspelt
// required key is reported as unknown and not as missing.
ParticleParseResult parseDocument(const pugi::xml_document& doc) {
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) return fail("not a property list with a <dict>");

    // The nodes are handles into doc and must not outlive it. std::less<> allows lookups by const
    // char* without building a string, and the sorted order means the alphabetically first unknown
    // key is the one reported.
    std::map<std::string, pugi::xml_node, std::less<>> values;
    for (pugi::xml_node n = dict.first_child(); n; n = n.next_sibling()) {
        if (std::string_view(n.name()) != "key") continue;
        // A property list puts a value right after its key as a sibling. pugixml drops blank text
        // and comments by default, so the next sibling is the value element even in an indented
        // file.
        pugi::xml_node value = n.next_sibling();
        if (!value) return fail(std::string("key ") + n.child_value() + ": no value");
        // A key given twice keeps its last value.
        values[n.child_value()] = value;
    }

    for (const auto& [key, value] : values)
        if (!knownKey(key)) return fail("key " + key + ": unknown");

    ParticleConfig config;
    // Goes in table order, not file order, so with several bad numbers the message names the one
    // whose row comes first.
    for (const NumericKey& k : kKeys) {
        auto it = values.find(k.key);
        if (it == values.end()) {
            if (k.required) return fail(std::string("key ") + k.key + ": missing");
            // An absent optional key leaves whatever ParticleConfig sets by default.
            continue;
        }
        const std::string_view type = it->second.name();
        float v = 0;
        // A plist boolean is an empty element whose name is its value, so there is no text to
        // parse. It becomes 1 or 0 and still goes through checkValue: <false/> for maxParticles
        // fails its minimum of 1. Other element names aren't looked at, so <string>12</string>
        // reads like <real>12</real>.
        if (type == "true" || type == "false") {
            v = type == "true" ? 1.0f : 0.0f;
        } else if (!parseNumber(it->second.child_value(), v)) {
            return fail(std::string("key ") + k.key + ": not a number");
        }
        // Must come before the setter, because converting a float too big for int is undefined
        // behaviour.
        if (const std::string wrong = checkValue(k, v); !wrong.empty())
            return fail(std::string("key ") + k.key + ": " + wrong);
        k.set(config, v);
    }
    auto texture = values.find("textureFileName");
    if (texture == values.end() || std::string_view(texture->second.child_value()).empty())
        return fail("key textureFileName: missing");
    config.textureFileName = texture->second.child_value();
    if (auto palette = values.find("colorPalette"); palette != values.end()) {
        // Fills config.palette directly. A bad word may leave earlier colours in it, but config is
        // then dropped with the failure.
        if (const std::string wrong = parsePalette(palette->second.child_value(), config.palette);
            !wrong.empty())
            return fail("key colorPalette: " + wrong);
    }

    return {config, ""};
}

}  // namespace

// doc lives for this call alone, so parseDocument must finish with its nodes before returning.
ParticleParseResult parseParticleFile(const std::string& path) {
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_file(path.c_str());
    if (!r) return fail(std::string("cannot read: ") + r.description());
    return parseDocument(doc);
}

// Same path for XML already in memory. It goes in as a C string, so reading stops at the first NUL
// character.
ParticleParseResult parseParticleText(const std::string& xml) {
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_string(xml.c_str());
    if (!r) return fail(std::string("cannot read: ") + r.description());
    return parseDocument(doc);
}

}  // namespace eng
