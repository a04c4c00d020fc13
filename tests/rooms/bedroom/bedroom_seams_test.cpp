// The mended wall and lamp look whole at 1x and 2x: no seam, rim or gap along their cuts.
#include <gtest/gtest.h>

#include "bedroom_fixture.h"
#include "seam_check.h"

namespace {

class BedroomSeamsTest : public BedroomTest {};

// Checked once the last piece shows, before its pop-up closes.
TEST_F(BedroomSeamsTest, MendedWallAndLampLookWhole) {
    playTasks(5);
    openWall();
    for (int i = 1; i <= 4; ++i) placeWallPiece(i);
    // The wall round the hole is the whole's own.
    expectMendedWhole({"wall_jigsaw_whole.png",
                       {sprite("wallPiece[1]"), sprite("wallPiece[2]"), sprite("wallPiece[3]"),
                        sprite("wallPiece[4]")}});
    advance(1.2);  // the lamp's hint shows

    openLamp();
    for (int i = 1; i <= 5; ++i) placeLampPiece(i);
    expectMendedWhole({"lamp_jigsaw_whole.png",
                       {sprite("lampPiece[1]"), sprite("lampPiece[2]"), sprite("lampPiece[3]"),
                        sprite("lampPiece[4]"), sprite("lampPiece[5]")}});
}

}  // namespace
