// Every room carries the same skeleton with its own values: backgrounds, header buttons, the way
// out through the exit pop-up, the compliments and the completion.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/audio.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "game_fixture.h"
#include "particle_places.h"
#include "room_cases.h"
#include "rooms/kit/finished_rooms.h"
#include "rooms/kit/room_sounds.h"
#include "screens/room_registry.h"
#include "shell/app_globals.h"

using ::testing::ElementsAre;

namespace {

// `needles` stand in `haystack` in this order, other entries between them allowed.
bool inOrder(const std::vector<std::string>& haystack, const std::vector<std::string>& needles) {
    // The search resumes one past each match, so a needle listed twice needs two entries. In {a,
    // x, b} the needles {a, b} pass and {b, a} fail; an empty list of needles passes.
    auto at = haystack.begin();
    for (const std::string& n : needles) {
        at = std::find(at, haystack.end(), n);
        if (at == haystack.end()) return false;
        ++at;
    }
    return true;
}

// Runs each TEST_P below once per RoomCase; the case supplies both the scene to start and the
// values it is held to.
class RoomSkeletonTest : public GameTest, public ::testing::WithParamInterface<RoomCase> {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        start(GetParam().createScene());
        // A fatal failure in SetUp() makes gtest skip the test body, so the bodies can rely on the
        // right screen running.
        ASSERT_EQ(screenName(), GetParam().screen);
    }
    // The draw position among the level button's siblings, or -1 when none has the name. The level
    // button has to be in the scene, since the search goes through its parent.
    static int childIndex(const std::string& name) {
        const auto& children = node("levelButton")->getParent()->getChildren();
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i]->getName() == name) return int(i);
        return -1;
    }
};

// One running index ties the whole order together: with two backgrounds they must be children 0
// and 1, the level button 2, the more button 3 and the next button 4. Anything slipped in between
// shifts the rest and fails.
TEST_P(RoomSkeletonTest, BackgroundsComeFirstThenTheHeaderAtTheRoomsPlaces) {
    const RoomCase& room = GetParam();
    int index = 0;
    for (const Background& b : room.backgrounds) {
        // The cast gives null both for a missing node and for one that is no sprite, so the single
        // assertion below covers both before the pointer is used.
        auto* sprite = dynamic_cast<eng::Sprite*>(node(b.name));
        ASSERT_NE(sprite, nullptr) << b.name;
        EXPECT_EQ(sprite->imageFile(), b.image);
        EXPECT_EQ(sprite->getPosition(), b.position) << b.name;
        EXPECT_EQ(sprite->getScale(), 1.0f);
        EXPECT_EQ(childIndex(b.name), index++);
    }
    EXPECT_EQ(childIndex("levelButton"), index++);
    EXPECT_EQ(childIndex("moreButton"), index++);
    if (room.nextLevel != 0) {
        EXPECT_EQ(childIndex("nextButton"), index);
    } else {
        EXPECT_EQ(node("nextButton"), nullptr) << "hand care has no next button";
    }

    EXPECT_EQ(node("levelButton")->getPosition(), room.level);
    EXPECT_EQ(node("levelButton")->getNumberOfRunningActions(), 0) << "the level button is still";
    EXPECT_EQ(node("moreButton")->getPosition(), room.more);
    if (room.nextLevel != 0) {
        EXPECT_EQ(node("nextButton")->getPosition(), kNextWaiting);
    }
    EXPECT_EQ(field("touchLock"), room.openingLock);
    // The set-up asks for the top banner in place of a rectangle one.
    EXPECT_TRUE(inOrder(adCalls(), {"rectangleBannerHide", "bannerAdTop"}));
}

// A pulse lasts one second: up to 1.1 at the half, back to 1.0 at the end. Both ends are sampled,
// because a button that merely stays at 1.0 would pass the second check alone.
TEST_P(RoomSkeletonTest, MoreAndNextButtonsPulse) {
    std::vector<eng::Node*> pulsing{node("moreButton")};
    if (GetParam().nextLevel != 0) pulsing.push_back(node("nextButton"));
    // The frame that showed the room already moved its actions.
    advance(0.5 - eng::kFrameSeconds);
    for (eng::Node* n : pulsing) EXPECT_NEAR(n->getScale(), 1.1f, 1e-4) << n->getName();
    advance(0.5);
    for (eng::Node* n : pulsing) EXPECT_NEAR(n->getScale(), 1.0f, 1e-4) << n->getName();
    EXPECT_EQ(node("levelButton")->getScale(), 1.0f);
}

