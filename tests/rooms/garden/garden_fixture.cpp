/*
 * Turns each garden task into a run of touches at the places in garden_places, moving the test
 * clock on until the room can take the next touch. A driver relies on the state the one before it
 * left: playTasks runs playTask in number order, and playTask builds a whole task from small steps
 * such as openSlide and placeSlidePiece. No step states an expectation, so a touch the room
 * ignored shows only in what a test reads afterwards.
 */
#include "garden_fixture.h"

#include "rooms/garden/garden_clean_view.h"

using namespace garden_places;

void GardenTest::SetUp() {
    GameTest::SetUp();
    enterRoom(Garden_Clean_View::createScene(), "Garden_Clean_View");
    // The bin is in and touches unlock.
    advance(1.1);
}

void GardenTest::dropLitter(int i) {
    drag(kLitter[i], kOnTheBin, 10);
    advance(0.8);
}

void GardenTest::clearLitter() {
    for (int i = 1; i <= 7; ++i) dropLitter(i);
    advance(0.8);  // the slide's hint shows
}

void GardenTest::openSlide() {
    tapAt(kBrokenSlide);
    advance(0.6);
}

void GardenTest::placeSlidePiece(int i) {
    drag(kTrayPiece[i], kSlidePlace[i], 10);
    advance(0.6);
}

void GardenTest::mendSlide() {
    openSlide();
    for (int i = 1; i <= 5; ++i) placeSlidePiece(i);
    advance(1);  // the pot's hint shows
}

void GardenTest::openPots() {
    tapAt(kDirtyPot);
    advance(0.6);
}

void GardenTest::tapOutWiltedFlowers() {
    for (int i = 1; i <= 3; ++i) {
        tapAt(kWilted[i]);
        // The next wilted flower ignores taps for a second after the previous one, so a shorter
        // wait would lose the next tap.
        advance(1.1);
    }
    advance(1);  // the fresh flowers have grown into the tray
}

void GardenTest::plantFlower(int i) {
    drag(kFlowerThumb[i], kWilted[i], 10);
    advance(0.6);
}

void GardenTest::plantAllFlowers() {
    openPots();
    tapOutWiltedFlowers();
    for (int i = 1; i <= 3; ++i) plantFlower(i);
    advance(1.5);  // the car's hint shows
}

void GardenTest::openCar() {
    tapAt(kCar);
    advance(0.6);
}

void GardenTest::stroke(float y, float fromX, float toX) {
    constexpr int kMoves = 40;
    for (int k = 0; k <= kMoves; ++k) moveTo({fromX + (toX - fromX) * k / kMoves, y});
}

void GardenTest::brushCar() {
    hold(kBrushCard);
    for (float y : {490.0f, 400.0f, 340.0f}) stroke(y, 150, 840);
    letGo(kBrushCard);
    advance(1.1);  // the shower's card lights up
}

void GardenTest::rinseCar() {
    hold(kShowerCard);
    // The jet, not the finger, must cross the bubbles: for the row at 490 the finger moves at 457,
    // from x 248 to 938, which carries the jet from 150 to 840.
    for (float y : {490.0f, 400.0f})
        stroke(y - kShowerJet.y, 150 - kShowerJet.x, 840 - kShowerJet.x);
    letGo(kShowerCard);
    advance(1.1);
}

void GardenTest::wipeCar() {
    hold(kTowelCard);
    // The count is read only between passes of three strokes; after six passes the loop gives up
    // and leaves a shortfall to the test's own check.
    for (int pass = 0; pass < 6 && field("dropsWiped") < 20; ++pass)
        for (float y : {430.0f, 330.0f, 380.0f}) stroke(y, 150, 850);
    letGo(kTowelCard);
    advance(1.1);
}

// One place reaches scratches 1, 2 and 3 together, a second scratch 8.
void GardenTest::sprayCar() {
    hold(kSprayCard);
    rubUntil({375, 341}, [] { return field("scratchesSprayed") == 3; });
    rubUntil({687.9f, 367.6f}, [] { return field("scratchesSprayed") == 4; });
    // No wait follows, so a caller can time the pop-up's closing from the last scratch.
    letGo(kSprayCard);
}

void GardenTest::playTask(int task) {
    switch (task) {
        case 1:
            clearLitter();
            return;
        case 2:
            mendSlide();
            return;
        case 3:
            plantAllFlowers();
            return;
        case 4:
            openCar();
            brushCar();
            rinseCar();
            wipeCar();
            sprayCar();
            return;
    }
}

void GardenTest::playTasks(int last) {
    for (int task = 1; task <= last; ++task) playTask(task);
}
