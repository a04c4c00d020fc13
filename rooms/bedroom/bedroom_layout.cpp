/*
 * Lays out the bedroom as constant tables with one row per node, saying what kind of node to make,
 * its picture, its place and how it starts. A row holds no node itself: it names the BedroomNodes
 * field through which the room's code later reaches the node. Places are in design units and are
 * scaled to the screen when the nodes are built. Pop-up rows nest further tables through
 * .children, so those tables have to be defined first. Three functions hand the tables to init(),
 * which builds the room, then the tools, then the pop-ups.
 */
#include "rooms/bedroom/bedroom_layout.h"

#include <iterator>

namespace bedroom {
namespace {

using BedroomRow = NodeRow<BedroomNodes>;

// F names a single field and E one entry of an array field. Both stand for the leading
// initialisers of a row, and the named ones after them must keep the order in which NodeRow
// declares its members, or the row does not compile. A member left out takes its default.
#define F(field) ROOM_NODE(BedroomNodes, field)
// The index is the one the room's loops use, from 1 up; entry 0 gets no row, so a loop starting at
// 0 would reach an entry these tables never fill.
#define E(field, i) ROOM_NODE_ENTRY(BedroomNodes, field, i)

// Half of a 1024 by 768 design space; both jigsaw backgrounds are centred on it.
constexpr eng::Vec2 kCentre{512, 384};
// Shared by the bin's front half and its hint. The back half gives no z of its own, which lets the
// two halves be layered separately although they stand at the same place.
constexpr int kBinFrontZ = 3;
// The tools are children of the room like the bin, so at 5 they pass in front of its front half at
// 3.
constexpr int kToolZ = 5;
// In the room this puts the toys, at 12, over the tools at 5. Inside a pop-up it ranks a node only
// against that pop-up's other children. A thumb keeps it only until first touched: pickUpThumbs()
// drops it to 0, dragging makes it 20 for the lamp or 5 for the wall, and releaseThumbs() leaves
// it at 0.
constexpr int kPieceZ = 12;

// clang-format off
constexpr BedroomRow kRoomRows[] = {
    {F(wallHole), .make = Make::Sprite, .file = "bd_p2_holeWall1.png", .at = {294.760468f, 582.000427f}},  // the wall jigsaw's tap target
    {F(wallHolePointer), .make = Make::Pointer, .at = {191.09845f, 572.400391f}, .rotation = -180, .visible = false, .motion = Motion::BobRight},
    {F(lampCrack), .make = Make::Sprite, .file = "Lamp_Jigsaw_Lamp_crack.png", .at = {291.154846f, 445.200348f}},
    {F(bulb), .make = Make::Sprite, .file = "bedroom_bulb_off.png", .at = {290.253418f, 471.600372f}},  // seen through the lamp's window
    {F(lamp), .make = Make::Sprite, .file = "Lamp_Jigsaw_Lamp_crack.png", .at = {291.154846f, 445.200348f}},  // the lamp jigsaw's tap target
    {F(mirrorDirt), .make = Make::Sprite, .file = "bedroom_MIrrer-Drt.png", .at = {115.380127f, 498.000366f}},
    {F(windowDirt), .make = Make::Sprite, .file = "bedroom_Window_Drt.png", .at = kNeverPlaced},  // takes no part in play
    {E(web, 1), .make = Make::Sprite, .file = "bedroom_web1.png", .at = {637.295837f, 520.800415f}},
    {E(web, 2), .make = Make::Sprite, .file = "bedroom_web2.png", .at = {365.070374f, 583.200378f}},
    {E(web, 3), .make = Make::Sprite, .file = "bedroom_web3.png", .at = {609.352173f, 664.800415f}},
    {E(webPointer, 1), .make = Make::Pointer, .at = {545.352112f, 525.600403f}, .flipped = true, .visible = false, .motion = Motion::BobRight},
    {E(webPointer, 2), .make = Make::Pointer, .at = {281.239349f, 588.000427f}, .flipped = true, .visible = false, .motion = Motion::BobRight},
    {E(webPointer, 3), .make = Make::Pointer, .at = {521.915466f, 670.800476f}, .flipped = true, .visible = false, .motion = Motion::BobRight},
    {F(floorDirt), .make = Make::Sprite, .file = "bedroom_Flor-Drt.png", .at = {429.971802f, 86.400169f}},
    {E(water, 1), .make = Make::Sprite, .file = "bedroom_water_1.png", .at = {632.788818f, 93.600182f}},
    {E(water, 2), .make = Make::Sprite, .file = "bedroom_water_2.png", .at = {336.225311f, 153.600204f}},
    {E(waterPointer, 1), .make = Make::Pointer, .at = {641.802856f, 192.000244f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(waterPointer, 2), .make = Make::Pointer, .at = {340.73233f, 235.200287f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(floorDust, 1), .make = Make::Sprite, .file = "bedroom_flor_Dust_1.png", .at = kRubbishAt[1], .motion = Motion::Pulse},
    {E(floorDust, 2), .make = Make::Sprite, .file = "bedroom_flor_Dust_2.png", .at = kRubbishAt[2], .motion = Motion::Pulse},
    {E(floorDust, 3), .make = Make::Sprite, .file = "bedroom_flor_Dust_3.png", .at = kRubbishAt[3], .motion = Motion::Pulse},
    {E(floorDust, 4), .make = Make::Sprite, .file = "bedroom_flor_Dust_4.png", .at = kRubbishAt[4], .motion = Motion::Pulse},
    {F(binBack), .make = Make::Sprite, .file = "bedroom_bin_back.png", .at = kBinWaiting, .anchor = {0.5f, 0}},  // rubbish counts as binned when it meets this half
    {F(binFront), .make = Make::Sprite, .file = "bedroom_bin_up.png", .at = kBinWaiting, .anchor = {0.5f, 0}, .z = kBinFrontZ},
    {F(binPointer), .make = Make::Pointer, .at = kBinHintFrom, .rotation = 45, .visible = false, .z = kBinFrontZ},
};
// Some rows above depend on each other. The bin's halves share a place and a bottom-centre anchor
// so that they line up. The lamp's opacity doubles as a counter of finished jigsaws, going from
// untouched to 254 and then 253, so fading the lamp would upset Lamp_End_Particle_Method(). A hint
// does not follow its target: the pointer of puddle 1 stands at y 192 over a puddle at 93.6, and
// moving one means moving the other by hand.
static_assert(std::size(kRoomRows) == 25, "the room and the bin, an array one row per entry");

// The tools start at their waiting places and are brought to their homes when their turn comes.
// The anchor is the point of the picture that setPosition() puts under the finger: at 0.7 across,
// a mop 200 points wide reaches 140 to the left of the finger and 60 to the right. The mop and
// broom rub with a separate hit area, which mopPass() and dragBroom() place anew from the touch
// before each rub, so its starting place does not affect the cleaning.
constexpr BedroomRow kToolRows[] = {
    {F(mop), .make = Make::Sprite, .file = "bedroom_use_Mob.png", .at = kMopWaiting, .anchor = {0.7f, 0.5f}, .z = kToolZ},  // held by its grip
    {F(mopHit), .make = Make::HitArea, .at = kMopHome, .scale = 2, .widthRatio = 10, .z = kToolZ},  // the mop's head
    {F(broom), .make = Make::Sprite, .file = "bedroom_use_broom.png", .at = kBroomWaiting, .z = kToolZ},
    {F(broomHit), .make = Make::HitArea, .at = kBroomWaiting, .widthRatio = 4, .anchor = {0.7f, 0.5f}, .z = kToolZ},  // the bristles
    {F(broomPointer), .make = Make::Pointer, .at = {270.422455f, 169.200241f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {F(towel), .make = Make::Sprite, .file = "towel.png", .at = kTowelWaiting, .anchor = {0.5f, 0.3f}, .z = kToolZ},
    {F(towelPointer), .make = Make::Pointer, .at = kTowelWaiting, .flipped = true, .visible = false},  // sweeps down the mirror
    {F(duster), .make = Make::Sprite, .file = "bedroom_use_dust_cleaner.png", .at = kDusterWaiting, .z = kToolZ},
};
// The count catches a row added or dropped by accident, but not two rows naming the same field.
static_assert(std::size(kToolRows) == 8, "the tools and their companions");

// Thumb, piece and target with the same index belong together: placeThumb() shows piece i when
// thumb i meets target i. The thumbs give no scale, matching the trayScale of 0 in lampJigsaw(),
// which leaves their scale alone during a drag.
constexpr BedroomRow kLampPopupRows[] = {
    {F(lampBack), .make = Make::Sprite, .file = "bd_Lamp_Puzzle_BG.png", .at = kCentre},
    {F(lampShadow), .make = Make::Sprite, .file = "Lamp_Jigsaw_Sedow.png", .at = kLampAt},
    {F(lampOutline), .make = Make::Sprite, .file = "Lamp_Jigsaw_Sedow_line.png", .at = kLampAt},  // the pieces' places
    {E(lampThumb, 1), .make = Make::Sprite, .file = "Lamp_Jigsaw_thumb_1.png", .at = kLampThumbAt[1], .z = kPieceZ},
    {E(lampThumb, 2), .make = Make::Sprite, .file = "Lamp_Jigsaw_thumb_2.png", .at = kLampThumbAt[2], .z = kPieceZ},
    {E(lampThumb, 3), .make = Make::Sprite, .file = "Lamp_Jigsaw_thumb_3.png", .at = kLampThumbAt[3], .z = kPieceZ},
    {E(lampThumb, 4), .make = Make::Sprite, .file = "Lamp_Jigsaw_thumb_4.png", .at = kLampThumbAt[4], .z = kPieceZ},
    {E(lampThumb, 5), .make = Make::Sprite, .file = "Lamp_Jigsaw_thumb_5.png", .at = kLampThumbAt[5], .z = kPieceZ},
    // each picture holds its piece in place, so all stand on the lamp
    {E(lampPiece, 1), .make = Make::Sprite, .file = "Lamp_Jigsaw_1.png", .at = kLampAt, .visible = false, .z = kPieceZ},
    {E(lampPiece, 2), .make = Make::Sprite, .file = "Lamp_Jigsaw_2.png", .at = kLampAt, .visible = false, .z = kPieceZ},
    {E(lampPiece, 3), .make = Make::Sprite, .file = "Lamp_Jigsaw_3.png", .at = kLampAt, .visible = false, .z = kPieceZ},
    {E(lampPiece, 4), .make = Make::Sprite, .file = "Lamp_Jigsaw_4.png", .at = kLampAt, .visible = false, .z = kPieceZ},
    {E(lampPiece, 5), .make = Make::Sprite, .file = "Lamp_Jigsaw_5.png", .at = kLampAt, .visible = false, .z = kPieceZ},
    {E(lampTarget, 1), .make = Make::HitArea, .at = {331.718262f, 338.400299f}, .z = kPieceZ},
    {E(lampTarget, 2), .make = Make::HitArea, .at = {609.352173f, 326.400299f}, .z = kPieceZ},
    {E(lampTarget, 3), .make = Make::HitArea, .at = {540.845093f, 568.800415f}, .z = kPieceZ},
    {E(lampTarget, 4), .make = Make::HitArea, .at = {509.295776f, 441.600342f}, .z = kPieceZ},
    {E(lampTarget, 5), .make = Make::HitArea, .at = {376.788696f, 477.600372f}, .z = kPieceZ},
};
// Three rows of backdrop and three for each of five pieces: 3 + 5 * 3 = 18. As the five pieces all
// share kLampAt, their positions cannot tell a thumb where to land, which is why lampJigsaw()
// supplies kLampThumbLands.
static_assert(std::size(kLampPopupRows) == 18, "the lamp pop-up's back, shadow, outline and five pieces");

// Here each piece has a place of its own, and a thumb lands on it. The target is only where the
// thumb is accepted: thumb 1 is taken on meeting the area at 714.8, 579.6 and then jumps to its
// piece at 730.1, 573.6. The thumbs' scale must stay the constant that wallJigsaw() gives as
// trayScale, or a thumb let go short would come back at another size than it started with.
constexpr BedroomRow kWallPopupRows[] = {
    {F(wallBack), .make = Make::Sprite, .file = "Lamp_Wall_Jigsaw_use_background.png", .at = kCentre},  // the hole's pieces drawn in
    {E(wallPiece, 1), .make = Make::Sprite, .file = "Lamp_Wall_Jigsaw_use_1.png", .at = {730.14093f, 573.600403f}, .visible = false},
    {E(wallPiece, 2), .make = Make::Sprite, .file = "Lamp_Wall_Jigsaw_use_2.png", .at = {300.168945f, 535.200378f}, .visible = false},
    {E(wallPiece, 3), .make = Make::Sprite, .file = "Lamp_Wall_Jigsaw_use_3.png", .at = {494.87323f, 411.600342f}, .visible = false},
    {E(wallPiece, 4), .make = Make::Sprite, .file = "Lamp_Wall_Jigsaw_use_4.png", .at = {376.788696f, 264.000275f}, .visible = false},
    {E(wallThumb, 1), .make = Make::Sprite, .file = "Lamp_Wall_Jigsaw_thumb_1.png", .at = kWallThumbAt[1], .scale = kWallThumbTrayScale, .z = kPieceZ},
    {E(wallThumb, 2), .make = Make::Sprite, .file = "Lamp_Wall_Jigsaw_thumb_2.png", .at = kWallThumbAt[2], .scale = kWallThumbTrayScale, .z = kPieceZ},
    {E(wallThumb, 3), .make = Make::Sprite, .file = "Lamp_Wall_Jigsaw_thumb_3.png", .at = kWallThumbAt[3], .scale = kWallThumbTrayScale, .z = kPieceZ},
    {E(wallThumb, 4), .make = Make::Sprite, .file = "Lamp_Wall_Jigsaw_thumb_4.png", .at = kWallThumbAt[4], .scale = kWallThumbTrayScale, .z = kPieceZ},
    {E(wallTarget, 1), .make = Make::HitArea, .at = {714.816956f, 579.600403f}, .z = kPieceZ},
    {E(wallTarget, 2), .make = Make::HitArea, .at = {291.154846f, 534.000427f}, .z = kPieceZ},
    {E(wallTarget, 3), .make = Make::HitArea, .at = {484.957733f, 416.40033f}, .z = kPieceZ},
    {E(wallTarget, 4), .make = Make::HitArea, .at = {378.591522f, 272.400269f}, .z = kPieceZ},
};
// One background and three rows for each of four pieces: 1 + 4 * 3 = 13.
static_assert(std::size(kWallPopupRows) == 13, "the wall pop-up's back and four pieces");

// Cushion 2 is moved 199 points right of cushion 1 once made; cushion 3 is never placed.
constexpr BedroomRow kToyLayerRows[] = {
    {F(toyPanel), .make = Make::Sprite, .file = "bedroom_Panel.png", .at = {498.478882f, 85.200218f}, .rotation = 90},  // drawn upright, lies across
    {E(panelButton, 1), .make = Make::Sprite, .file = "bedroom_panel_Button.png", .at = {289.35202f, 84.000191f}},
    {E(panelButton, 2), .make = Make::Sprite, .file = "bedroom_panel_Button.png", .at = {289.35202f, 84.000191f}},
    {E(panelButton, 3), .make = Make::Sprite, .file = "bedroom_panel_Button.png", .at = kNeverPlaced},
    {E(panelButton, 4), .make = Make::Sprite, .file = "bedroom_panel_Button.png", .at = {685.070557f, 84.000191f}},
};
// The 199 is in points and is not scaled with the screen. At a ratio of 1, cushion 2 ends at
// 289.35 + 199 = 488.35, about 197 short of cushion 4 at 685.07; at other ratios the two gaps
// differ. The cushions ride on the toy layer, whereas the toys are the room's own children, so
// lampMended() has to raise the toys separately.
static_assert(std::size(kToyLayerRows) == 5, "the panel and its four cushions");

// Toy 2 is moved 199 points right of toy 1 once made; toy 4, its shadow and its pointer are
// never placed and never shown.
constexpr BedroomRow kPopupRows[] = {
    {F(lampPopup), .make = Make::Popup, .at = kLampPopupClosed, .scale = 0, .children = kLampPopupRows},
    {F(lampPointer), .make = Make::Pointer, .at = {227.1548f, 426.000305f}, .flipped = true, .visible = false},  // bobs 10 to the right
    {F(wallPopup), .make = Make::Popup, .at = kWallPopupClosed, .scale = 0, .children = kWallPopupRows, .z = kWallPopupZ},
    {F(toyLayer), .make = Make::Popup, .at = kToyLayerDown, .children = kToyLayerRows},
    {E(toyShadow, 1), .make = Make::Sprite, .file = "bedroom_toy_Shadhow_01.png", .at = {438.084503f, 608.400391f}, .visible = false},
    {E(toyShadow, 2), .make = Make::Sprite, .file = "bedroom_toy_Shadhow_02.png", .at = {518.309875f, 603.600403f}, .visible = false},
    {E(toyShadow, 3), .make = Make::Sprite, .file = "bedroom_toy_Shadhow_03.png", .at = {598.535278f, 608.400391f}, .visible = false},
    {E(toyShadow, 4), .make = Make::Sprite, .file = "bedroom_toy_Shadhow_04.png", .at = kNeverPlaced, .visible = false},
    {E(toy, 1), .make = Make::Sprite, .file = "bedroom_toy_1.png", .at = kToyWaiting[1], .z = kPieceZ},
    {E(toy, 2), .make = Make::Sprite, .file = "bedroom_toy_2.png", .at = kToyWaiting[2], .z = kPieceZ},
    {E(toy, 3), .make = Make::Sprite, .file = "bedroom_toy_3.png", .at = kToyWaiting[3], .z = kPieceZ},
    {E(toy, 4), .make = Make::Sprite, .file = "bedroom_toy_4.png", .at = kNeverPlaced, .visible = false, .z = kPieceZ},
    {E(toyPointer, 1), .make = Make::Pointer, .at = {431.774628f, 702.000488f}, .rotation = -90, .visible = false, .motion = Motion::BobDown, .z = kPieceZ},
    {E(toyPointer, 2), .make = Make::Pointer, .at = {516.507019f, 692.400452f}, .rotation = -90, .visible = false, .motion = Motion::BobDown, .z = kPieceZ},
    {E(toyPointer, 3), .make = Make::Pointer, .at = {593.12677f, 711.600464f}, .rotation = -90, .visible = false, .motion = Motion::BobDown, .z = kPieceZ},
    {E(toyPointer, 4), .make = Make::Pointer, .at = kNeverPlaced, .rotation = -90, .visible = false, .z = kPieceZ},
};
// clang-format on
static_assert(std::size(kPopupRows) == 16, "the two pop-ups, the toy panel and the toys");

#undef F
#undef E

}  // namespace

// Built first, because init() sets the bin's halves moving straight afterwards. The table has
// static storage, so the result stays valid for the whole run.
BedroomTable bedroomRoomRows() {
    return kRoomRows;
}

// Has to be built before init() starts the towel pointer's sweep, since the pointer is made from
// one of these rows.
BedroomTable bedroomToolRows() {
    return kToolRows;
}

// One build of this table also makes the nodes inside the pop-ups and the toy layer, through
// .children. init() relies on that when it then shifts the second cushion and toy and records the
// thumbs' homes. Both jigsaw pop-ups start at scale 0 and count as open only at full scale, so
// their thumbs cannot be dragged before that.
BedroomTable bedroomPopupRows() {
    return kPopupRows;
}

}  // namespace bedroom
