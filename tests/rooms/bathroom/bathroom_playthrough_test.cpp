// The whole bathroom by touches alone, from set-up to the next button, each task checked where
// it ends: its state fields, where its tools went and what is on offer next.

#include <gmock/gmock.h>

#include <functional>

#include "bathroom_fixture.h"
#include "engine/audio.h"

using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

class BathroomPlaythroughTest : public BathroomTest {};

// The position of a step in the list is its task number less one, so the list must keep the order
// of the drivers in playTask(). The name only labels failures.
struct Step {
    const char* task;
    std::function<void()> check;
};

}  // namespace

TEST_F(BathroomPlaythroughTest, EveryTaskInOrderEndsWithTheNextButton) {
    const std::vector<Step> steps = {
        {"loose items",
         [] {
             // The states are read after the items were put away in the order 1 to 4; the fourth
             // ends at 3 where the others stay at 2.
             EXPECT_THAT(fields("itemState"), ElementsAre(2, 2, 2, 3));
             for (const bath::ItemCase& c : bath::kItems) {
                 const std::string n = std::to_string(c.item);
                 expectAt("item[" + n + "]", c.place);
                 EXPECT_EQ(opacity("item[" + n + "]"), 252);
                 EXPECT_FALSE(shown("itemPointer[" + n + "]"));
                 EXPECT_FALSE(shown("shadowPointer[" + n + "]"));
             }
             expectAt("mop", bath::kMopHome);
         }},
        {"mop",
         [] {
             EXPECT_EQ(field("mopState"), 3);
             for (int i = 1; i <= 4; ++i) {
                 const std::string puddle = "waterDust[" + std::to_string(i) + "]";
                 EXPECT_EQ(opacity(puddle), 0);
                 // Rotation is used as a mark here, not as a visible turn: a finished puddle reads
                 // 1. The stain and the tub dirt carry the same mark.
                 EXPECT_EQ(find(puddle)->getRotation(), 1);
                 EXPECT_FALSE(shown("waterDustPointer[" + std::to_string(i) + "]"));
             }
             // A tool that is done is not removed but parked left of the canvas, so it can still
             // be found by name.
             EXPECT_EQ(find("mop")->getPositionX(), -200);
             expectAt("towel", bath::kTowelHome);
         }},
        {"towel",
         [] {
             EXPECT_EQ(field("towelState"), 2);
             EXPECT_EQ(opacity("tubStain"), 0);
             EXPECT_EQ(find("tubStain")->getRotation(), 1);
             EXPECT_EQ(find("towel")->getPositionX(), -200);
             EXPECT_TRUE(shown("mirrorPointer"));
         }},
        {"mirror",
         [] {
             // The 3 belongs to entry 1, not to the piece placed last: placing the pieces from 5
             // down to 1 gives the same list.
             EXPECT_THAT(fields("mirrorPieceState"), ElementsAre(3, 2, 2, 2, 2));
             for (int i = 1; i <= 5; ++i)
                 expectAt("mirrorPiece[" + std::to_string(i) + "]", bath::kMirrorTarget[i]);
             EXPECT_FALSE(shown("mirrorCrack"));
             // A closed pop-up stays in the scene at scale 0 and is parked at a fixed place, so
             // its scale and position are what tell that it closed.
             EXPECT_EQ(find("mirrorPopup")->getScale(), 0);
             expectAt("mirrorPopup", {-170.000198f, 174.000229f});
             EXPECT_TRUE(shown("pipePointer"));
         }},
        {"pipe",
         [] {
             EXPECT_THAT(fields("pipePieceState"), ElementsAre(3, 2, 2, 2));
             for (int i = 1; i <= 4; ++i)
                 expectAt("pipePiece[" + std::to_string(i) + "]", bath::kPipeTarget[i]);
             EXPECT_EQ(find("pipePopup")->getScale(), 0);
             expectAt("pipePopup", {109.97168f, 42.000195f});
             EXPECT_TRUE(shown("tubPointer"));
         }},
        {"drain",
         [] {
             EXPECT_EQ(field("tapCount"), 1);
             // The tub's pop-up stays open after the drain, because the germs, the dirt and the
             // refill are all played inside it. It closes with the last task.
             EXPECT_EQ(find("tubPopup")->getScale(), 1);
             expectAt("tubPopup", {0, 0});
             EXPECT_EQ(find("tubWater")->getScale(), 0);
             expectAt("tubWater", {718.422607f, 406.800323f});
             expectAt("tapHit", bath::kTapHitSecond);
             expectAt("spray", {85.633621f, 110.400169f});
             expectAt("brushPanel", {95.549133f, 54.000183f});
             EXPECT_TRUE(shown("toolPointer")) << "the spray's hint";
         }},
        {"germs",
         [] {
             EXPECT_EQ(field("sprayState"), 3);
             // The counter ends one above the number of germs. The first hit brings it to 1, so
             // three hits account for 3 and finishing the task for one more. A check for 3 would
             // fail here.
             EXPECT_EQ(field("germsKilled"), 4);
             for (int i = 1; i <= 3; ++i) {
                 const std::string germ = "germ[" + std::to_string(i) + "]";
                 // Opacity 254 is the mark a germ gets the moment it is hit. What hides it is the
                 // scale of 0, reached after its hop.
                 EXPECT_EQ(opacity(germ), 254);
                 EXPECT_EQ(find(germ)->getScale(), 0);
             }
             EXPECT_EQ(find("spray")->getPositionX(), -200);
             expectAt("brush", {88.33786f, 72.000175f});
         }},
        {"tub dirt",
         [] {
             EXPECT_EQ(field("brushState"), 2);
             // As with the germs, this is one more than the number of spots: five spots, final
             // value 6.
             EXPECT_EQ(field("tubDustCleaned"), 6);
             for (int i = 1; i <= 5; ++i) {
                 const std::string spot = "tubDust[" + std::to_string(i) + "]";
                 // The dirt does not fade out fully. A spot loses 3 per contact, and at 18 the
                 // next contact counts it instead of lowering it further.
                 EXPECT_EQ(opacity(spot), 18);
                 EXPECT_EQ(find(spot)->getRotation(), 1);
             }
             EXPECT_EQ(find("brush")->getPositionX(), -200);
             EXPECT_EQ(find("brushPanel")->getPositionX(), -200);
             EXPECT_TRUE(shown("tapPointer"));
         }},
        {"refill",
         [] {
             EXPECT_EQ(field("tapCount"), 2);
             EXPECT_EQ(find("tubPopup")->getScale(), 0);
             expectAt("tubPopup", {110, -70});
             EXPECT_EQ(find("tubWater")->getScale(), 1);
             expectAt("tubWater", {505.690155f, 394.800323f});
             expectAt("nextButton", {293, 661.600464f});
             EXPECT_NE(find("completionParticles"), nullptr);
         }},
    };

    // The button waits above its final place: from 1200.6 down to 661.6 it slides 539 units once
    // the room is complete.
    expectAt("nextButton", {293, 1200.600464f});
    for (int task = 1; task <= int(steps.size()); ++task) {
        const Step& step = steps[size_t(task - 1)];
        SCOPED_TRACE(step.task);
        playTask(task);
        // A lock still held here would make the next driver's touches go unanswered, so this also
        // shows that the driver waited long enough.
        EXPECT_EQ(field("touchLock"), 0);
        step.check();
        // A fatal failure in a driver or check leaves just that function. Stopping here keeps the
        // later tasks, which build on this one, from adding failures of their own.
        if (HasFatalFailure()) return;
    }
    EXPECT_THAT(effects(), Contains("cheer.mp3"));
    // None is stricter than silent: a loop that was merely paused would fail too.
    for (const char* loop : {"mopSoundId", "towelSoundId", "spraySoundId", "brushSoundId"})
        EXPECT_EQ(sound(loop), eng::EffectState::None) << loop << " left behind";
}
