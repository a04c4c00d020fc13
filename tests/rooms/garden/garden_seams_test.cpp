// The mended slide looks whole at 1x and 2x: no seam, rim or gap along its cuts.
#include <gtest/gtest.h>

#include "garden_fixture.h"
#include "seam_check.h"

namespace {

class GardenSeamsTest : public GardenTest {};

TEST_F(GardenSeamsTest, MendedSlideLooksWhole) {
    playTasks(1);
    openSlide();
    for (int i = 1; i <= 4; ++i) placeSlidePiece(i);
    drag(garden_places::kTrayPiece[5], garden_places::kSlidePlace[5], 10);
    advance(0.55);  // landed, the pop-up not yet closing
    expectMendedWhole({"garden_slide_whole.png",
                       {sprite("slidePiece[1]"), sprite("slidePiece[2]"), sprite("slidePiece[3]"),
                        sprite("slidePiece[4]"), sprite("slidePiece[5]")}});
}

}  // namespace
