#include "kitchen_fixture.h"

#include "rooms/kitchen/kitchen_cleaning_view.h"

namespace {

// The strokes' rows and ends: the finger's box or the water's centre passes every 40 units.
constexpr float kBrushRows[] = {170, 310, 450};
constexpr float kShowerRows[] = {120, 260, 400};
constexpr float kStrokeStep = 40;

}  // namespace

void KitchenTest::stroke(float fromX, float toX, float y) {
    for (float x = fromX; x <= toX; x += kStrokeStep) moveTo({x, y});
}

void KitchenTest::SetUp() {
    GameTest::SetUp();
    enterRoom(Kitchen_Cleaning_View::createScene(), "Kitchen_Cleaning_View");
}

eng::Vec2 KitchenTest::mopFingerOver(int i) {
    const eng::Vec2 stain = where(entry("mopDust", i));
    return {stain.x - 15, stain.y + 195};
}

eng::Vec2 KitchenTest::dusterFingerOver(int i) {
    const eng::Vec2 cobweb = where(entry("cobweb", i));
    return {cobweb.x, cobweb.y - 110};
}

void KitchenTest::brushStrokes() {
    for (float y : kBrushRows) stroke(280, 780, y);
}

void KitchenTest::showerStrokes() {
    for (float y : kShowerRows) stroke(430, 930, y);
}

void KitchenTest::binItem(int i) {
    hold(where(dustItem(i)));
    moveTo(kitchen_places::kIntoTheBin);
    letGo(kitchen_places::kIntoTheBin);
    advance(0.8);
}

void KitchenTest::binAllRubbish() {
    for (int i = 1; i <= 7; ++i) binItem(i);
    advance(2.3);  // the bin leaves and the mop comes in
}

void KitchenTest::mopAllStains() {
    hold(where("mop"));
    for (int i = 1; i <= 3; ++i) {
        const std::string stain = entry("mopDust", i);
        rubUntil(mopFingerOver(i), [&] { return finished(stain); });
    }
    letGo(where("mop"));
    advance(2.1);  // the towel comes in
}

void KitchenTest::wipeGrease() {
    hold(where("backgroundTowel"));
    rubUntil(kitchen_places::kOnTheGrease, [] { return field("backgroundTowelState") == 2; });
    letGo(kitchen_places::kOnTheGrease);
    advance(2.1);  // the duster comes in
}

void KitchenTest::sweepCobwebs() {
    hold(where("cobwebTool"));
    for (int i = 2; i <= 3; ++i) {
        const std::string cobweb = entry("cobweb", i);
        rubUntil(dusterFingerOver(i), [&] { return finished(cobweb); });
    }
    letGo(where("cobwebTool"));
    advance(1.1);  // the basin's hint shows
}

void KitchenTest::openBasin() {
    tapAt(where("basinHit"));
    advance(1.4);  // the bottle comes in
}

void KitchenTest::putBottleOnBasin() {
    hold(where("bottleThumb"));
    moveTo(where("basinPointer"));
    letGo(where("basinPointer"));
    advance(0.6);  // the jump ends
}

void KitchenTest::pour() {
    tapAt(where("bottle"));
    advance(4.6);  // the brush comes in
}

void KitchenTest::scrubAllBubbles() {
    hold(where("brush"));
    brushStrokes();
    letGo(where("brush"));
    advance(2.6);  // the shower comes in
}

void KitchenTest::rinseAllBubbles() {
    hold(where("shower"));
    showerStrokes();
    letGo(where("shower"));
    advance(4.9);  // the pop-up closes and the fridge towel comes in
}

void KitchenTest::wipeFridge() {
    hold(where("fridgeTowel"));
    rubUntil(kitchen_places::kOnTheFridgeDirt, [] { return field("fridgeTowelState") == 2; });
    letGo(kitchen_places::kOnTheFridgeDirt);
    advance(1.4);  // the fridge's hint shows
}

void KitchenTest::openFridge() {
    tapAt(kitchen_places::kFridgeDoor);
    advance(2.4);  // the last thumb is up
}

void KitchenTest::placeFruit(int i) {
    hold(where(fruitThumb(i)));
    moveTo(where(fruitShadow(i)));
    letGo(where(fruitShadow(i)));
    advance(0.6);
}

void KitchenTest::placeAllFruit() {
    for (int i = 1; i <= 5; ++i) placeFruit(i);
    advance(2.1);  // the fridge closes and the next button slides in
}

void KitchenTest::playTask(int task) {
    switch (task) {
        case 1:
            return binAllRubbish();
        case 2:
            return mopAllStains();
        case 3:
            return wipeGrease();
        case 4:
            return sweepCobwebs();
        case 5:
            return openBasin();
        case 6:
            putBottleOnBasin();
            return pour();
        case 7:
            return scrubAllBubbles();
        case 8:
            return rinseAllBubbles();
        case 9:
            return wipeFridge();
        case 10:
            return openFridge();
        case 11:
            return placeAllFruit();
    }
    ADD_FAILURE() << "no task " << task;
}
