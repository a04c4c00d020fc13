#include "engine/particle_config.h"

#include <pugixml.hpp>

#include <cmath>
#include <map>
#include <string_view>

#include "engine/decimal_text.h"

namespace eng {

namespace {

using Setter = void (*)(ParticleConfig&, float);

struct NumericKey {
    const char* key;
    Setter set;
    bool required;
};

// The particle-designer keys this engine reads; the rest of a description is ignored.
constexpr NumericKey kKeys[] = {
    {"maxParticles", [](ParticleConfig& c, float v) { c.maxParticles = int(v); }, true},
    {"duration", [](ParticleConfig& c, float v) { c.duration = v; }, true},
    {"emitterType", [](ParticleConfig& c, float v) { c.emitterType = int(v); }, true},
    {"particleLifespan", [](ParticleConfig& c, float v) { c.lifespan = v; }, true},
    {"particleLifespanVariance", [](ParticleConfig& c, float v) { c.lifespanVariance = v; }, false},
    {"angle", [](ParticleConfig& c, float v) { c.angle = v; }, false},
    {"angleVariance", [](ParticleConfig& c, float v) { c.angleVariance = v; }, false},
    {"speed", [](ParticleConfig& c, float v) { c.speed = v; }, false},
    {"speedVariance", [](ParticleConfig& c, float v) { c.speedVariance = v; }, false},
    {"startParticleSize", [](ParticleConfig& c, float v) { c.startSize = v; }, true},
    {"startParticleSizeVariance", [](ParticleConfig& c, float v) { c.startSizeVariance = v; },
     false},
    {"finishParticleSize", [](ParticleConfig& c, float v) { c.finishSize = v; }, false},
    {"finishParticleSizeVariance", [](ParticleConfig& c, float v) { c.finishSizeVariance = v; },
     false},
    {"startColorRed", [](ParticleConfig& c, float v) { c.startColor.r = v; }, false},
    {"startColorGreen", [](ParticleConfig& c, float v) { c.startColor.g = v; }, false},
    {"startColorBlue", [](ParticleConfig& c, float v) { c.startColor.b = v; }, false},
    {"startColorAlpha", [](ParticleConfig& c, float v) { c.startColor.a = v; }, false},
    {"startColorVarianceRed", [](ParticleConfig& c, float v) { c.startColorVariance.r = v; },
     false},
    {"startColorVarianceGreen", [](ParticleConfig& c, float v) { c.startColorVariance.g = v; },
     false},
    {"startColorVarianceBlue", [](ParticleConfig& c, float v) { c.startColorVariance.b = v; },
     false},
    {"startColorVarianceAlpha", [](ParticleConfig& c, float v) { c.startColorVariance.a = v; },
     false},
    {"finishColorRed", [](ParticleConfig& c, float v) { c.finishColor.r = v; }, false},
    {"finishColorGreen", [](ParticleConfig& c, float v) { c.finishColor.g = v; }, false},
    {"finishColorBlue", [](ParticleConfig& c, float v) { c.finishColor.b = v; }, false},
    {"finishColorAlpha", [](ParticleConfig& c, float v) { c.finishColor.a = v; }, false},
    {"finishColorVarianceRed", [](ParticleConfig& c, float v) { c.finishColorVariance.r = v; },
     false},
    {"finishColorVarianceGreen", [](ParticleConfig& c, float v) { c.finishColorVariance.g = v; },
     false},
    {"finishColorVarianceBlue", [](ParticleConfig& c, float v) { c.finishColorVariance.b = v; },
     false},
    {"finishColorVarianceAlpha", [](ParticleConfig& c, float v) { c.finishColorVariance.a = v; },
     false},
    {"sourcePositionVariancex", [](ParticleConfig& c, float v) { c.positionVariance.x = v; },
     false},
    {"sourcePositionVariancey", [](ParticleConfig& c, float v) { c.positionVariance.y = v; },
     false},
    {"gravityx", [](ParticleConfig& c, float v) { c.gravity.x = v; }, false},
    {"gravityy", [](ParticleConfig& c, float v) { c.gravity.y = v; }, false},
    {"radialAcceleration", [](ParticleConfig& c, float v) { c.radialAcceleration = v; }, false},
    {"radialAccelVariance", [](ParticleConfig& c, float v) { c.radialAccelVariance = v; }, false},
    {"tangentialAcceleration", [](ParticleConfig& c, float v) { c.tangentialAcceleration = v; },
     false},
    {"tangentialAccelVariance", [](ParticleConfig& c, float v) { c.tangentialAccelVariance = v; },
     false},
    {"rotationStart", [](ParticleConfig& c, float v) { c.rotationStart = v; }, false},
    {"rotationStartVariance", [](ParticleConfig& c, float v) { c.rotationStartVariance = v; },
     false},
    {"rotationEnd", [](ParticleConfig& c, float v) { c.rotationEnd = v; }, false},
    {"rotationEndVariance", [](ParticleConfig& c, float v) { c.rotationEndVariance = v; }, false},
    {"maxRadius", [](ParticleConfig& c, float v) { c.maxRadius = v; }, false},
    {"maxRadiusVariance", [](ParticleConfig& c, float v) { c.maxRadiusVariance = v; }, false},
    {"minRadius", [](ParticleConfig& c, float v) { c.minRadius = v; }, false},
    {"rotatePerSecond", [](ParticleConfig& c, float v) { c.rotatePerSecond = v; }, false},
    {"rotatePerSecondVariance", [](ParticleConfig& c, float v) { c.rotatePerSecondVariance = v; },
     false},
    {"blendFuncSource", [](ParticleConfig& c, float v) { c.blendSource = int(v); }, false},
    {"blendFuncDestination", [](ParticleConfig& c, float v) { c.blendDestination = int(v); },
     false},
};

// Keys of the particle-designer format that this engine does not use; any other key that is
// neither read nor listed here is a mistake (a misspelt "speed" would silently read as 0).
constexpr const char* kIgnoredKeys[] = {
    "configName",       "sourcePositionx", "sourcePositiony",   "textureImageData",
    "yCoordFlipped",    "blendAdditive",   "minRadiusVariance", "rotationIsDir",
    "absolutePosition", "particleType",    "emissionRate",      "positionType",
};

bool knownKey(std::string_view key) {
    for (const NumericKey& k : kKeys)
        if (key == k.key) return true;
    for (const char* k : kIgnoredKeys)
        if (key == k) return true;
    return key == "textureFileName";
}

bool parseNumber(std::string_view text, float& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.empty()) return false;
    return parseDecimal(text, out);
}

ParticleParseResult fail(std::string message) {
    return {std::nullopt, std::move(message)};
}

ParticleParseResult parseDocument(const pugi::xml_document& doc) {
    const pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) return fail("not a property list with a <dict>");

