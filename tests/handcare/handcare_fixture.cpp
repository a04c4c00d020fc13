/*
 * Plays the hand care room's tasks with simulated touches. SetUp opens the scene, and playTask
 * runs one task by number through helpers that drag or rub a tool, then advance the clock until
 * the next tool is in. Each task relies on that wait, so tasks are played in order from 1.
 */
#include "handcare_fixture.h"

#include "rooms/hand_view.h"

using namespace hand;

void HandCareTest::SetUp() {
    GameTest::SetUp();
    enterRoom(Hand_View::createScene(), "Hand_View");
    advance(1.1);
}

bool HandCareTest::markDone(const RubbingCase& tool, int i) {
    const eng::Node* mark = find(entry(tool.marks, i));
    // A mark the tool turns is done at the first rotation away from 0, any other only at opacity
    // 0.
    return tool.turned ? mark->getRotation() != 0 : mark->getOpacity() == 0;
}

void HandCareTest::rubAllMarks(const RubbingCase& tool) {
    for (int i = 1; i <= tool.count; ++i) {
        // Letting go ends the hold, so the tool is picked up again for each mark.
        hold(where(tool.takeAt));
        rubUntil(fingerFor(where(entry(tool.marks, i)), tool.workingPart),
                 [&] { return markDone(tool, i); });
        letGo(where(entry(tool.marks, i)));
        advance(0.6);
    }
    advance(2);  // the next tool is in
}

void HandCareTest::injectPimple(int i) {
    drag(where("injection"), fingerFor(where(entry("pimple", i)), kNeedle), 20);
    advance(2.4);
}

void HandCareTest::injectAllPimples() {
    for (int i = 1; i <= 3; ++i) injectPimple(i);
    advance(1.6);  // the cotton is in
}

void HandCareTest::pasteCut(int k) {
    // The cut number indexes the table directly, so cuts count from 1 here.
    drag(where("paste"), fingerFor(kCutTop[k], kNozzle), 20);
    advance(1.6);
}

void HandCareTest::pasteBothCuts() {
    pasteCut(1);
    pasteCut(2);
    advance(2);  // the first bandage is in
}

void HandCareTest::putOnBandage1() {
    drag(where("bandage1"), kBandage1Target, 20);
    advance(1.4);
}

void HandCareTest::putOnBandage2() {
    drag(where("bandage2"), kBandage2Target, 20);
    advance(2);
}

void HandCareTest::playTask(int task) {
    switch (task) {
        case 1:
            return rubAllMarks(kShower);
        case 2:
            return rubAllMarks(kBud);
        case 3:
            return injectAllPimples();
        case 4:
            return rubAllMarks(kCotton);
        case 5:
            return rubAllMarks(kIce);
        case 6:
            return rubAllMarks(kSpray);
        case 7:
            return pasteBothCuts();
        case 8:
            putOnBandage1();
            return putOnBandage2();
        default:
            // An unknown number fails the test without stopping it, and nothing is played.
            ADD_FAILURE() << "no task " << task;
    }
}
