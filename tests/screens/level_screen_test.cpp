// The room selection screen: opening rooms, the way home, the looping scenes and their
// particle effects.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "game_fixture.h"
#include "rooms/kit/finished_rooms.h"
#include "screens/level_screen.h"
#include "screens/room_registry.h"
#include "shell/launch_settings.h"

namespace {

class LevelScreenTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        start(Level_Screen::createScene());
        clearRecord();
    }

    // Particle effects of the screen by description file.
    static std::map<std::string, int> particleCounts() {
        std::map<std::string, int> counts;
        for (eng::Node* child : screen<Level_Screen>()->getChildren())
            if (child->kind() == eng::NodeKind::Particles)
                ++counts[static_cast<eng::ParticleSystem*>(child)->file()];
        return counts;
    }
};

struct RoomPicture {
    const char* picture;
    const char* room;
    int number;
};

// In the order in which overlapping pictures are tested.
constexpr RoomPicture kRooms[] = {
    {"gardenPicture", "Garden_Clean_View", 1},
    {"bedroomPicture", "Bedroom_Cleaning_View", 2},
    {"kitchenPicture", "Kitchen_Cleaning_View", 3},
    {"bathroomPicture", "BathRoom_Cleaning_View", 4},
    {"handPicture", "Hand_View", 5},
};

// A star on the picture of each room a child has finished, after the screen's own nodes, so
// that everything else keeps its place.
TEST_F(LevelScreenTest, FinishedRoomsWearAStarAfterEverythingElse) {
    const std::vector<std::string> plain = [] {
        std::vector<std::string> names;
        for (eng::Node* child : screen<Level_Screen>()->getChildren())
            names.push_back(child->getName());
        return names;
    }();
    const std::vector<std::vector<RoomId>> cases = {
        {},
        {RoomId::Garden},
        {RoomId::Kitchen, RoomId::HandCare},
        {RoomId::Garden, RoomId::Bedroom, RoomId::Kitchen, RoomId::Bathroom, RoomId::HandCare},
    };
    for (const auto& finished : cases) {
        SCOPED_TRACE(finished.size());
        forgetFinishedRooms();
        for (const RoomId room : finished) rememberFinished(room);
        freshDirector();
        start(Level_Screen::createScene());
        const auto& children = screen<Level_Screen>()->getChildren();
        ASSERT_EQ(children.size(), plain.size() + finished.size());
        for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(children[i]->getName(), plain[i]);
        for (const RoomEntry& entry : registeredRooms()) {
            const std::string star = std::string(finishedName(entry.room)) + "Star";
            const bool wanted =
                std::find(finished.begin(), finished.end(), entry.room) != finished.end();
            ASSERT_EQ(node(star) != nullptr, wanted) << star;
            if (!wanted) continue;
            EXPECT_EQ(static_cast<eng::Sprite*>(node(star))->imageFile(), "finished_star.png");
            // On its own picture, inside the canvas.
            const eng::Rect box = node(star)->getBoundingBox();
            EXPECT_TRUE(node(entry.pictureNode)->getBoundingBox().intersectsRect(box)) << star;
            EXPECT_GE(box.minX(), 0) << star;
            EXPECT_LE(box.maxX(), 1024) << star;
            EXPECT_LE(box.maxY(), 768) << star;
        }
    }
}

TEST_F(LevelScreenTest, EachPictureOpensItsRoomWithExactlyOneInterstitial) {
    for (const RoomPicture& row : kRooms) {
        SCOPED_TRACE(row.room);
        freshDirector();
        start(Level_Screen::createScene());
        clearRecord();
        const eng::Vec2 centre = node(row.picture)->getPosition();

        // A second touch before the switch (which comes with the next frame) opens nothing.
        for (int touch = 0; touch < 2; ++touch) {
            eng::HeadlessPlatform::touch(eng::TouchPhase::Began, centre.x, centre.y);
            eng::HeadlessPlatform::touch(eng::TouchPhase::Ended, centre.x, centre.y);
        }
        frames(1);
        EXPECT_EQ(field("roomFlag"), 1);
        EXPECT_EQ(field("roomNumber"), row.number);
        auto* sparkle = static_cast<eng::ParticleSystem*>(node("selectionSparkle"));
        ASSERT_NE(sparkle, nullptr);
        EXPECT_EQ(sparkle->file(), "cleanParticles.plist");
        EXPECT_EQ(sparkle->getPosition(), centre);
        EXPECT_EQ(count("audio:Effect coloring_selected.mp3"), 1);
        EXPECT_EQ(count("ad:interstitialAd"), 1);
        EXPECT_EQ(Which_Level, 0);  // rooms opened from here are built directly

        frames(1);
        EXPECT_EQ(screenName(), row.room);
        EXPECT_EQ(count("ad:interstitialAd"), 1);
    }
}

TEST_F(LevelScreenTest, WherePicturesOverlapTheFixedOrderDecides) {
    for (size_t first = 0; first < std::size(kRooms); ++first) {
        SCOPED_TRACE(kRooms[first].room);
        freshDirector();
        start(Level_Screen::createScene());
        // Every picture from `first` on stacked in the middle, the earlier ones out of the way.
        for (size_t i = 0; i < std::size(kRooms); ++i)
            node(kRooms[i].picture)
                ->setPosition(i < first ? eng::Vec2{5000, 5000} : eng::Vec2{512, 384});
        tap(512, 384);
        EXPECT_EQ(field("roomNumber"), kRooms[first].number);
        frames(1);
        EXPECT_EQ(screenName(), kRooms[first].room);
    }
}

