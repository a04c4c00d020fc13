/*
 * Describes the hand room's scene as constant data: each row ties one field of HandNodes to the
 * way its node is made, its picture, its place and its starting look. handRoomRows hands the table
 * out, and the room's steps then work on the nodes through those fields, as the dressing does with
 * the paste and the bandages. Row order carries meaning: the sore patches come before the pimples
 * at the same points, and the cuts before the paste and bandages that cover them. Tools start at
 * kToolWaitingX or hidden, and a later step brings them in.
 */
#include "rooms/hand/hand_layout.h"

#include <iterator>

namespace handcare {

namespace {

using HandRow = NodeRow<HandNodes>;

// Opens the row of a node held in a single field. The settings after it are designated
// initialisers, which C++ accepts only in the order the members are declared, so a new row has to
// follow the sequence seen here, such as make, file, at, rotation, visible, motion, z. Macros
// ignore namespaces, so these short names are undefined again right after the table.
#define F(field) ROOM_NODE(HandNodes, field)
// Opens the row of one array entry. Entries count from 1, as the picture names do and as the
// dressing's loops expect when they run k from 1 to kCutCount over pasteSpot[k]. Each entry needs
// its own row: the bud's five spots of dirt and their five pointers make ten of the 70 that the
// static_assert below the table expects. That check catches a row added or dropped without
// changing the count, but not a row naming the wrong entry, since the total stays the same.
#define E(field, i) ROOM_NODE_ENTRY(HandNodes, field, i)

// Goes with Motion::BobDown: a pointer turned this way stands above its spot and bobs towards it.
// The first bud pointer, at y 526.8, is 84 above its dirt at y 442.8. The second has no rotation
// and uses BobLeft, standing about 78 to the right of its dirt (x 617.5 against 539.0), so turn
// and motion have to change together. Pointer rows start hidden because a hint belongs to a tool
// in the hand: pickUpPaste and pickUpBandage show theirs, and finishing or letting go of the paste
// takes its pointers away.
constexpr float kDown = -90;  // a pointer turned to point down

// clang-format off
constexpr HandRow kRoomRows[] = {
    {F(toolPanel), .make = Make::Sprite, .file = "hand_view__panel.png", .at = {97.351967f, 349.200287f}},  // the tools rest in it
    {F(hand), .make = Make::Sprite, .file = "Hand.png", .at = {584.112671f, 333.600311f}},
    // the ice's swollen fingers
    {E(iceFinger, 1), .make = Make::Sprite, .file = "ice-finger-1.png", .at = {785.126892f, 374.40033f}},
    {E(iceFinger, 2), .make = Make::Sprite, .file = "ice-finger-2.png", .at = {550.760559f, 583.200378f}},
    // the shower's dirt
    {E(dirt, 1), .make = Make::Sprite, .file = "dirt-1.png", .at = {578.704224f, 176.400208f}},
    {E(dirt, 2), .make = Make::Sprite, .file = "dirt-2.png", .at = {525.521118f, 349.200287f}},
    {E(dirt, 3), .make = Make::Sprite, .file = "dirt-3.png", .at = {671.549438f, 278.400299f}},
    {E(dirt, 4), .make = Make::Sprite, .file = "dirt-4.png", .at = {655.323975f, 404.400299f}},
    // the cotton bud's dirt
    {E(budDirt, 1), .make = Make::Sprite, .file = "bud-dirt-1.png", .at = {834.704346f, 442.800354f}},
    {E(budDirt, 2), .make = Make::Sprite, .file = "bud-dirt-2.png", .at = {539.042297f, 668.400452f}},
    {E(budDirt, 3), .make = Make::Sprite, .file = "bud-dirt-3.png", .at = {386.704163f, 429.600342f}},
    {E(budDirt, 4), .make = Make::Sprite, .file = "bud-dirt-4.png", .at = {554.366211f, 435.600342f}},
    {E(budDirt, 5), .make = Make::Sprite, .file = "bud-dirt-5.png", .at = {520.112671f, 207.600235f}},
    // the sore patches the cotton wipes, under the pimples the syringe treats
    {E(pimpleBack, 1), .make = Make::Sprite, .file = "pimple-1-back.png", .at = {710.309998f, 355.200317f}},
    {E(pimpleBack, 2), .make = Make::Sprite, .file = "pimple-2-back.png", .at = {605.746521f, 236.400208f}},
    {E(pimpleBack, 3), .make = Make::Sprite, .file = "pimple-3-back.png", .at = {494.87323f, 423.600342f}},
    {E(pimple, 1), .make = Make::Sprite, .file = "pimple-1.png", .at = {710.309998f, 355.200317f}},
    {E(pimple, 2), .make = Make::Sprite, .file = "pimple-2.png", .at = {605.746521f, 236.400208f}},
    {E(pimple, 3), .make = Make::Sprite, .file = "pimple-3.png", .at = {494.87323f, 423.600342f}},
    // the spray's germs
    {E(sprayMark, 1), .make = Make::Sprite, .file = "spray-1.png", .at = {510.197174f, 285.60025f}},
    {E(sprayMark, 2), .make = Make::Sprite, .file = "spray-2.png", .at = {581.408508f, 363.600281f}},
    {E(sprayMark, 3), .make = Make::Sprite, .file = "spray-3.png", .at = {604.845154f, 128.400177f}},
    {E(sprayMark, 4), .make = Make::Sprite, .file = "spray-4.png", .at = {662.535278f, 490.800354f}},
    // under the paste and the bandages
    {E(cut, 1), .make = Make::Sprite, .file = "cut-1.png", .at = {578.704224f, 274.800262f}},
    {E(cut, 2), .make = Make::Sprite, .file = "cut-2.png", .at = {457.014069f, 488.40033f}},
    {F(shower), .make = Make::Sprite, .file = "shower.png", .at = {kToolWaitingX, 301.200256f}},  // called in at set-up
    {F(showerWater), .make = Make::Jet, .file = "shower_particle1.plist", .at = {6700.605499f, 301.200256f}},  // runs off the canvas until the shower is held
    {F(showerInUse), .make = Make::Sprite, .file = "shower-use.png", .at = kShowerInUseHome, .visible = false},
    {F(toolHit), .make = Make::HitArea, .at = {6700.605499f, 301.200256f}, .scale = 3},  // every tool's working box; the shower's is bigger
    {F(bud), .make = Make::Sprite, .file = "bud.png", .at = {kToolWaitingX, 264.000275f}},
    {E(showerPointer, 1), .make = Make::Pointer, .at = {562.478943f, 291.600281f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown},
    {E(showerPointer, 2), .make = Make::Pointer, .at = {512, 464.40033f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown},
    {E(showerPointer, 3), .make = Make::Pointer, .at = {649.915527f, 370.800293f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown},
    {E(showerPointer, 4), .make = Make::Pointer, .at = {649.915527f, 494.40036f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown},
    {F(budInUse), .make = Make::Sprite, .file = "bud-use-2.png", .at = kBudInUseHome, .visible = false},
    // the middle finger's tip leaves no room above it: that hint points at it from the side
    {E(budPointer, 1), .make = Make::Pointer, .at = {836.507141f, 526.800354f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown},
    {E(budPointer, 2), .make = Make::Pointer, .at = {617.464844f, 674.400391f}, .visible = false, .motion = Motion::BobLeft},
    {E(budPointer, 3), .make = Make::Pointer, .at = {387.605591f, 507.600372f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown},
    {E(budPointer, 4), .make = Make::Pointer, .at = {549.859131f, 510.000397f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown},
    {E(budPointer, 5), .make = Make::Pointer, .at = {517.408447f, 288.000275f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown},
    {F(injection), .make = Make::Sprite, .file = "injection.png", .at = {kToolWaitingX, 276.000275f}},  // the syringe as it rests
    {F(syringe), .make = Make::Sprite, .file = "injection-use-5.png", .at = {kToolWaitingX, 300.000305f}},  // in use; also marks where a sparkle goes
    {E(injectionPointer, 1), .make = Make::Pointer, .at = {713.915588f, 439.200348f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown},
    {E(injectionPointer, 2), .make = Make::Pointer, .at = {606.647949f, 321.600281f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown},
    {E(injectionPointer, 3), .make = Make::Pointer, .at = {491.267609f, 496.800354f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown},
    {E(cottonPointer, 1), .make = Make::Pointer, .at = {709.408508f, 436.800323f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown},
    {E(cottonPointer, 2), .make = Make::Pointer, .at = {609.352173f, 316.800262f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown},
    {E(cottonPointer, 3), .make = Make::Pointer, .at = {491.267609f, 494.40036f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown},
    {F(cotton), .make = Make::Sprite, .file = "cotton.png", .at = {kToolWaitingX, 237.600266f}},
    {F(ice), .make = Make::Sprite, .file = "ice.png", .at = {kToolWaitingX, 218.400223f}},
    {E(icePointer, 1), .make = Make::Pointer, .at = {801.352234f, 516.000366f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown, .z = 10},
    {E(icePointer, 2), .make = Make::Pointer, .at = {512.901428f, 687.600464f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown, .z = 10},
    {F(iceInUse), .make = Make::Sprite, .file = "ice-use.png", .at = {kToolWaitingX, 237.600266f}, .visible = false},
    {F(spray), .make = Make::Sprite, .file = "spray.png", .at = {kToolWaitingX, 284.400299f}},
    {E(sprayPointer, 1), .make = Make::Pointer, .at = {497.577454f, 390.000336f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown, .z = 10},
    {E(sprayPointer, 2), .make = Make::Pointer, .at = {592.225403f, 457.200348f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown, .z = 10},
    {E(sprayPointer, 3), .make = Make::Pointer, .at = {601.239502f, 222.000259f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown, .z = 10},
    {E(sprayPointer, 4), .make = Make::Pointer, .at = {667.042297f, 590.400452f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown, .z = 10},
    {F(sprayInUse), .make = Make::Sprite, .file = "spray-use-1.png", .at = {kToolWaitingX, 326.400299f}, .visible = false},
    {F(sprayJet), .make = Make::Sprite, .file = "spray-use-1.png", .at = {kToolWaitingX, 326.400299f}, .visible = false},  // the mist, shown while it sprays
    {F(paste), .make = Make::Sprite, .file = "paste.png", .at = {kToolWaitingX, 265.200256f}},
    // each spot grows from where the nozzle starts along its cut
    {E(pasteSpot, 1), .make = Make::Sprite, .file = "paste-1.png", .at = {655.323975f, 340.800262f}, .scale = 0, .anchor = {1, 0.9f}},
    {E(pasteSpot, 2), .make = Make::Sprite, .file = "paste-2.png", .at = {456.11264f, 526.800354f}, .scale = 0, .anchor = {0.5f, 0.8f}},
    {E(pastePointer, 1), .make = Make::Pointer, .at = {650.816956f, 409.200317f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown, .z = 10},
    {E(pastePointer, 2), .make = Make::Pointer, .at = {459.718323f, 592.800476f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown, .z = 10},
    {F(pasteInUse), .make = Make::Sprite, .file = "paste-use.png", .at = kPasteInUseHome, .visible = false},
    {F(bandage1), .make = Make::Sprite, .file = "bandage-1.png", .at = {kToolWaitingX, 264.000275f}},
    {F(bandage2), .make = Make::Sprite, .file = "bandage-2.png", .at = {kToolWaitingX, 240.000259f}},
    {F(bandage1Pointer), .make = Make::Pointer, .at = {583.211304f, 355.200317f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown},
    {F(bandage2Pointer), .make = Make::Pointer, .at = {462.422546f, 583.200378f}, .rotation = kDown, .visible = false, .motion = Motion::BobDown},
};
// clang-format on
static_assert(std::size(kRoomRows) == 70, "the room's own nodes, an array one row per entry");

#undef F
#undef E

}  // namespace

// The one way to the rows from outside, as the table sits in an unnamed namespace and can't be
// named from another source file. The rows are constexpr at namespace scope and so last as long as
// the program, which keeps the result valid even if NodeTable only refers to them.
NodeTable<HandNodes> handRoomRows() {
    // The rows give starting values only, and the steps overwrite them. The paste spots start at
    // scale 0 so that treatCut can grow them over a second, from their anchors, while the nozzle
    // moves along the cut. toolHit starts at scale 3, but dragPaste sets it to s() on every move.
    // kPasteInUseHome serves both the row and the glides back in treatCut and releasePaste, so
    // changing the constant moves the start and the return together, while a literal put in the
    // row would part them.
    return kRoomRows;
}

}  // namespace handcare
