// Where the garden's particle bursts are drawn. A pop-up step's sparkles (a piece snapped, a
// flower planted, a tool done, the next card lit, a pop-up closing) must show over the pop-up
// they belong to; the bin's puff stays among the garden's own nodes.

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "engine/particle_system.h"
#include "garden_fixture.h"

using ::testing::AnyOf;
using ::testing::Eq;

namespace {

class GardenBurstTest : public GardenTest {
  protected:
    // Every burst on the room's layer, by file, with its z-order.
    static std::multimap<std::string, int> burstsByFile() {
        std::multimap<std::string, int> found;
        for (eng::Node* child : find("levelButton")->getParent()->getChildren()) {
            const auto* particles = dynamic_cast<eng::ParticleSystem*>(child);
            if (particles && particles->file() == child->getName())
                found.emplace(child->getName(), child->getLocalZOrder());
        }
        return found;
    }
};

}  // namespace

TEST_F(GardenBurstTest, APopupStepsSparklesAreDrawnAboveEveryPopup) {
    playTasks(4);
    advance(3.5);
    const std::multimap<std::string, int> found = burstsByFile();
    // Five snaps, three cards lit, four scratches and the car in the garden.
    EXPECT_EQ(found.count("flower_right.plist"), 13u);
    EXPECT_EQ(found.count("start.plist"), 3u);
    EXPECT_EQ(found.count("progressDone.plist"), 4u);
    // The slide's (its last piece is not the top one) and the pots'.
    EXPECT_EQ(found.count("puzzleExplosion.plist"), 2u);
    EXPECT_EQ(found.count("dust_bin_pa.plist"), 7u);
    for (const auto& [file, z] : found) {
        if (file == "dust_bin_pa.plist") {
            EXPECT_EQ(z, 0) << file;
        } else if (file == "flower_right.plist") {
            // A scratch's sparkle is drawn above the rest.
            EXPECT_THAT(z, AnyOf(Eq(20), Eq(110))) << file;
        } else {
            EXPECT_EQ(z, 20) << file;
        }
    }
}
