// The flower pots: the wilted flowers only in their turn, the fresh thumbs only once grown, a
// fresh flower only in its own pot, and the end that cleans the garden's pot.

#include <gmock/gmock.h>

#include <algorithm>

#include "garden_fixture.h"

using namespace garden_places;
using ::testing::Contains;

namespace {

// Starts with the litter and the slide done and the pot pop-up open, since a tap on the pot does
// nothing before its hint shows.
class GardenPotsTest : public GardenTest {
  protected:
    void SetUp() override {
        GardenTest::SetUp();
        playTasks(2);
        openPots();
    }
    // Wilted flowers tapped out so far, by their hop's sound.
    int flowerHops() const {
        // The sounds add up over the whole test, so the tests compare running totals: 0, 1, 2,
        // then 3.
        const std::vector<std::string> played = effects();
        return int(std::count(played.begin(), played.end(), "jump_once.mp3"));
    }
};

// One stage further on: the wilted flowers are gone and the thumbs have grown to full size, so
// they can be taken.
class GardenFreshFlowerTest : public GardenPotsTest {
  protected:
    void SetUp() override {
        GardenPotsTest::SetUp();
        tapOutWiltedFlowers();
    }
};

}  // namespace

TEST_F(GardenPotsTest, WiltedFlowersGoOnlyInTheirTurnEachASecondAfterThePrevious) {
    tapAt(kWilted[2]);
    tapAt(kWilted[3]);
    EXPECT_EQ(flowerHops(), 0);
    // Opacity tells whose turn it is: 254 on the flower that may be tapped next, 255 again once it
    // has been.
    EXPECT_EQ(opacity("wiltedFlower[1]"), 254) << "the first is next";
    tapAt(kWilted[1]);
    EXPECT_EQ(flowerHops(), 1);
    EXPECT_EQ(opacity("wiltedFlower[1]"), 255);
    advance(0.9);
    tapAt(kWilted[2]);
    EXPECT_EQ(flowerHops(), 1) << "not within a second of the first";
    // Together with the 0.9 s above this makes 1.05 s since the first hop, just past the second's
    // wait.
    advance(0.15);
    EXPECT_EQ(opacity("wiltedFlower[2]"), 254);
    tapAt(kWilted[2]);
    EXPECT_EQ(flowerHops(), 2);
    advance(1.05);
    tapAt(kWilted[3]);
    EXPECT_EQ(flowerHops(), 3);
    // The tap hint leaves the window; the thumbs spin in from 1.5 s.
    EXPECT_FALSE(shown("tapHint"));
    // At 1.4 s after the third hop the thumbs have not begun to grow; the 0.6 s further down
    // brings it to 2 s, when they are at full scale.
    advance(1.4);
    tapAt(kFlowerThumb[1]);
    EXPECT_EQ(field("flowerState", 1), 0) << "a thumb at scale 0 cannot be taken";
    advance(0.6);
    EXPECT_FLOAT_EQ(find("flowerThumb[1]")->getScale(), 1);
    EXPECT_TRUE(shown("flowerHint"));
}

TEST_F(GardenFreshFlowerTest, AFreshFlowerOnAnotherPotIsNotPlantedAndFliesBack) {
    hold(kFlowerThumb[1]);
    EXPECT_TRUE(shown("potPointer[1]")) << "its own pot shows where it goes";
    // This is the middle of the second pot, so the first flower stays held (1) instead of planted
    // (2), and letting go returns it to 0.
    moveTo(kWilted[2]);
    EXPECT_EQ(field("flowerState", 1), 1);
    letGo(kWilted[2]);
    EXPECT_EQ(field("flowerState", 1), 0);
    EXPECT_THAT(effects(), Contains("return_tool.mp3"));
    EXPECT_FALSE(shown("potPointer[1]"));
    advance(0.55);
    expectAt("freshFlower[1]", kFlowerThumb[1]);
    // Once the flight is over the large flower hides and its thumb takes its place in the tray,
    // ready for another try.
    EXPECT_FALSE(shown("freshFlower[1]"));
    EXPECT_TRUE(shown("flowerThumb[1]"));
}

TEST_F(GardenFreshFlowerTest, TheThirdFlowerCleansTheGardensPotAndCallsTheCar) {
    plantFlower(1);
    plantFlower(2);
    EXPECT_EQ(bursts("start.plist"), 2);
    EXPECT_FALSE(shown("flowerHint"));
    // Played by hand instead of with plantFlower, whose 0.6 s wait would hide that the pot is
    // cleaned at the moment of planting, before the finger lifts.
    hold(kFlowerThumb[3]);
    moveTo(kWilted[3]);
    EXPECT_EQ(field("flowerState", 1), 3);
    EXPECT_EQ(sprite("dirtyPot")->imageFile(), "pot_bg_clean.png");
    letGo(kWilted[3]);
    // Timed from the third flower: still locked and open at 1.4 s, closed and unlocked at 1.55 s,
    // and the car's hint only by 2.05 s.
    advance(1.4);
    EXPECT_EQ(field("touchLock"), 1);
    EXPECT_GT(find("potPopup")->getScale(), 0);
    advance(0.15);
    EXPECT_EQ(field("touchLock"), 0);
    EXPECT_EQ(find("potPopup")->getScale(), 0);
    EXPECT_FALSE(shown("carHint"));
    advance(0.5);
    EXPECT_TRUE(shown("carHint"));
}
