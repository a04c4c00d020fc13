// The mended mirror and pipe look whole at 1x and 2x: no seam, rim or gap along their cuts.
#include <gtest/gtest.h>

#include "bathroom_fixture.h"
#include "seam_check.h"

namespace {

class BathroomSeamsTest : public BathroomTest {
  protected:
    // The last piece is placed by hand: checked once it has landed, before the pop-up closes.
    static void placeLast(const std::string& thumb, eng::Vec2 target) {
        hold(where(thumb));
        moveTo(target);
        letGo(target);
        advance(0.55);
    }
};

TEST_F(BathroomSeamsTest, MendedMirrorAndPipeLookWhole) {
    playTasks(3);
    openMirror();
    for (int i = 1; i <= 4; ++i) placeMirrorPiece(i);
    placeLast("mirrorThumb[5]", bath::kMirrorTarget[5]);
    expectMendedWhole(
        {"popup_mirror.png",
         {sprite("mirrorPiece[1]"), sprite("mirrorPiece[2]"), sprite("mirrorPiece[3]"),
          sprite("mirrorPiece[4]"), sprite("mirrorPiece[5]")}});
    advance(1.3);  // the pipe's hint shows

    openPipe();
    placePipePiece(1);
    placePipePiece(2);
    advance(0.5);  // thumbs 3 and 4 spin in
    placePipePiece(3);
    placeLast("pipeThumb[4]", bath::kPipeTarget[4]);
    // The fixed part is cut from the same whole.
    expectMendedWhole({"pipe_whole.png",
                       {sprite("pipe"), sprite("pipePiece[1]"), sprite("pipePiece[2]"),
                        sprite("pipePiece[3]"), sprite("pipePiece[4]")}});
}

}  // namespace