    std::map<std::string, pugi::xml_node, std::less<>> values;
    for (pugi::xml_node n = dict.first_child(); n; n = n.next_sibling()) {
        if (std::string_view(n.name()) != "key") continue;
        pugi::xml_node value = n.next_sibling();
        if (!value) return fail(std::string("key ") + n.child_value() + ": no value");
        values[n.child_value()] = value;
    }

    for (const auto& [key, value] : values)
        if (!knownKey(key)) return fail("key " + key + ": unknown");

    ParticleConfig config;
    for (const NumericKey& k : kKeys) {
        auto it = values.find(k.key);
        if (it == values.end()) {
            if (k.required) return fail(std::string("key ") + k.key + ": missing");
            continue;
        }
        const std::string_view type = it->second.name();
        float v = 0;
        if (type == "true" || type == "false") {
            v = type == "true" ? 1.0f : 0.0f;
        } else if (!parseNumber(it->second.child_value(), v)) {
            return fail(std::string("key ") + k.key + ": not a number");
        }
        k.set(config, v);
    }
    auto texture = values.find("textureFileName");
    if (texture == values.end() || std::string_view(texture->second.child_value()).empty())
        return fail("key textureFileName: missing");
    config.textureFileName = texture->second.child_value();

    if (config.maxParticles <= 0) return fail("key maxParticles: must be at least 1");
    if (config.maxParticles > 10000) return fail("key maxParticles: more than 10000");
    if (config.emitterType != 0 && config.emitterType != 1)
        return fail("key emitterType: must be 0 (gravity) or 1 (radial)");
    if (config.lifespan <= 0) return fail("key particleLifespan: must be positive");
    if (config.duration < 0 && config.duration != -1)
        return fail("key duration: must be -1 (endless) or at least 0");
    return {config, ""};
}

}  // namespace

ParticleParseResult parseParticleFile(const std::string& path) {
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_file(path.c_str());
    if (!r) return fail(std::string("cannot read: ") + r.description());
    return parseDocument(doc);
}

ParticleParseResult parseParticleText(const std::string& xml) {
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_string(xml.c_str());
    if (!r) return fail(std::string("cannot read: ") + r.description());
    return parseDocument(doc);
}

}  // namespace eng
