// Rooms whose pictures arrive later (a browser's packages): the room selection and the loading
// screen wait for the room a child asked for, and a room that fails leaves them usable.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/director.h"
#include "engine/progress_timer.h"
#include "game_fixture.h"
#include "screens/level_screen.h"
#include "screens/loading_ad.h"
#include "screens/room_packages.h"
#include "shell/app_globals.h"

namespace {

// The host's packages as a test sets them; every call is kept.
RoomPackage bathroomState = RoomPackage::Ready;
std::vector<bool> bathroomWanted;

RoomPackage fakePackages(RoomId room, bool wanted) {
    if (room != RoomId::Bathroom) return RoomPackage::Ready;
    bathroomWanted.push_back(wanted);
    return bathroomState;
}

class RoomPackagesTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        bathroomState = RoomPackage::Fetching;
        bathroomWanted.clear();
        setRoomPackageSource(&fakePackages);
    }
    void TearDown() override {
        setRoomPackageSource(nullptr);
        GameTest::TearDown();
    }
    static void tapBathroom() {
        const eng::Vec2 at = node("bathroomPicture")->getPosition();
        eng::HeadlessPlatform::touch(eng::TouchPhase::Began, at.x, at.y);
        eng::HeadlessPlatform::touch(eng::TouchPhase::Ended, at.x, at.y);
    }
};

TEST_F(RoomPackagesTest, ATappedRoomIsAskedForAndEnteredOnceItsPackageIsIn) {
    start(Level_Screen::createScene());
    // Set-up only looks (to decode ahead what is in); the tap asks for it, once.
    EXPECT_EQ(std::count(bathroomWanted.begin(), bathroomWanted.end(), true), 0);
    tapBathroom();
    frames(30);
    EXPECT_EQ(screenName(), "Level_Screen");
    EXPECT_EQ(field("roomFlag"), 1);  // no other picture reacts meanwhile
    EXPECT_EQ(std::count(bathroomWanted.begin(), bathroomWanted.end(), true), 1);
    bathroomState = RoomPackage::Ready;
    frames(2);
    EXPECT_EQ(screenName(), "BathRoom_Cleaning_View");
}

TEST_F(RoomPackagesTest, ARoomThatFailsGivesThePicturesBackAndOpensOnALaterTap) {
    for (const bool failsAtOnce : {true, false}) {
        SCOPED_TRACE(failsAtOnce ? "failed before the tap" : "failed while waited for");
        freshDirector();
        bathroomState = failsAtOnce ? RoomPackage::Failed : RoomPackage::Fetching;
        start(Level_Screen::createScene());
        tapBathroom();
        frames(5);
        bathroomState = RoomPackage::Failed;
        frames(2);
        EXPECT_EQ(screenName(), "Level_Screen");
        EXPECT_EQ(field("roomFlag"), 0);
        bathroomState = RoomPackage::Ready;
        frames(5);
        EXPECT_EQ(screenName(), "Level_Screen");  // only a tap opens it
        tapBathroom();
        frames(2);
        EXPECT_EQ(screenName(), "BathRoom_Cleaning_View");
    }
}

TEST_F(RoomPackagesTest, TheLoadingBarWaitsShortOfTheEndForItsRoom) {
    Which_Level = 4;  // the bathroom
    start(Loading_AD::createScene());
    advance(30);
    EXPECT_EQ(screenName(), "Loading_AD");
    EXPECT_EQ(static_cast<eng::ProgressTimer*>(node("progressBar"))->getPercentage(), 98.0f);
    bathroomState = RoomPackage::Ready;
    advance(0.5);
    EXPECT_EQ(screenName(), "BathRoom_Cleaning_View");
}

}  // namespace