TEST_P(RoomSkeletonTest, WhereTheNextButtonWillAppearNothingHappensBeforeCompletion) {
    const eng::Vec2 place = GetParam().nextDone;
    // Drops what the opening of the room recorded, so that an effect found below can come from the
    // tap alone.
    clearRecord();
    tap(place.x, place.y);
    // A scene change asked for by the tap shows up a frame later, so the screen's name is read
    // after one.
    frames(1);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(Which_Level, 0);
    EXPECT_EQ(screenName(), GetParam().screen);
}

TEST_P(RoomSkeletonTest, CompletionCheersCelebratesAndSlidesTheNextButtonIn) {
    const RoomCase& room = GetParam();
    // Asks the registry anew at each call, so the same lambda gives the state before and after
    // completion.
    auto finished = [] {
        std::vector<std::string> names;
        for (const RoomEntry& entry : registeredRooms())
            if (isFinished(entry.room)) names.push_back(entry.screen);
        return names;
    };
    // A mark left over from an earlier test would show here, and would also spoil the check for
    // this room alone below.
    EXPECT_TRUE(finished().empty());
    clearRecord();
    room.viewComplete();
    // Remembered for the star on the room selection, this room alone.
    EXPECT_THAT(finished(), ElementsAre(room.screen));
    EXPECT_THAT(effects(), ElementsAre(kCheerSound));
    auto* particles = dynamic_cast<eng::ParticleSystem*>(node("completionParticles"));
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->file(), "Background1.plist");
    EXPECT_EQ(particles->getPosition(), kCentre);
    EXPECT_EQ(particles->getScaleX(), 1.0f);
    EXPECT_EQ(particles->getScaleY(), 1.0f);
    // Without a next button the rest would go through a null node.
    if (room.nextLevel == 0) {
        EXPECT_EQ(node("nextButton"), nullptr);
        return;
    }
    // The slide takes half a second: still on its way at 0.25, exactly in place at 0.5.
    advance(0.25);
    EXPECT_NE(node("nextButton")->getPosition(), room.nextDone);
    advance(0.25);
    EXPECT_EQ(node("nextButton")->getPosition(), room.nextDone);
    // The frame that showed the room plus 1.0 s of advances leaves an undisturbed pulse one frame
    // past its rest at 1.0. The scale is then off by little, so other advance times above could
    // land on 1.0 and fail.
    advance(0.5);
    EXPECT_NE(node("nextButton")->getScale(), 1.0f) << "it keeps pulsing";
}

// The celebration's confetti flies over the room but never over a header button, so that each
// stays readable (the next button included, wherever it is on its way in).
TEST_P(RoomSkeletonTest, CompletionConfettiLeavesTheHeaderButtonsClear) {
    GetParam().viewComplete();
    auto* confetti = dynamic_cast<eng::ParticleSystem*>(node("completionParticles"));
    ASSERT_NE(confetti, nullptr);
    std::vector<const eng::Node*> buttons = {node("levelButton"), node("moreButton")};
    if (GetParam().nextLevel != 0) buttons.push_back(node("nextButton"));
    int most = 0;
    // The first 60 frames run even with no particle alive, so a slow start does not end the loop;
    // after that it stops when the last piece is gone, or at 360 frames.
    for (int frame = 0; frame < 6 * 60 && (frame < 60 || confetti->getParticleCount() > 0);
         ++frame) {
        frames(1);
        most = std::max(most, confetti->getParticleCount());
        for (const eng::Rect& piece : particleBoxes(*confetti)) {
            for (const eng::Node* button : buttons) {
                // Taken afresh each frame, as the next button slides and the buttons pulse.
                const eng::Rect box = button->getBoundingBox();
                ASSERT_FALSE(box.intersectsRect(piece))
                    << button->getName() << " covered at frame " << frame << " by a piece at ("
                    << piece.midX() << ", " << piece.midY() << ")";
            }
        }
    }
    // Without this the test would pass on an effect that emits nothing, since the loop would have
    // no piece to check.
    EXPECT_GT(most, 100) << "a celebration, not a sprinkle";
}

