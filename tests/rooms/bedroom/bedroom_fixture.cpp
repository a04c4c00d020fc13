/*
 * Plays the bedroom by touches from its opening to the end of any of its eight tasks. playTasks()
 * waits for the bin and then runs the tasks in order through playTask(), which also opens the
 * wall's and the lamp's pop-ups before mending them. The rubbing drivers go on until the room
 * itself reports the result. The wait that closes a driver is part of its work: it lets the next
 * thing come in, and the next driver's first touch relies on that.
 */
#include "bedroom_fixture.h"

#include "rooms/bedroom/bedroom_cleaning_view.h"

void BedroomTest::SetUp() {
    GameTest::SetUp();
    enterRoom(Bedroom_Cleaning_View::createScene(), "Bedroom_Cleaning_View");
}

void BedroomTest::binRubbish(int i) {
    drag(bed::kRubbish[i], bed::kOverTheBin, 10);
    advance(0.8);
}

void BedroomTest::binAllRubbish() {
    for (int i = 1; i <= 4; ++i) binRubbish(i);
    advance(1.3);  // the mop is in
}

void BedroomTest::mopPuddles() {
    for (int j = 1; j <= 2; ++j) {
        // The mop is taken afresh for each puddle from the same place, so the 0.6 s at the end of
        // the round must cover its flight home.
        hold(bed::kTakeMop);
        const std::string puddle = entry("water", j);
        rubUntil(bed::kMopOver[j], [&] { return finished(puddle); });
        letGo(bed::kMopOver[j]);
        advance(0.6);
    }
    advance(1.5);  // the broom is in
}

void BedroomTest::sweepFloor() {
    hold(bed::kTakeBroom);
    rubUntil(bed::kSweepAt, [] { return field("broomState") == 3; });
    letGo(bed::kSweepAt);
    advance(1.6);  // the towel is in
}

void BedroomTest::wipeMirror() {
    hold(bed::kTakeTowel);
    rubUntil(bed::kWipeAt, [] { return field("towelState") == 2; });
    letGo(bed::kWipeAt);
    advance(1.6);  // the duster is in
}

void BedroomTest::dustWebs() {
    hold(bed::kTakeDuster);
    // One finger position reaches both webs, so the rubbing goes on until the slower one is done
    // too.
    rubUntil(bed::kDustWebs13, [] { return finished("web[1]") && finished("web[3]"); });
    letGo(bed::kDustWebs13);
    advance(0.6);
    hold(bed::kTakeDuster);
    rubUntil(bed::kDustWeb2, [] { return field("dusterState") == 3; });
    letGo(bed::kDustWeb2);
    advance(1.6);  // the hole's hint shows
}

void BedroomTest::placeWallPiece(int i) {
    drag(i == 3 ? bed::kTakeWallThumb3 : bed::kWallThumb[i], bed::kWallPiece[i], 10);
    advance(0.6);
}

void BedroomTest::mendWall() {
    for (int i = 1; i <= 4; ++i) placeWallPiece(i);
    advance(1.2);  // the lamp's hint shows
}

void BedroomTest::placeLampPiece(int i) {
    drag(bed::kLampThumb[i], bed::kLampThumbLands[i], 10);
    advance(0.6);
}

void BedroomTest::mendLamp() {
    for (int i = 1; i <= 5; ++i) placeLampPiece(i);
    advance(2.6);  // the toys are up
}

void BedroomTest::shelveToy(int i) {
    drag(bed::kToyShelf[i], bed::kToyShadow[i], 10);
    advance(0.6);
}

void BedroomTest::shelveToys() {
    for (int i = 1; i <= 3; ++i) shelveToy(i);
    advance(2.0);  // the next button is in
}

void BedroomTest::playTask(int task) {
    switch (task) {
        case 1:
            return binAllRubbish();
        case 2:
            return mopPuddles();
        case 3:
            return sweepFloor();
        case 4:
            return wipeMirror();
        case 5:
            return dustWebs();
        case 6:
            openWall();
            return mendWall();
        case 7:
            openLamp();
            return mendLamp();
        case 8:
            return shelveToys();
        default:
            // This fails the test but does not stop it, so the caller runs on.
            ADD_FAILURE() << "the bedroom has no task " << task;
    }
}

void BedroomTest::playTasks(int last) {
    waitForTheBin();
    for (int task = 1; task <= last; ++task) playTask(task);
}

bool BedroomTest::onCanvas(const std::string& name) {
    eng::Node* n = find(name);
    if (!n || !n->isVisible()) return false;
    for (eng::Node* up = n->getParent(); up; up = up->getParent())
        if (!up->isVisible()) return false;
    const eng::Rect box = n->getBoundingBox();
    // getBoundingBox() is in the parent's space, so it lends only its size; the corner is rebuilt
    // from where(), the node's place in the room, taken as the middle of the box.
    const eng::Vec2 low = where(name) - eng::Vec2{box.size.width / 2, box.size.height / 2};
    const eng::Rect inRoom{low.x, low.y, box.size.width, box.size.height};
    return inRoom.intersectsRect({0, 0, 1024, 768});
}
