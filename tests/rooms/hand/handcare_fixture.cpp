/*
 * Drives the hand room through touches, from single drags up to whole tasks. The short drivers
 * stop with the touch that finishes a step, while injectPimple(), pasteCut() and the putOn methods
 * add the wait that lets the next touch count. endTask() leaves out that last wait so that a test
 * can time the hand-over itself, and playTask() adds it. A driver expects its tool in the panel
 * already, so the tasks have to be played in order.
 */
#include "handcare_fixture.h"

#include "rooms/hand/hand_view.h"

using namespace hand;

void HandCareTest::SetUp() {
    GameTest::SetUp();
    enterRoom(Hand_View::createScene(), "Hand_View");
    advance(1.1);
}

bool HandCareTest::markDone(const RubbingCase& tool, int i) {
    const eng::Node* mark = find(entry(tool.marks, i));
    return tool.turned ? mark->getRotation() != 0 : mark->getOpacity() == 0;
}

void HandCareTest::rubAllMarks(const RubbingCase& tool) {
    for (int i = 1; i <= tool.count; ++i) {
        if (i > 1) advance(0.6);  // the tool is back in the panel
        hold(where(tool.takeAt));
        // The finger's place is worked out once, before the rubbing, so it stays put even if
        // finishing moves the mark.
        rubUntil(fingerFor(where(entry(tool.marks, i)), tool.workingPart),
                 [&] { return markDone(tool, i); });
        letGo(where(entry(tool.marks, i)));
    }
}

void HandCareTest::syringeTo(int pimple) {
    drag(where("injection"), fingerFor(where(entry("pimple", pimple)), kNeedle), 20);
}

void HandCareTest::injectPimple(int i) {
    syringeTo(i);
    // The syringe is still locked away 2 s after the drag and usable again by 2.35 s.
    advance(2.4);
}

void HandCareTest::pasteTo(int cut) {
    drag(where("paste"), fingerFor(kCutTop[cut], kNozzle), 20);
}

void HandCareTest::pasteCut(int k) {
    pasteTo(k);
    advance(1.6);
}

void HandCareTest::bandage1On() {
    drag(where("bandage1"), kBandage1Target, 20);
}

void HandCareTest::putOnBandage1() {
    bandage1On();
    advance(1.4);
}

void HandCareTest::putOnBandage2() {
    drag(where("bandage2"), kBandage2Target, 20);
    advance(2);
}

void HandCareTest::endTask(int task) {
    switch (task) {
        case 1:
            return rubAllMarks(kShower);
        case 2:
            return rubAllMarks(kBud);
        case 3:
            injectPimple(1);
            injectPimple(2);
            return syringeTo(3);
        case 4:
            return rubAllMarks(kCotton);
        case 5:
            return rubAllMarks(kIce);
        case 6:
            return rubAllMarks(kSpray);
        case 7:
            pasteCut(1);
            return pasteTo(2);
        case 8:
            return bandage1On();
        default:
            ADD_FAILURE() << "no task " << task;
    }
}

void HandCareTest::playTask(int task) {
    // From the touch that ends each task until the next tool is in.
    constexpr double kNextToolIn[] = {0, 2.6, 2.6, 4, 2.6, 2.6, 2.6, 3.6, 1.4};
    endTask(task);
    // ADD_FAILURE() records the failure but does not stop the run, so a bad number must leave
    // before it indexes the table.
    if (task < 1 || task > 8) return;
    // Each wait is 0.1 s longer than the unlock time in the hand-over table: 3.9 s gives 4 for the
    // syringe.
    advance(kNextToolIn[task]);
    if (task == 8) putOnBandage2();
}
