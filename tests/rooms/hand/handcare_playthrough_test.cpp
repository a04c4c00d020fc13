// The whole room by touches alone, from set-up to the completion, each task checked where it
// ends: its state fields, its finished marks, its tool gone and the next tool in the panel.

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "engine/audio.h"
#include "handcare_fixture.h"

using namespace hand;
using ::testing::Contains;

namespace {

class HandCarePlaythroughTest : public HandCareTest {
  protected:
    static void expectGoneLeft(const std::string& name) {
        EXPECT_FLOAT_EQ(find(name)->getPositionX(), -200) << name;
    }
    // Every mark of the tool finished the way its rule finishes it.
    static void expectAllDone(const RubbingCase& tool) {
        for (int i = 1; i <= tool.count; ++i) {
            const std::string mark = entry(tool.marks, i);
            EXPECT_EQ(opacity(mark), 0) << mark;
            if (tool.turned) {
                // markDone() accepts any turn, while this pins the exact one: 2 degrees on a
                // tool's first mark and 1 on the others. The turn is the flag, since the opacity
                // is 0 for both kinds of tool.
                EXPECT_EQ(find(mark)->getRotation(), i == 1 ? 2 : 1) << mark;
            }
        }
    }
    // Hidden, or parked far off the canvas: a pick-up shows all of a tool's hints, those of
    // finished marks where they were parked.
    static void expectHintsGone(const std::string& hints, int count) {
        for (int i = 1; i <= count; ++i) {
            const eng::Node* hint = find(entry(hints, i));
            EXPECT_TRUE(!hint->isVisible() || hint->getPositionX() > 1024) << hints << i;
        }
    }
};

// The name labels failures through SCOPED_TRACE; the check runs once the task is played and the
// next tool is in.
struct Step {
    const char* task;
    std::function<void()> check;
};

// All eight tasks share one room, so each check sees what the earlier tasks left behind. The
// checks use EXPECT, so a failed one does not keep the later tasks from being played.
TEST_F(HandCarePlaythroughTest, EveryToolInOrderEndsWithTheRoomComplete) {
    const std::vector<Step> steps = {
        {"shower",
         [] {
             EXPECT_EQ(field("showerState"), 2);
             expectAllDone(kShower);
             expectHintsGone("showerPointer", 4);
             // None means the loop was stopped, not merely paused as a held but idle bud's is.
             EXPECT_EQ(sound("showerSoundId"), eng::EffectState::None);
             expectGoneLeft("shower");
             EXPECT_FALSE(shown("showerInUse"));
             expectAt("bud", kBudHome);
         }},
        {"cotton bud",
         [] {
             EXPECT_EQ(field("budState"), 2);
             expectAllDone(kBud);
             expectHintsGone("budPointer", 5);
             expectGoneLeft("bud");
             EXPECT_FALSE(shown("budInUse"));
             expectAt("injection", kInjectionHome);
         }},
        {"syringe",
         [] {
             EXPECT_EQ(field("pimplesInjected"), 3);
             // After the first two pimples this state returns to 0 so the syringe can be taken
             // again; after the third it stays at 2.
             EXPECT_EQ(field("injectionState"), 2);
             for (int i = 1; i <= 3; ++i) {
                 // The opacity serves as a flag here: 255 is an untreated pimple and 254 an
                 // injected one. What takes the pimple out of sight is its scale of 0.
                 EXPECT_EQ(opacity(entry("pimple", i)), 254);
                 EXPECT_EQ(find(entry("pimple", i))->getScaleX(), 0);
             }
             expectHintsGone("injectionPointer", 3);
             expectGoneLeft("injection");
             EXPECT_FALSE(shown("syringe"));
             expectAt("cotton", kCottonHome);
         }},
        {"cotton",
         [] {
             // The counter is shared by the tools from here on and stands two higher after each
             // rubbing task: 2 after the cotton, 4 after the ice, 6 after the spray.
             EXPECT_EQ(field("toolStep"), 2);
             expectAllDone(kCotton);
             EXPECT_FALSE(shown("pimpleBack[1]"));
             // Finished marks are put away in different ways: the first is hidden, this one is
             // moved far off the canvas. A test that looks only at visibility would miss it.
             expectAt("pimpleBack[2]", {2000, 2000});
             expectHintsGone("cottonPointer", 3);
             expectGoneLeft("cotton");
             expectAt("ice", kIceHome);
         }},
        {"ice",
         [] {
             EXPECT_EQ(field("toolStep"), 4);
             expectAllDone(kIce);
             EXPECT_FALSE(shown("iceFinger[1]"));
             expectHintsGone("icePointer", 2);
             expectGoneLeft("ice");
             // The ice, spray and paste in use are parked off the left edge, whereas the shower,
             // bud and syringe in use are hidden, so the two kinds need different checks.
             expectGoneLeft("iceInUse");
             expectAt("spray", kSprayHome);
         }},
        {"spray",
         [] {
             EXPECT_EQ(field("toolStep"), 6);
             expectAllDone(kSpray);
             EXPECT_FALSE(shown("sprayMark[1]"));
             expectHintsGone("sprayPointer", 4);
             expectGoneLeft("spray");
             expectGoneLeft("sprayInUse");
             EXPECT_FALSE(shown("sprayJet"));
             expectAt("paste", kPasteHome);
         }},
        {"paste",
         [] {
             // The second cut's own pending step has set the counter back after the end.
             EXPECT_EQ(field("toolStep"), 6);
             // Both spots start at 255, and a value just below it records the treatment: 253 for
             // the first cut, 254 for the second. The difference is far too small to see, so the
             // exact numbers matter and not the look.
             EXPECT_EQ(opacity("pasteSpot[1]"), 253);
             EXPECT_EQ(opacity("pasteSpot[2]"), 254);
             EXPECT_EQ(find("pasteSpot[2]")->getScaleX(), 1);
             expectHintsGone("pastePointer", 2);
             expectGoneLeft("paste");
             expectGoneLeft("pasteInUse");
             expectAt("bandage1", kBandage1Home);
             EXPECT_EQ(field("touchLock"), 0);
         }},
        {"bandages",
         [] {
             EXPECT_EQ(field("bandage1State"), 2);
             EXPECT_EQ(field("bandage2State"), 2);
             expectAt("bandage1", kBandage1Target);
             expectAt("bandage2", kBandage2Target);
             // Only the first spot is hidden by the end; the second stays visible, so the two
             // cannot share one check.
             EXPECT_FALSE(shown("pasteSpot[1]"));
             EXPECT_TRUE(shown("pasteSpot[2]"));
             expectGoneLeft("toolPanel");
             EXPECT_NE(find("completionParticles"), nullptr);
             // Nothing lifts the lock after the last bandage.
             EXPECT_EQ(field("touchLock"), 1);
         }},
    };
    for (size_t task = 0; task < steps.size(); ++task) {
        SCOPED_TRACE(steps[task].task);
        // The list counts from 0 and the tasks from 1, so index 7 plays task 8, the bandages.
        // Moving an entry in the list would pair its check with the wrong task.
        playTask(int(task) + 1);
        steps[task].check();
    }
    EXPECT_THAT(effects(), Contains("cheer.mp3"));
}

}  // namespace
