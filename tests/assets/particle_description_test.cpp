// Every particle description the game asks for is built, readable, complete and names a
// texture that the asset build makes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <pugixml.hpp>

#include "manifest_reader.h"

namespace sn::asset_tests {
namespace {

// The descriptions the screens and rooms create by name.
const char* const kGameDescriptions[] = {"cleanParticles.plist",
                                         "Background1.plist",
                                         "dust_bin_pa.plist",
                                         "night.plist",
                                         "flower_right.plist",
                                         "tapparticle.plist",
                                         "spray.plist",
                                         "puzzleExplosion.plist",
                                         "progressDoneParticles.plist",
                                         "progressDone.plist",
                                         "shower_particle1.plist",
                                         "success.plist",
                                         "stepdoneparitcle.plist",
                                         "start.plist",
                                         "popUpShine.plist",
                                         "finaleSparkles.plist"};

// Every key is demanded of every description, whatever its emitterType says, so the gravity and
// the radius settings must both be written out. Only presence is checked against this list; the
// values that matter are tested separately.
const char* const kRequiredKeys[] = {"maxParticles",
                                     "angle",
                                     "angleVariance",
                                     "duration",
                                     "emitterType",
                                     "gravityx",
                                     "gravityy",
                                     "speed",
                                     "speedVariance",
                                     "particleLifespan",
                                     "particleLifespanVariance",
                                     "startParticleSize",
                                     "startParticleSizeVariance",
                                     "finishParticleSize",
                                     "finishParticleSizeVariance",
                                     "startColorRed",
                                     "startColorGreen",
                                     "startColorBlue",
                                     "startColorAlpha",
                                     "startColorVarianceRed",
                                     "startColorVarianceGreen",
                                     "startColorVarianceBlue",
                                     "startColorVarianceAlpha",
                                     "finishColorRed",
                                     "finishColorGreen",
                                     "finishColorBlue",
                                     "finishColorAlpha",
                                     "finishColorVarianceRed",
                                     "finishColorVarianceGreen",
                                     "finishColorVarianceBlue",
                                     "finishColorVarianceAlpha",
                                     "sourcePositionVariancex",
                                     "sourcePositionVariancey",
                                     "radialAcceleration",
                                     "radialAccelVariance",
                                     "tangentialAcceleration",
                                     "tangentialAccelVariance",
                                     "rotationStart",
                                     "rotationStartVariance",
                                     "rotationEnd",
                                     "rotationEndVariance",
                                     "maxRadius",
                                     "maxRadiusVariance",
                                     "minRadius",
                                     "rotatePerSecond",
                                     "rotatePerSecondVariance",
                                     "blendFuncSource",
                                     "blendFuncDestination",
                                     "textureFileName"};

// key -> text of the value element that follows it
std::map<std::string, std::string> readDescription(const std::string& path, std::string& error) {
    // The error text is written only when the file cannot be loaded or parsed, so callers pass in
    // an empty string and test it afterwards. A readable file without a plist dict gives an empty
    // map and no error, which then shows up as missing keys.
    std::map<std::string, std::string> values;
    pugi::xml_document doc;
    const auto result = doc.load_file(path.c_str());
    if (!result) {
        error = result.description();
        return values;
    }
    const auto dict = doc.child("plist").child("dict");
    // Keys and values are alternating siblings in a plist dict, so the value is the node right
    // after its key; pugixml's default parsing drops the whitespace and comments that could stand
    // between them. Only direct children are visited, so keys of nested dicts are left out. A
    // repeated key keeps its last value, and an element without text, such as true, is stored as
    // an empty string.
    for (auto key = dict.child("key"); key; key = key.next_sibling("key"))
        values[key.text().get()] = key.next_sibling().text().get();
    return values;
}

// Catches a name the game needs but the manifest lacks. The first missing one ends the test,
// because the entry is dereferenced on the next line; a wrong kind is noted and the loop goes on.
TEST(ParticleDescriptionTest, EveryDescriptionTheGameUsesIsInTheManifest) {
    for (const char* name : kGameDescriptions) {
        const auto entry = findEntry(name);
        ASSERT_TRUE(entry) << name << " is not in the manifest";
        EXPECT_EQ(entry->kind, "plist") << name;
    }
}

// The opposite direction: a description lying in the source folder that nobody listed. Subfolders
// are not searched, and a missing folder makes the iterator throw, which fails the test.
TEST(ParticleDescriptionTest, EveryDescriptionSourceIsInTheManifest) {
    const std::filesystem::path sources = std::filesystem::path(SN_ASSET_SOURCE_DIR) / "particles";
    for (const auto& file : std::filesystem::directory_iterator(sources)) {
        if (file.path().extension() != ".plist") continue;
        EXPECT_TRUE(findEntry(file.path().filename().string()))
            << file.path() << " is not listed in the manifest";
    }
}

// Runs once per plist entry of the manifest, so a newly listed description is covered without
// touching this code.
class ParticleDescriptionFileTest : public ::testing::TestWithParam<ManifestEntry> {};

// Checks run from the file as a whole to single values: it must load, then hold all keys, then
// name a texture that is a picture in the manifest, and last have a usable duration and pool.
TEST_P(ParticleDescriptionFileTest, HasEveryKeyAndAWorkingTexture) {
    const auto& entry = GetParam();
    std::string error;
    const auto values = readDescription(assetPath(entry.name), error);
    ASSERT_TRUE(error.empty()) << entry.name << ": " << error;
    // Missing keys do not stop the loop, so one run reports all of them for a file.
    for (const char* key : kRequiredKeys)
        EXPECT_TRUE(values.count(key)) << entry.name << ": key " << key << " is missing";
    // An embedded image is refused so that the picture comes from the named texture file, the one
    // looked up below.
    EXPECT_FALSE(values.count("textureImageData")) << entry.name << " embeds its texture";
    const auto texture = values.find("textureFileName");
    // The key loop has only noted a missing texture name; here the test has to stop, because the
    // iterator is dereferenced next.
    ASSERT_NE(texture, values.end());
    const auto textureEntry = findEntry(texture->second);
    ASSERT_TRUE(textureEntry) << entry.name << ": texture " << texture->second << " is not built";
    EXPECT_TRUE(textureEntry->isPicture()) << entry.name << ": " << texture->second;
    // A duration of -1 means endless, and otherwise it must be positive. Text that holds no number
    // becomes 0 and is refused by the same check. If the key is absent, at() throws and the test
    // fails.
    const double duration = std::atof(values.at("duration").c_str());
    EXPECT_TRUE(duration == -1.0 || duration > 0.0) << entry.name << ": duration " << duration;
    EXPECT_GT(std::atoi(values.at("maxParticles").c_str()), 0) << entry.name;
}

// A burst's emitter lets out maxParticles / lifespan particles a second for its duration, so a
// long life with a small pool gives only a sprinkle. A reward a child notices is a full one.
TEST_P(ParticleDescriptionFileTest, ABurstIsFull) {
    const auto& entry = GetParam();
    std::string error;
    const auto values = readDescription(assetPath(entry.name), error);
    ASSERT_TRUE(error.empty()) << entry.name << ": " << error;
    const double duration = std::atof(values.at("duration").c_str());
    // -1 is exact in a double, so plain equality is enough. The skip also leaves the function, so
    // the rate formula below never sees a negative duration.
    if (duration == -1.0) GTEST_SKIP() << "endless: a jet or a stream";
    const double pool = std::atof(values.at("maxParticles").c_str());
    const double life = std::atof(values.at("particleLifespan").c_str());
    // A pool of 100 with a life of 2 s and a duration of 0.5 s lets out 100 / 2 * 0.5 = 25, just
    // enough for the usual 24; a life of 4 s would give 12.5 and fail. The pool is the upper
    // limit: with a life of 0.5 s and a duration of 1 s the product is 200, but only 100 are
    // counted.
    const double emitted = std::min(pool, pool / life * duration);
    // Since the count is capped at the pool, Background1.plist needs maxParticles of at least 200
    // to pass, and with exactly 200 its duration must be no shorter than its particle life.
    const double least = entry.name == "Background1.plist" ? 200 : 24;
    EXPECT_GE(emitted, least) << entry.name << " lets out only " << emitted << " particles";
}

// The manifest is read while the tests are being registered, before the first one runs. Test names
// may hold only letters, digits and underscores, so each file name is converted, and two entries
// must not convert to the same name.
INSTANTIATE_TEST_SUITE_P(Manifest, ParticleDescriptionFileTest,
                         ::testing::ValuesIn(entriesOfKind("plist")),
                         [](const auto& info) { return testNameFor(info.param.name); });

}  // namespace
}  // namespace sn::asset_tests
