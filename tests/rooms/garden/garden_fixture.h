#pragma once
// The garden from a fresh start, played by touches only. The task drivers do what a child does
// (carry the litter to the bin, tap what a hint points at, drag the pieces, rub with each tool)
// so that a test can reach any later task the honest way; the checks (the room fixture's) read
// what the room shows and its state fields.

#include "engine/geometry.h"
#include "room_fixture.h"

// Where the room's things stand (design units), written out here for checks and touches.
namespace garden_places {

inline constexpr eng::Vec2 kLitter[8] = {{},
                                         {471.436615f, 211.200287f},
                                         {601.239502f, 255.60025f},
                                         {557.070496f, 58.800159f},
                                         {357.8591f, 75.600189f},
                                         {648.112732f, 157.200256f},
                                         {466.028168f, 126.000206f},
                                         {367.774628f, 246.000259f}};
inline constexpr eng::Vec2 kBinIn{164.056213f, 62.400146f};
inline constexpr eng::Vec2 kBinMouth{184.788605f, 306.000305f};
inline constexpr eng::Vec2 kOnTheBin{164, 200};
inline constexpr eng::Vec2 kBrokenSlide{841.014221f, 300.000305f};
inline constexpr eng::Vec2 kDirtyPot{586.816956f, 396.000336f};
inline constexpr eng::Vec2 kCar{255.999908f, 348.000305f};
inline constexpr eng::Vec2 kTrayPiece[6] = {{},
                                            {234.366104f, 73.200211f},
                                            {375.478821f, 73.200211f},
                                            {504.38028f, 75.600189f},
                                            {640.000061f, 76.800156f},
                                            {799.549438f, 70.800171f}};
inline constexpr eng::Vec2 kSlidePlace[6] = {{},
                                             {347.042175f, 241.200287f},
                                             {433.577423f, 330.000305f},
                                             {512, 420.000366f},
                                             {583.211304f, 520.800415f},
                                             {650.816956f, 391.200287f}};
inline constexpr eng::Vec2 kWilted[4] = {
    {}, {227.1548f, 392.400299f}, {480.450714f, 445.200348f}, {762.591675f, 466.800354f}};
inline constexpr eng::Vec2 kFlowerThumb[4] = {
    {}, {231.66188f, 70.800171f}, {493.070435f, 61.200218f}, {759.887451f, 67.200226f}};
inline constexpr eng::Vec2 kBrushCard{244.281586f, 74.400154f};
inline constexpr eng::Vec2 kShowerCard{425.464722f, 75.600189f};
inline constexpr eng::Vec2 kTowelCard{609.352173f, 70.800171f};
inline constexpr eng::Vec2 kSprayCard{775.211304f, 69.600182f};
inline constexpr eng::Vec2 kNextDone{293, 674.600464f};
// The jets from the finger.
inline constexpr eng::Vec2 kShowerJet{-98, 33};
inline constexpr eng::Vec2 kSprayJet{8, 44};

}  // namespace garden_places

class GardenTest : public RoomTest {
  protected:
    void SetUp() override;

    // The task drivers, each from the moment its task is on offer to the moment the next is.
    static void dropLitter(int i);
    static void clearLitter();
    static void openSlide();
    static void placeSlidePiece(int i);
    static void mendSlide();
    static void openPots();
    static void tapOutWiltedFlowers();
    static void plantFlower(int i);
    static void plantAllFlowers();
    static void openCar();
    // Strokes along the car at these heights with the tool's finger, x from `fromX` to `toX`.
    static void stroke(float y, float fromX, float toX);
    static void brushCar();
    static void rinseCar();
    static void wipeCar();
    static void sprayCar();

    // Task `task` of the four in order (1 the litter ... 4 the car wash), and all up to `last`.
    static void playTask(int task);
    static void playTasks(int last);
};
