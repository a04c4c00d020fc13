/*
 * Describes the bathroom's nodes as constant tables, one row for each node: how it is made, where
 * it goes, whether it shows at first and how it idles. The three pop-ups have tables of their own,
 * which the room's table takes in through `children`, so they have to be defined before it.
 * bathroomRoomRows() hands out the room's table, and the room's init() passes it to buildNodes().
 * Row order counts, as a later row is drawn over an earlier one. The rows give the starting state
 * only; the tasks change the nodes afterwards.
 */
#include "rooms/bathroom/bathroom_layout.h"

#include <iterator>

using namespace bathroom;

namespace {

using BathroomRow = NodeRow<BathroomNodes>;

// Names the BathroomNodes member that a row fills. It is a macro because a bare member name cannot
// be passed to a function; both short names are undefined again after the tables.
#define F(field) ROOM_NODE(BathroomNodes, field)
// The same for one entry of an array member. `i` counts from 1 as in the room's own arrays, so
// E(germ, 3) is germ 3, and no row fills entry 0.
#define E(field, i) ROOM_NODE_ENTRY(BathroomNodes, field, i)

constexpr eng::Vec2 kCentre = kCanvasCentre;
// Shared by the mirror's and the pipe's panels, which use the same picture. The thumbs do not
// follow it: their places come from kMirrorThumbAt and kPipeThumbAt, so moving the panel means
// changing those as well.
constexpr eng::Vec2 kThumbPanelAt{512, 62.400146f};
// Far above every position written out below. The row that uses it has to stay out of sight even
// once it is made visible, so the visible flag alone would not do.
constexpr eng::Vec2 kArrayParked{2000, 20000};

// clang-format off
constexpr BathroomRow kMirrorPopupRows[] = {
    {F(mirrorDimmer), .make = Make::Sprite, .file = "black_page.png", .at = kCentre},
    {F(mirrorFrame), .make = Make::Sprite, .file = "mirror_pppoup.png", .at = kCentre},
    {F(mirrorPanel), .make = Make::Sprite, .file = "mirror_thumb_panel.png", .at = kThumbPanelAt},
    {F(bigMirror), .make = Make::Sprite, .file = "popup_mirror.png", .at = {512, 387.600342f}},
    {F(mirrorLines), .make = Make::Sprite, .file = "mirror_line.png", .at = {505.690155f, 394.800323f}},  // the crack lines
    // the pieces as the panel shows them
    {E(mirrorThumb, 1), .make = Make::Sprite, .file = "thumb_1.png", .at = kMirrorThumbAt[1]},
    {E(mirrorThumb, 2), .make = Make::Sprite, .file = "thumb_2.png", .at = kMirrorThumbAt[2]},
    {E(mirrorThumb, 3), .make = Make::Sprite, .file = "thumb_3.png", .at = kMirrorThumbAt[3]},
    {E(mirrorThumb, 4), .make = Make::Sprite, .file = "thumb_4.png", .at = kMirrorThumbAt[4]},
    {E(mirrorThumb, 5), .make = Make::Sprite, .file = "thumb_5.png", .at = kMirrorThumbAt[5]},
    // the pieces as dragged, hidden on their thumbs
    {E(mirrorPiece, 1), .make = Make::Sprite, .file = "mirror_us_1.png", .at = kMirrorThumbAt[1], .visible = false},
    {E(mirrorPiece, 2), .make = Make::Sprite, .file = "mirror_us_2.png", .at = kMirrorThumbAt[2], .visible = false},
    {E(mirrorPiece, 3), .make = Make::Sprite, .file = "mirror_us_3.png", .at = kMirrorThumbAt[3], .visible = false},
    {E(mirrorPiece, 4), .make = Make::Sprite, .file = "mirror_us_4.png", .at = kMirrorThumbAt[4], .visible = false},
    {E(mirrorPiece, 5), .make = Make::Sprite, .file = "mirror_us_5.png", .at = kMirrorThumbAt[5], .visible = false},
};
// Five single rows, five thumbs and five pieces make 15, so a row dropped or added by mistake
// stops the build. Thumb and piece i share kMirrorThumbAt[i], which lets a piece appear exactly
// where its thumb lies. The room reads a piece's home from the built thumb, so a change to that
// constant moves all three together.
static_assert(std::size(kMirrorPopupRows) == 15, "the mirror pop-up: dimmer, frame, panel, mirror, lines, thumbs, pieces");

// Laid out like the mirror's table, except that the pieces come in two rounds. Thumbs 3 and 4
// start at scale 0: they are marked visible but cover nothing on screen until they are scaled up.
// The outline comes before the pipe, so the pipe lies over it, and the panel before the thumbs it
// carries. The pieces come last, so that the one being dragged passes over everything else in the
// pop-up.
constexpr BathroomRow kPipePopupRows[] = {
    {F(pipeDimmer), .make = Make::Sprite, .file = "black_page.png", .at = kCentre},
    {F(pipeFrame), .make = Make::Sprite, .file = "pipe_popup.png", .at = kCentre},
    {F(pipeOutline), .make = Make::Sprite, .file = "pipe_black.png", .at = {518.309875f, 387.600342f}},
    {F(pipe), .make = Make::Sprite, .file = "pipe.png", .at = {517.408447f, 421.200317f}},
    {F(pipePanel), .make = Make::Sprite, .file = "mirror_thumb_panel.png", .at = kThumbPanelAt},  // the mirror's panel
    // thumbs 3 and 4 grow in once pieces 1 and 2 are placed
    {E(pipeThumb, 1), .make = Make::Sprite, .file = "pipe_thummb_1.png", .at = kPipeThumbAt[1]},
    {E(pipeThumb, 2), .make = Make::Sprite, .file = "pipe_thummb_2.png", .at = kPipeThumbAt[2]},
    {E(pipeThumb, 3), .make = Make::Sprite, .file = "pipe_thummb_3.png", .at = kPipeThumbAt[3], .scale = 0},
    {E(pipeThumb, 4), .make = Make::Sprite, .file = "pipe_thummb_4.png", .at = kPipeThumbAt[4], .scale = 0},
    // the pieces as dragged, hidden on their thumbs
    {E(pipePiece, 1), .make = Make::Sprite, .file = "pipe_us_1.png", .at = kPipeThumbAt[1], .visible = false},
    {E(pipePiece, 2), .make = Make::Sprite, .file = "pipe_us_2.png", .at = kPipeThumbAt[2], .visible = false},
    {E(pipePiece, 3), .make = Make::Sprite, .file = "pipe_us_3.png", .at = kPipeThumbAt[3], .visible = false},
    {E(pipePiece, 4), .make = Make::Sprite, .file = "pipe_us_4.png", .at = kPipeThumbAt[4], .visible = false},
};
// Five single rows, four thumbs and four pieces make 13. A further piece needs both its rows, a
// place in kPipeThumbAt, a larger kPipePieceCount and longer arrays in the room, as init() looks
// up each thumb from 1 to that count.
static_assert(std::size(kPipePopupRows) == 13, "the pipe pop-up: dimmer, frame, outline, pipe, panel, thumbs, pieces");

// Holds the rows of all the tub's tasks at once. Of the pointers only the tap's shows at first, as
// draining comes first. A hint stands beside its target: dirt 1 is at x 393.9 and its pointer at
// 287.5, to the left and flipped to point right, while dirt 3 is at 411.0 with its pointer at
// 503.9, to the right and unflipped. The germs' hints stand above and are turned to point down:
// germ 1 is at y 482.4, its pointer at 579.6. Keep the grid's row before the water that goes into
// it, and the rim after both.
constexpr BathroomRow kTubPopupRows[] = {
    {F(tubBack), .make = Make::Sprite, .file = "tub_popup.png", .at = kCentre},
    {F(drain), .make = Make::Sprite, .file = "buch.png", .at = {719.323975f, 408.000336f}},
    {F(brushPanel), .make = Make::Sprite, .file = "brush_panel.png", .at = kBrushPanelWaiting, .visible = false},
    // the brush task's dirt
    {E(tubDust, 1), .make = Make::Sprite, .file = "tub_dust_1.png", .at = {393.915466f, 202.800217f}},
    {E(tubDust, 2), .make = Make::Sprite, .file = "tub_dust_2.png", .at = {484.056335f, 400.800323f}},
    {E(tubDust, 3), .make = Make::Sprite, .file = "tub_dust_3.png", .at = {411.042236f, 602.400452f}},
    {E(tubDust, 4), .make = Make::Sprite, .file = "tub_dust_4.png", .at = {566.985962f, 237.600266f}},
    {E(tubDust, 5), .make = Make::Sprite, .file = "tub_dust_5.png", .at = {661.63385f, 568.800415f}},
    // the two on the left point right at their spots, the three others left
    {E(tubDustPointer, 1), .make = Make::Pointer, .at = {287.549194f, 212.400208f}, .flipped = true, .visible = false, .motion = Motion::BobLeft},
    {E(tubDustPointer, 2), .make = Make::Pointer, .at = {318.197083f, 403.200317f}, .flipped = true, .visible = false, .motion = Motion::BobLeft},
    {E(tubDustPointer, 3), .make = Make::Pointer, .at = {503.887329f, 601.200378f}, .visible = false, .motion = Motion::BobRight},
    {E(tubDustPointer, 4), .make = Make::Pointer, .at = {646.309937f, 230.400208f}, .visible = false, .motion = Motion::BobRight},
    {E(tubDustPointer, 5), .make = Make::Pointer, .at = {761.690186f, 567.600403f}, .visible = false, .motion = Motion::BobRight},
    // each germ idles its own way
    {E(germ, 1), .make = Make::Sprite, .file = "germs_1.png", .at = {512, 482.40033f}, .motion = Motion::Pulse},
    {E(germ, 2), .make = Make::Sprite, .file = "germs_2.png", .at = {845.521301f, 412.800323f}, .motion = Motion::Sway},
    {E(germ, 3), .make = Make::Sprite, .file = "germs_3.png", .at = {334.422455f, 584.400391f}, .motion = Motion::Hop},
    // the germs' hints
    {E(germPointer, 1), .make = Make::Pointer, .at = {517.408447f, 579.600403f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(germPointer, 2), .make = Make::Pointer, .at = {844.619812f, 519.600403f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(germPointer, 3), .make = Make::Pointer, .at = {330.816833f, 680.400452f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    // the water waves inside its grid
    {F(waterGrid), .make = Make::Grid, .at = {0, 0}, .motion = Motion::Waves},
    {F(tubWater), .make = Make::Sprite, .file = "water.png", .at = kWaterAt, .inGrid = true},
    // blue whatever the description says (set by the room)
    {F(tapStream), .make = Make::Particles, .file = "tapparticle.plist", .at = {303.774597f, 405.600311f}, .visible = false, .motion = Motion::Tilt},
    {F(tubRim), .make = Make::Sprite, .file = "popup_tub_up.png", .at = {234.366104f, 403.200317f}},  // over the water
    {F(spray), .make = Make::Sprite, .file = "spray_germs_killing.png", .at = kSprayWaiting, .visible = false},
    {F(sprayMist), .make = Make::Jet, .file = "spray.plist", .at = {2000, 110.400169f}, .rotation = 180},
    {F(sprayHit), .make = Make::HitArea, .at = {200, 110.400169f}, .widthRatio = 6},
    {F(brush), .make = Make::Sprite, .file = "brush.png", .at = kBrushWaiting, .visible = false},
    {F(tapPointer), .make = Make::Pointer, .at = {208.22522f, 357.600281f}, .flipped = true, .motion = Motion::Rock},
    {F(tapHit), .make = Make::HitArea, .at = {258.704132f, 352.800293f}, .scale = 2},
    {F(toolPointer), .make = Make::Pointer, .at = kToolPointerRest, .visible = false},
};
// Three rows for the back, drain and panel, ten for the dirt and its pointers, six for the germs
// and theirs, and eleven from the grid to the tool pointer make 30.
static_assert(std::size(kTubPopupRows) == 30, "the tub pop-up, the grid and its water as two rows");

// Each pop-up starts at scale 0, which keeps its children out of sight although many are marked
// visible. The mirror's and the pipe's panel pointers are rows of the room placed after their
// pop-ups, so they lie over them and do not scale with them. The mop's anchor ties its position to
// a point 0.27 of the way across: on a picture 100 wide, that is 27 from the left edge, not the
// middle.
constexpr BathroomRow kRoomRows[] = {
    {F(mirror), .make = Make::Sprite, .file = "mirror_bg.png", .at = {352.450684f, 544.800415f}},
    {F(mirrorCrack), .make = Make::Sprite, .file = "mirror_crack.png", .at = {353.352051f, 541.200378f}},  // the mirror's tap target
    // the items' places, shown while an item is held
    {E(itemShadow, 1), .make = Make::Sprite, .file = "shadow_1.png", .at = {143.323807f, 320.400299f}, .visible = false},
    {E(itemShadow, 2), .make = Make::Sprite, .file = "shadow_2.png", .at = {495.774658f, 501.600403f}, .visible = false},
    {E(itemShadow, 3), .make = Make::Sprite, .file = "shadow_3.png", .at = {535.436646f, 508.800385f}, .visible = false},
    {E(itemShadow, 4), .make = Make::Sprite, .file = "shadow_4.png", .at = {574.197205f, 508.800385f}, .visible = false},
    // the puddles
    {E(waterDust, 1), .make = Make::Sprite, .file = "water_dust_1.png", .at = {676.056396f, 178.800201f}},
    {E(waterDust, 2), .make = Make::Sprite, .file = "water_dust_2.png", .at = {210.929459f, 190.800217f}},
    {E(waterDust, 3), .make = Make::Sprite, .file = "water_dust_3.png", .at = {386.704163f, 217.200272f}},
    {E(waterDust, 4), .make = Make::Sprite, .file = "water_dust_4.png", .at = {855.436768f, 206.400208f}},
    {F(tub), .make = Make::Sprite, .file = "bg_tub.png", .at = {645.408508f, 302.400299f}},  // the tub's tap target
    {F(tubStain), .make = Make::Sprite, .file = "bg_tub_dust.png", .at = {643.605713f, 307.200256f}},  // the towel's stain
    // the loose items
    {E(item, 1), .make = Make::Sprite, .file = "sd_us_1.png", .at = kItemAt[1]},
    {E(item, 2), .make = Make::Sprite, .file = "sd_us_2.png", .at = kItemAt[2]},
    {E(item, 3), .make = Make::Sprite, .file = "sd_us_3.png", .at = kItemAt[3]},
    {E(item, 4), .make = Make::Sprite, .file = "sd_us_4.png", .at = kItemAt[4]},
    // only the first shows; the fifth stays parked for placing item 4 to show
    {E(itemPointer, 1), .make = Make::Pointer, .at = {309.183044f, 298.800262f}, .rotation = -90, .motion = Motion::BobDown},
    {E(itemPointer, 2), .make = Make::Pointer, .at = {418.25351f, 166.800217f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(itemPointer, 3), .make = Make::Pointer, .at = {915.831116f, 235.200287f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(itemPointer, 4), .make = Make::Pointer, .at = {678.760681f, 224.400208f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(itemPointer, 5), .make = Make::Pointer, .at = kArrayParked, .place = Place::Parked, .rotation = -90, .visible = false},
    // the shadows' hints
    {E(shadowPointer, 1), .make = Make::Pointer, .at = {128.901291f, 448.800323f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(shadowPointer, 2), .make = Make::Pointer, .at = {493.070435f, 608.400391f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(shadowPointer, 3), .make = Make::Pointer, .at = {531.830994f, 614.400452f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(shadowPointer, 4), .make = Make::Pointer, .at = {578.704224f, 614.400452f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    // the puddles' hints
    {E(waterDustPointer, 1), .make = Make::Pointer, .at = {679.662048f, 277.200256f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(waterDustPointer, 2), .make = Make::Pointer, .at = {193.802673f, 283.200256f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(waterDustPointer, 3), .make = Make::Pointer, .at = {385.802795f, 301.200256f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(waterDustPointer, 4), .make = Make::Pointer, .at = {849.126953f, 298.800262f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {F(mop), .make = Make::Sprite, .file = "water_mop.png", .at = kMopWaiting, .anchor = {0.27f, 0.5f}, .motion = Motion::Pulse},
    {F(mopHit), .make = Make::HitArea, .at = {482.25351f, -200}, .widthRatio = 5},
    {F(towel), .make = Make::Sprite, .file = "towel.png", .at = kTowelWaiting, .motion = Motion::Pulse},
    {F(towelPointer), .make = Make::Pointer, .at = {631.887329f, 399.600372f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {F(mirrorPointer), .make = Make::Pointer, .at = {438.084503f, 536.400391f}, .visible = false, .motion = Motion::BobUp},
    {F(mirrorPopup), .make = Make::Popup, .at = kMirrorPopupAt, .scale = 0, .children = kMirrorPopupRows},
    {F(mirrorPanelPointer), .make = Make::Pointer, .at = kMirrorHintFrom, .visible = false},
    {F(pipePointer), .make = Make::Pointer, .at = {668.845154f, 448.800323f}, .visible = false, .motion = Motion::BobLeft},
    {F(pipeHit), .make = Make::HitArea, .at = {615.662048f, 423.600342f}, .scale = 3},  // the pipe's tap target
    {F(pipePopup), .make = Make::Popup, .at = kPipePopupAt, .scale = 0, .children = kPipePopupRows},
    {F(pipePanelPointer), .make = Make::Pointer, .at = kPipeHintFrom, .visible = false},
    {F(tubPointer), .make = Make::Pointer, .at = {541.74646f, 294.000275f}, .flipped = true, .visible = false, .motion = Motion::BobRight},
    {F(tubPopup), .make = Make::Popup, .at = kTubPopupAt, .scale = 0, .children = kTubPopupRows},
};
// clang-format on
static_assert(std::size(kRoomRows) == 42, "the room's own nodes, an array one row per entry");

#undef F
#undef E

}  // namespace

// The only way to the tables from outside, as they sit in an unnamed namespace. The rows live as
// long as the program, so each visit to the room can build from them again. With the children
// followed, it leads to 42 + 15 + 13 + 30 = 100 rows.
NodeTable<BathroomNodes> bathroom::bathroomRoomRows() {
    return kRoomRows;
}
