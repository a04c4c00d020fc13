/*
 * Plays the bathroom's tasks by looking up nodes by name, touching them and then letting game time
 * pass. The drivers keep no state of their own: they work on the running scene, and a driver
 * expects the tasks before it to be done. The closing advance() in a driver is part of its job,
 * since the next tool or hint must have arrived before the next driver reaches for it. playTask()
 * maps task numbers to drivers, joining an open step and a mend or drain step where a task has
 * two.
 */
#include "bathroom_fixture.h"

#include "rooms/bathroom/bathroom_cleaning_view.h"

void BathroomTest::SetUp() {
    GameTest::SetUp();
    enterRoom(BathRoom_Cleaning_View::createScene(), "BathRoom_Cleaning_View");
}

eng::Vec2 BathroomTest::mopFingerOver(int puddle) {
    const eng::Size hit = find("mopHit")->getBoundingBox().size;
    const eng::Rect target = find("waterDust[" + std::to_string(puddle) + "]")->getBoundingBox();
    // Tries centres for the mop's hit box from the puddle's middle outwards, up to half its size,
    // mirrored on both axes. Both steps are exact in binary, so 0.5 is included: 5 heights by 9
    // widths by 4 sign pairs. The first box that overlaps no other puddle wins.
    for (float fy = 0; fy <= 0.5f; fy += 0.125f)
        for (float fx = 0; fx <= 0.5f; fx += 0.0625f)
            for (float sx : {1.0f, -1.0f})
                for (float sy : {1.0f, -1.0f}) {
                    const eng::Vec2 centre{target.midX() + sx * fx * target.size.width,
                                           target.midY() + sy * fy * target.size.height};
                    const eng::Rect box{centre.x - hit.width / 2, centre.y - hit.height / 2,
                                        hit.width, hit.height};
                    bool alone = true;
                    for (int other = 1; other <= 4; ++other)
                        alone =
                            alone &&
                            (other == puddle ||
                             !box.intersectsRect(find("waterDust[" + std::to_string(other) + "]")
                                                     ->getBoundingBox()));
                    // Turns the hit box's centre into the finger's position, which lies 15 to the
                    // left and 195 higher. A centre of (400, 100) gives a finger at (385, 295).
                    if (alone) return {centre.x - 15, centre.y + 195};
                }
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and the puddle's middle is returned to let the caller go on.
    ADD_FAILURE() << "the mop cannot reach puddle " << puddle << " alone";
    return {target.midX() - 15, target.midY() + 195};
}

void BathroomTest::putItemAway(int i) {
    const std::string n = std::to_string(i);
    hold(where("item[" + n + "]"));
    moveTo(where("itemShadow[" + n + "]"));
    letGo(where("itemShadow[" + n + "]"));
    advance(0.6);
}

void BathroomTest::putAllItemsAway() {
    for (int i = 1; i <= 4; ++i) putItemAway(i);
    advance(1.0);  // the mop comes up
}

void BathroomTest::mopAllPuddles() {
    // One hold serves all four puddles. The finger position is worked out once per puddle, before
    // the rubbing starts.
    hold(where("mop"));
    for (int i = 1; i <= 4; ++i) {
        const std::string puddle = "waterDust[" + std::to_string(i) + "]";
        rubUntil(mopFingerOver(i), [&] { return finished(puddle); });
    }
    letGo(where("mop"));
    advance(2.1);  // the towel comes up
}

void BathroomTest::wipeStain() {
    hold(where("towel"));
    rubUntil(where("tubStain"), [] { return field("towelState") == 2; });
    letGo(where("tubStain"));
    advance(1.1);  // the mirror's hint shows
}

void BathroomTest::openMirror() {
    tapAt(where("mirrorCrack"));
    advance(0.6);
}

void BathroomTest::placeMirrorPiece(int i) {
    hold(where("mirrorThumb[" + std::to_string(i) + "]"));
    // The target and thumb tables are indexed by piece number, from 1. Entry 0 is an empty filler.
    moveTo(bath::kMirrorTarget[i]);
    letGo(bath::kMirrorTarget[i]);
    advance(0.6);
}

void BathroomTest::mendMirror() {
    for (int i = 1; i <= 5; ++i) placeMirrorPiece(i);
    advance(1.3);  // the pipe's hint shows
}

void BathroomTest::openPipe() {
    tapAt(where("pipeHit"));
    advance(0.6);
}

void BathroomTest::placePipePiece(int i) {
    hold(where("pipeThumb[" + std::to_string(i) + "]"));
    moveTo(bath::kPipeTarget[i]);
    letGo(bath::kPipeTarget[i]);
    advance(0.6);
}

void BathroomTest::mendPipe() {
    placePipePiece(1);
    placePipePiece(2);
    // Thumbs 3 and 4 have no size until pieces 1 and 2 are placed. With the 0.6 s inside
    // placePipePiece this makes 1.1 s, enough for their 0.5 s wait and 0.5 s spin.
    advance(0.5);  // thumbs 3 and 4 spin in
    placePipePiece(3);
    placePipePiece(4);
    advance(1.1);  // the tub's hint shows
}

void BathroomTest::openTub() {
    tapAt(where("tub"));
    advance(0.6);
}

void BathroomTest::drainTub() {
    tapAt(where("tapHit"));
    advance(3.6);  // the spray comes in
}

void BathroomTest::sprayAllGerms() {
    sprayEachGerm();
    advance(3.1);  // the brush comes in
}

void BathroomTest::sprayEachGerm() {
    hold(where("spray"));
    for (int i = 1; i <= 3; ++i) {
        const eng::Vec2 germ = where("germ[" + std::to_string(i) + "]");
        // The offset brings the spray's hit area, not the finger, onto the germ: for a germ at
        // (500, 300) the finger goes to (540, 215).
        moveTo({germ.x + 40, germ.y - 85});
    }
    letGo(where("spray"));
}

void BathroomTest::scrubAllDirt() {
    hold(where("brush"));
    for (int i = 1; i <= 5; ++i) {
        rubUntilFinished(entry("tubDust", i));
    }
    letGo(where("brush"));
    advance(2.1);  // the tap's hint shows again
}

void BathroomTest::refillTub() {
    tapAt(where("tapHit"));
    advance(4.6);  // the room completes and the next button slides in
}

void BathroomTest::playTask(int task) {
    // Static member functions and lambdas without captures both convert to plain function
    // pointers, which is why the drivers are static. The order is the task numbering, so
    // playTask(4) runs entry 3, the mirror. The number must lie between 1 and 9, as the index is
    // not checked.
    void (*const drivers[])() = {putAllItemsAway,
                                 mopAllPuddles,
                                 wipeStain,
                                 [] {
                                     openMirror();
                                     mendMirror();
                                 },
                                 [] {
                                     openPipe();
                                     mendPipe();
                                 },
                                 [] {
                                     openTub();
                                     drainTub();
                                 },
                                 sprayAllGerms,
                                 scrubAllDirt,
                                 refillTub};
    drivers[task - 1]();
}