TEST_F(LevelScreenTest, HomeButtonAndAnyKeyReturnToAFreshTitleScreen) {
    struct WayHome {
        const char* name;
        bool withSound;
        void (*go)();
    };
    const WayHome ways[] = {
        {"home button", true, [] { tap(500.281677f, 619.200378f); }},
        {"back key", false, [] { keyBack(); }},
        {"other key", false, [] { key(eng::KeyCode::Menu); }},
    };
    for (const WayHome& way : ways) {
        SCOPED_TRACE(way.name);
        freshDirector();
        start(Level_Screen::createScene());
        advance(3.0);
        clearRecord();
        way.go();
        frames(1);
        EXPECT_EQ(screenName(), "Main_Screen");
        EXPECT_EQ(count("audio:Effect button_touch.mp3"), way.withSound ? 1 : 0);
        // Built afresh: its slide-ins start again.
        EXPECT_EQ(node("playButton")->getPosition(), (eng::Vec2{532.732422f, -200}));
        EXPECT_EQ(node("bottomObject")->getPosition(), (eng::Vec2{1200, 176.400208f}));
    }
}

TEST_F(LevelScreenTest, MoreButtonOpensTheMoreAppsPageAndKeepsTheScreen) {
    setLaunchSettings({.parentalGate = false});  // a host with a gate of its own
    tap(500.281677f, 96.000198f);
    EXPECT_EQ(count("ad:moreApps"), 1);
    EXPECT_EQ(count("audio:Effect button_touch.mp3"), 1);
    EXPECT_EQ(field("roomFlag"), 0);
    frames(1);
    EXPECT_EQ(screenName(), "Level_Screen");
}

struct Vignette {
    const char* node;
    int cycleFrames;  // at 60 frames a second
    int sampleFrame;  // a moment within the first cycle where it is on the move or fading
};

TEST_F(LevelScreenTest, LoopingScenesKeepTheirCycleLengthsOverAMinute) {
    // The set-up frame is frame 0 of every cycle.
    const Vignette table[] = {
        {"mop", 228, 45},            // 3.8 s, moving in
        {"bedroomDust1", 228, 114},  // fading
        {"towel", 258, 75},          // 4.3 s
        {"kitchenDust", 258, 150},
        {"gardenLitter1", 258, 75},  // 4.3 s too, repeated by the scheduler
        {"brush", 288, 105},         // 4.8 s
        {"tubDust1", 288, 180},
        {"tubDust4", 288, 180},  // outside the canvas, and still fading and back
        {"iceCube", 300, 45},    // 5.0 s
        {"iceFinger2", 300, 150},
    };
    struct Sample {
        eng::Vec2 position;
        int opacity;
    };
    std::vector<std::vector<Sample>> samples(std::size(table));
    const int minute = 3600;
    for (int frame = 1; frame <= minute + 300; ++frame) {
        frames(1);
        for (size_t i = 0; i < std::size(table); ++i) {
            const eng::Node* n = node(table[i].node);
            samples[i].push_back({n->getPosition(), n->getOpacity()});
        }
    }
    for (size_t i = 0; i < std::size(table); ++i) {
        const Vignette& row = table[i];
        SCOPED_TRACE(row.node);
        const Sample& first = samples[i][size_t(row.sampleFrame - 1)];
        const Sample& rest = samples[i][0];
        EXPECT_TRUE(first.position != rest.position || first.opacity != rest.opacity)
            << "nothing happens at the sample frame";
        for (int f = row.sampleFrame + row.cycleFrames; f <= minute; f += row.cycleFrames) {
            const Sample& later = samples[i][size_t(f - 1)];
            const bool same = std::abs(later.position.x - first.position.x) < 1e-3f &&
                              std::abs(later.position.y - first.position.y) < 1e-3f &&
                              std::abs(later.opacity - first.opacity) <= 1;
            EXPECT_TRUE(same) << "frame " << f;
        }
    }
}

TEST_F(LevelScreenTest, DirtComesBackAtTheEndOfEachCycle) {
    const Vignette table[] = {
        {"bedroomDust1", 228, 0}, {"kitchenDust", 258, 0}, {"tubDust1", 288, 0},
        {"tubDust2", 288, 0},     {"tubDust5", 288, 0},
    };
    for (int frame = 1; frame <= 1200; ++frame) {
        frames(1);
        for (const Vignette& row : table) {
            if (frame % row.cycleFrames != 0) continue;
            SCOPED_TRACE(row.node);
            EXPECT_EQ(node(row.node)->getOpacity(), 255) << "frame " << frame;
        }
    }
}

TEST_F(LevelScreenTest, ParticleEffectsAccumulateAndGoWithTheScreen) {
    advance(20.0);
    // Bin puffs at 2.0 s and 4.0 s of every 4.3 s; sparkles when the bedroom and the tub dust
    // are gone; flowers when the kitchen stain is.
    const std::map<std::string, int> expected = {
        {"dust_bin_pa.plist", 9}, {"night.plist", 9}, {"flower_right.plist", 4}};
    EXPECT_EQ(particleCounts(), expected);
    advance(20.0);
    EXPECT_GT(particleCounts()["night.plist"], 9);

    eng::Node* puff = node("binPuff");
    ASSERT_NE(puff, nullptr);
    puff->retain();
    keyBack();
    frames(1);
    EXPECT_EQ(screenName(), "Main_Screen");
    EXPECT_EQ(puff->getParent(), nullptr);
    EXPECT_EQ(puff->referenceCount(), 1);  // only this test holds it now
    puff->release();
}

}  // namespace
