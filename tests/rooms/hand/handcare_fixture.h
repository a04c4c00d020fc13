#pragma once
// Hand care from a fresh start, played by touches only. The task drivers do what a child does
// (take the tool from the panel, rub each mark with the tool's working part, let go, wait for
// the next tool) so that a test can reach any later task the honest way; the checks read what
// the room shows and its state fields.

#include <string>

#include "engine/geometry.h"
#include "room_fixture.h"

// Where the hand's things stand and how far they reach (design units), written out here for
// touches and checks.
namespace hand {

// Where each tool rests in the panel once it has come in.
inline constexpr eng::Vec2 kShowerHome{67.605499f, 301.200256f};
inline constexpr eng::Vec2 kBudHome{47.774467f, 264.000275f};
inline constexpr eng::Vec2 kInjectionHome{80.225174f, 276.000275f};
inline constexpr eng::Vec2 kCottonHome{84.732246f, 237.600266f};
inline constexpr eng::Vec2 kIceHome{93.746307f, 218.400223f};
inline constexpr eng::Vec2 kSprayHome{68.506874f, 284.400299f};
inline constexpr eng::Vec2 kPasteHome{91.94352f, 265.200256f};
inline constexpr eng::Vec2 kBandage1Home{80.225174f, 264.000275f};
inline constexpr eng::Vec2 kBandage2Arrival{77.520935f, 273.60025f};
inline constexpr eng::Vec2 kBandage2Home{77.520935f, 240.000259f};
inline constexpr eng::Vec2 kBandage1Target{567.887329f, 273.60025f};
inline constexpr eng::Vec2 kBandage2Target{458.816895f, 483.600403f};

// A rubbing tool: what the finger takes, the marks it treats and where its working part is.
struct RubbingCase {
    const char* name;
    int task;            // 1 shower ... 7 paste
    const char* takeAt;  // the node touched to take it
    const char* marks;   // the marks' array
    int count;
    eng::Vec2 workingPart;  // from the finger
    int step;               // opacity off per contact
    int movesToFinish;      // from 255
    bool turned;            // finished by a turn of one degree (else it fades out)
};
inline const RubbingCase kShower{"shower", 1, "shower", "dirt", 4, {-40, 0}, 3, 77, true};
inline const RubbingCase kBud{"cotton bud", 2, "bud", "budDirt", 5, {-50, 100}, 3, 77, true};
inline const RubbingCase kCotton{"cotton", 4, "cotton", "pimpleBack", 3, {-50, 10}, 3, 82, false};
inline const RubbingCase kIce{"ice", 5, "ice", "iceFinger", 2, {-10, 0}, 2, 123, false};
inline const RubbingCase kSpray{"spray", 6, "spray", "sprayMark", 4, {70, 50}, 2, 123, false};

inline constexpr eng::Vec2 kNeedle{-20, 120};
inline constexpr eng::Vec2 kNozzle{50, 90};
// A point at each cut's top end that the nozzle's box must hold.
inline constexpr eng::Vec2 kCutTop[3] = {
    {}, {638.197266f, 357.600281f}, {475.943634f, 522.000366f}};

}  // namespace hand

class HandCareTest : public RoomTest {
  protected:
    // In the room with the shower in the panel.
    void SetUp() override;

    // Where the finger goes to put a tool's working part on `target`.
    static eng::Vec2 fingerFor(eng::Vec2 target, eng::Vec2 workingPart) {
        return {target.x - workingPart.x, target.y - workingPart.y};
    }
    static bool markDone(const hand::RubbingCase& tool, int i);

    // The task drivers, each from the moment its tool is in the panel.
    static void rubAllMarks(const hand::RubbingCase& tool);  // to the last mark's finish
    static void syringeTo(int pimple);                       // the drag that injects it
    static void injectPimple(int i);                         // and the syringe is back
    static void pasteTo(int cut);                            // the drag that treats it
    static void pasteCut(int k);                             // and the paste is back
    static void bandage1On();                                // the drag that puts it on
    static void putOnBandage1();                             // and the second has come
    static void putOnBandage2();

    // Task `task` of the eight in order (1 the shower ... 8 the bandages) up to the touch that
    // ends it (for 8, the first bandage's); played, until the next tool is in (for 8, both
    // bandages on and the room complete); and all up to `last`.
    static void endTask(int task);
    static void playTask(int task);
    static void playTasks(int last) {
        for (int task = 1; task <= last; ++task) playTask(task);
    }
};
