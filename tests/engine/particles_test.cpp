/*
 * Covers particle systems from their description to their life in a scene. The fixture tests load
 * a description, add the system to the scene and run frames, then look at the particle count,
 * colours and flags. The parser test works on text alone: it builds descriptions from fragments
 * and compares the exact error message, which names the offending key where there is one.
 */
#include <gtest/gtest.h>

#include "engine/particle_system.h"
#include "engine_fixture.h"

using namespace eng;

class ParticlesTest : public EngineTest {};

TEST_F(ParticlesTest, EmitsForItsDurationThenDiesOut) {
    ParticleSystem* p = ParticleSystem::create("sparkle.plist");
    scene->addChild(p);
    // Replaces the start colour read from the description before anything is emitted, so the very
    // first particle must already carry it.
    p->setStartColor({0.2f, 0.4f, 1, 1});
    EXPECT_TRUE(p->isValid());
    // A quarter of a second, while the system is still emitting. After 45 frames in all, emission
    // must have ended, and after 105 the last particle must have died too.
    frames(15);
    EXPECT_GT(p->getParticleCount(), 5);
    EXPECT_LE(p->getParticleCount(), 50);
    EXPECT_NEAR(p->particles()[0].color.b, 1.0f, 0.05f);  // the overridden start colour
    frames(30);
    EXPECT_FALSE(p->isActive());
    frames(60);
    EXPECT_EQ(p->getParticleCount(), 0);
}