TEST_P(RoomSkeletonTest, LevelButtonAndBackKeyEachOpenTheExitPopup) {
    const RoomCase& room = GetParam();
    const std::vector<std::string> freeze{"audio:PauseAll", "audio:MusicPause", "loop:pause",
                                          "ad:hideBanner", "ad:showRectangleBanner"};
    tap(room.level.x, room.level.y);
    EXPECT_TRUE(inOrder(timeline, freeze));
    EXPECT_EQ(open_check, 1);
    EXPECT_TRUE(eng::Director::instance().isPaused());
    ASSERT_NE(node("exitPopup"), nullptr);
    EXPECT_EQ(node("exitPopup")->getLocalZOrder(), 100);

    tap(900, 450);  // No
    EXPECT_EQ(open_check, 0);
    // The first opening's entries must go, or they would satisfy the second order check even if
    // the back key did nothing.
    clearRecord();
    keyBack();
    EXPECT_TRUE(inOrder(timeline, freeze));
    EXPECT_EQ(open_check, 1);
}

TEST_P(RoomSkeletonTest, AppreciationSoundPlaysEveryComplimentAndNothingElse) {
    clearRecord();
    // Enough calls to meet all 13 names: were the pick random and even, a given one would be
    // missed with a chance of (12/13)^400, about 1e-14.
    for (int i = 0; i < 400; ++i) GetParam().appreciation();
    const std::vector<std::string> played = effects();
    // A silent or doubled call changes the total, which the set of names below would not show.
    EXPECT_EQ(played.size(), 400u);
    const std::set<std::string> distinct(played.begin(), played.end());
    const std::set<std::string> compliments{
        "wonderful.mp3", "cool.mp3",      "nice.mp3",      "good.mp3",   "wow.mp3",
        "Fantastic.mp3", "beautiful.mp3", "Excellent.mp3", "owsome.mp3", "Amazing.mp3",
        "perfect.mp3",   "pretty.mp3",    "Well_Done.mp3"};
    // Equality works both ways: a compliment that never plays fails, and so does a sound outside
    // the list.
    EXPECT_EQ(distinct, compliments);
}

// The screen's name becomes part of the test's name, so it has to be unique among the rooms and
// fit for a gtest name.
INSTANTIATE_TEST_SUITE_P(Rooms, RoomSkeletonTest, ::testing::ValuesIn(allRooms()),
                         [](const auto& info) { return info.param.screen; });

// Every room but hand care, the last.
class NextButtonTest : public RoomSkeletonTest {};

// Belongs to the derived suite, so it runs just for the rooms that suite is instantiated with; the
// tests of the base suite are not repeated there.
TEST_P(NextButtonTest, StopsEveryEffectAndLeadsThroughLoadingToTheNextRoom) {
    const RoomCase& room = GetParam();
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    // A looped sound stands for a tool still in use, giving the stop something to end.
    const unsigned toolSound = audio.playEffect("woosh.mp3", true);
    room.viewComplete();
    // The button needs this half second to reach nextDone, where the tap goes.
    advance(0.5);
    clearRecord();

    tap(room.nextDone.x, room.nextDone.y);
    // The order matters: a stop after the click would cut the click off as well.
    EXPECT_TRUE(inOrder(timeline, {"audio:StopAll", "audio:Effect button_touch.mp3"}));
    EXPECT_EQ(audio.effectState(toolSound), eng::EffectState::None);
    EXPECT_EQ(Which_Level, room.nextLevel);
    frames(1);
    EXPECT_EQ(screenName(), "Loading_AD");
    EXPECT_EQ(count("audio:MusicStop") + count("audio:MusicPause"), 0) << "the music goes on";

    // No further touch is made: the loading screen has to hand over to the next room by itself
    // within this time.
    advance(8.0);
    EXPECT_EQ(screenName(), room.nextScreen);
}

// Filters a copy of the full list by the same nextLevel mark the tests above branch on, so a new
// room needs no second entry here.
std::vector<RoomCase> roomsWithNextButton() {
    std::vector<RoomCase> rooms = allRooms();
    std::erase_if(rooms, [](const RoomCase& room) { return room.nextLevel == 0; });
    return rooms;
}

INSTANTIATE_TEST_SUITE_P(Rooms, NextButtonTest, ::testing::ValuesIn(roomsWithNextButton()),
                         [](const auto& info) { return info.param.screen; });

}  // namespace