TEST_F(ParticlesTest, AutoRemovedWhenFinished) {
    ParticleSystem* p = ParticleSystem::create("sparkle.plist");
    p->setAutoRemoveOnFinish(true);
    scene->addChild(p);
    // More frames than the 105 in which the same description dies out above, so the system has
    // finished and must have left the scene by itself.
    frames(150);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(ParticlesTest, UnreadableDescriptionEmitsNothing) {
    // One file doesn't exist, the other exists but holds no particle description. Both must still
    // give a usable node that stays empty, so callers need no null check for a bad file.
    for (const char* file : {"missing.plist", "box.png"}) {
        ParticleSystem* p = ParticleSystem::create(file);
        ASSERT_NE(p, nullptr);
        scene->addChild(p);
        frames(30);
        EXPECT_FALSE(p->isValid()) << file;
        EXPECT_EQ(p->getParticleCount(), 0) << file;
    }
}

// Each particle keeps one palette colour from start to finish, whatever the colour variances
// would have mixed; only its alpha follows the description.
TEST_F(ParticlesTest, APaletteGivesEachParticleOneOfItsColours) {
    ParticleSystem* p = ParticleSystem::create("palette.plist");
    ASSERT_TRUE(p->isValid());
    ASSERT_EQ(p->config().palette.size(), 3u);
    EXPECT_EQ(p->config().palette[1], (Color4F{0, 1, 0, 1}));
    scene->addChild(p);
    frames(60);
    // The colour count below needs a good number of particles: with few of them, a palette colour
    // might go undrawn by chance.
    ASSERT_GT(p->getParticleCount(), 30);
    int seen[3] = {};
    for (int i = 0; i < p->getParticleCount(); ++i) {
        const Particle& q = p->particles()[i];
        const float channels[3] = {q.color.r, q.color.g, q.color.b};
        // Each palette colour here is one full channel with the other two at zero, so the lit
        // channel also tells which colour was drawn. If no channel is near 1, `lit` stays -1 and
        // the assertion below reports a mixed colour.
        int lit = -1;
        for (int k = 0; k < 3; ++k)
            if (channels[k] > 0.99f) {
                lit = k;
            }
        ASSERT_GE(lit, 0) << i;
        for (int k = 0; k < 3; ++k)
            if (k != lit) {
                EXPECT_LT(channels[k], 0.01f) << i;
            }
        // `deltaColor` is the change over time: zero red means no drift towards a finish colour,
        // and a negative alpha means the particle fades.
        EXPECT_EQ(q.deltaColor.r, 0) << "the colour holds to the finish";
        EXPECT_LT(q.deltaColor.a, 0) << "only the alpha fades";
        ++seen[lit];
    }
    for (int k = 0; k < 3; ++k) EXPECT_GT(seen[k], 0) << "colour " << k;
}

TEST(ParticleParser, BadDescriptionsNameTheKey) {
    const std::string head = "<plist><dict>";
    // Leaves out the texture name on purpose, so that one case can show it is required; the other
    // cases add `texture` to it.
    const std::string good =
        "<key>maxParticles</key><real>10</real><key>duration</key><real>-1</real>"
        "<key>emitterType</key><integer>0</integer><key>particleLifespan</key><real>1</real>"
        "<key>startParticleSize</key><real>8</real>";
    const std::string texture = "<key>textureFileName</key><string>dot.png</string>";
    std::string seventeen;
    // One colour more than the 16 a palette may hold.
    for (int i = 0; i < 17; ++i) seventeen += "#ffd23f ";
    // A fragment for the inside of the <dict> and the message it must give. An empty message means
    // that it has to parse.
    struct Case {
        std::string body;
        std::string error;
    };
    // Several cases append a key that `good` already has, so the second value is the one put to
    // the test: maxParticles is 10 first and then 0, which is refused. Limits are tried on both
    // sides where it matters: 10000 particles pass and 1e10 do not, a duration of -1 passes as
    // part of `good` and -2 does not.
    const Case cases[] = {
        {good + texture, ""},
        {good, "key textureFileName: missing"},
        {"<key>duration</key><real>-1</real>" + texture, "key maxParticles: missing"},
        {good + texture + "<key>speed</key><real>fast</real>", "key speed: not a number"},
        {good + texture + "<key>maxParticles</key><real>0</real>",
         "key maxParticles: must be at least 1"},
        {good + texture + "<key>emitterType</key><real>2</real>",
         "key emitterType: must be 0 (gravity) or 1 (radial)"},
        {good + texture + "<key>angle</key>", "key angle: no value"},
        {good + texture + "<key>sped</key><real>10</real>", "key sped: unknown"},
        {good + texture + "<key>configName</key><string>x</string>", ""},
        // Values outside a key's range are refused before they become a count or a mode.
        {good + texture + "<key>maxParticles</key><real>1e10</real>",
         "key maxParticles: must be at most 10000"},
        {good + texture + "<key>maxParticles</key><real>-5</real>",
         "key maxParticles: must be at least 1"},
        {good + texture + "<key>maxParticles</key><real>10000</real>", ""},
        {good + texture + "<key>maxParticles</key><real>12.5</real>",
         "key maxParticles: must be a whole number"},
        {good + texture + "<key>emitterType</key><real>3e9</real>",
         "key emitterType: must be 0 (gravity) or 1 (radial)"},
        {good + texture + "<key>emitterType</key><real>0.5</real>",
         "key emitterType: must be 0 (gravity) or 1 (radial)"},
        {good + texture + "<key>blendFuncSource</key><integer>5</integer>",
         "key blendFuncSource: must be a GL blend factor (0, 1 or 768 to 776)"},
        {good + texture + "<key>blendFuncSource</key><real>3e9</real>",
         "key blendFuncSource: must be a GL blend factor (0, 1 or 768 to 776)"},
        {good + texture + "<key>blendFuncDestination</key><integer>1</integer>", ""},
        {good + texture + "<key>duration</key><real>-2</real>",
         "key duration: must be -1 (endless) or at least 0"},
        {good + texture + "<key>duration</key><real>1e9</real>",
         "key duration: must be at most 3600"},
        {good + texture + "<key>particleLifespan</key><real>0</real>",
         "key particleLifespan: must be positive"},
        {good + texture + "<key>speed</key><real>1e30</real>", "key speed: must be at most 10000"},
        {good + texture + "<key>startColorRed</key><real>2</real>",
         "key startColorRed: must be at most 1"},
        {good + texture + "<key>finishParticleSize</key><real>-1</real>", ""},
        {good + texture + "<key>gravityy</key><real>-1e6</real>",
         "key gravityy: must be at least -100000"},
        {good + texture + "<key>colorPalette</key><string> #ff7eb6\n#2EC4B6 </string>", ""},
        {good + texture + "<key>colorPalette</key><string></string>",
         "key colorPalette: no colours"},
        {good + texture + "<key>colorPalette</key><string>#ff7eb6 pink</string>",
         "key colorPalette: 'pink' is not #rrggbb"},
        {good + texture + "<key>colorPalette</key><string>#ff7eg6</string>",
         "key colorPalette: '#ff7eg6' is not #rrggbb"},
        {good + texture + "<key>colorPalette</key><string>" + seventeen + "</string>",
         "key colorPalette: at most 16 colours"},
    };
    for (const Case& c : cases) {
        const ParticleParseResult r = parseParticleText(head + c.body + "</dict></plist>");
        EXPECT_EQ(r.error, c.error) << c.body;
        // A config is there exactly when there is no error, so a caller may test either one.
        EXPECT_EQ(r.config.has_value(), c.error.empty()) << c.body;
    }
    // A bare <dict/> without the enclosing <plist> is refused as a whole, before any key is looked
    // at, so this message names none.
    EXPECT_EQ(parseParticleText("<dict/>").error, "not a property list with a <dict>");
}
