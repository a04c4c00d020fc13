/*
 * Describes the garden's nodes as constant tables, one row a node, giving how each is made and its
 * picture, place and starting look. The room's own rows form the top table, and each pop-up row
 * there points through .children to the table of what stands inside it, so one call to
 * gardenRoomRows() hands out the whole tree. A row gives only a node's starting state; the room's
 * touch and timed code then moves, shows and scales the nodes through GardenNodes. Places that
 * this code needs again, such as homes and hint ends, come from garden_layout.h instead of being
 * typed twice.
 */
#include "rooms/garden/garden_layout.h"

#include <iterator>

using namespace garden;

namespace {

// Names a single-node field of GardenNodes for a row. Both shorthands are undefined again below
// the tables, so that such short names cannot clash with anything later in the same translation
// unit.
#define F(field) ROOM_NODE(GardenNodes, field)
// The same for one entry of an array field. The tables pass indices from 1, in step with the
// layout arrays, whose entry 0 is an empty placeholder; a row for entry i should therefore take
// its place from index i too.
#define E(field, i) ROOM_NODE_ENTRY(GardenNodes, field, i)

// Half of a 1024 by 768 canvas. The three black backdrops share it, each placed among its own
// pop-up's children and so growing and shrinking with that pop-up.
constexpr eng::Vec2 kCentre{512, 384};
// Shared by the panels of all three pop-ups. What lies on a panel is its sibling and not its
// child, with a place of its own, so changing this moves the three panels but leaves the pots, the
// car and the slide's shadow where they are.
constexpr eng::Vec2 kPanelAt{496.676056f, 396.000336f};
// Shared by the three trays in the same way: the pieces, thumbs and cards on them have separate
// places, which must be moved along with it.
constexpr eng::Vec2 kTrayAt{512, 73.200211f};
// Where numbered nodes that the garden never uses wait: outside the window.
constexpr eng::Vec2 kUnused{2000, 579.600403f};
// Far to the right of the window, so that a jet which is already running when it is made shows
// nothing before its tool is picked up. It is in design units like the other rows, unlike kJetIdle
// and kJetDone, which are in points and cannot be used in a row as they stand.
constexpr eng::Vec2 kJetStart{24400.281586f, 74.400154f};

// clang-format off
constexpr GardenRow kSlidePopupRows[] = {
    {F(slideBackdrop), .make = Make::Sprite, .file = "black_page.png", .at = kCentre},
    {F(slidePanel), .make = Make::Sprite, .file = "garden_popup.png", .at = kPanelAt},
    {F(slideTray), .make = Make::Sprite, .file = "garden_panel.png", .at = kTrayAt},
    {F(slideShadow), .make = Make::Sprite, .file = "popup_slayder_shadow.png", .at = {475.042267f, 392.400299f}},  // where the pieces go
    // the pieces as the tray shows them
    {E(trayPiece, 1), .make = Make::Sprite, .file = "popup_slayder_thumb_1.png", .at = kTrayPieceAt[1]},
    {E(trayPiece, 2), .make = Make::Sprite, .file = "popup_slayder_thumb_2.png", .at = kTrayPieceAt[2]},
    {E(trayPiece, 3), .make = Make::Sprite, .file = "popup_slayder_thumb_3.png", .at = kTrayPieceAt[3]},
    {E(trayPiece, 4), .make = Make::Sprite, .file = "popup_slayder_thumb_4.png", .at = kTrayPieceAt[4]},
    {E(trayPiece, 5), .make = Make::Sprite, .file = "popup_slayder_thumb_5.png", .at = kTrayPieceAt[5]},
    // the pieces as dragged, hidden on their tray places
    {E(slidePiece, 1), .make = Make::Sprite, .file = "popup_slayder_1.png", .at = kTrayPieceAt[1], .visible = false},
    {E(slidePiece, 2), .make = Make::Sprite, .file = "popup_slayder_2.png", .at = kTrayPieceAt[2], .visible = false},
    {E(slidePiece, 3), .make = Make::Sprite, .file = "popup_slayder_3.png", .at = kTrayPieceAt[3], .visible = false},
    {E(slidePiece, 4), .make = Make::Sprite, .file = "popup_slayder_4.png", .at = kTrayPieceAt[4], .visible = false},
    {E(slidePiece, 5), .make = Make::Sprite, .file = "popup_slayder_5.png", .at = kTrayPieceAt[5], .visible = false},
};
// Four single rows and two for each piece: 4 + 2 * 5 = 14. A sixth piece in GardenNodes would ask
// for 16 and stop the build until its tray picture and its dragged picture both have rows. Only
// the number is checked, so a row repeated in place of another still passes.
static_assert(std::size(kSlidePopupRows) == 4 + 2 * kSlidePieceCount);

// Each fresh flower starts hidden exactly on its thumb, so the one can take the other's place
// without a jump. The thumbs start at scale 0 because they grow in, while the fresh flowers are
// full size and merely invisible. A plant target is where contact is tested, not where the flower
// ends up: pot 1's target is at height 435.6, but its flower is planted at kWiltedAt[1], height
// 392.4. The tap hint's row gives just its first stop; the later ones are in kTapHintAt. Moving a
// pot means moving its flower places, target, pointer and tap hint as well.
constexpr GardenRow kPotPopupRows[] = {
    {F(potBackdrop), .make = Make::Sprite, .file = "black_page.png", .at = kCentre},
    {F(potPanel), .make = Make::Sprite, .file = "garden_popup.png", .at = kPanelAt},
    {F(potTray), .make = Make::Sprite, .file = "garden_panel.png", .at = kTrayAt},
    {E(pot, 1), .make = Make::Sprite, .file = "pot_1.png", .at = {219.943558f, 300.000305f}},
    {E(pot, 2), .make = Make::Sprite, .file = "pot_2.png", .at = {484.957733f, 303.600281f}},
    {E(pot, 3), .make = Make::Sprite, .file = "pot_3.png", .at = {758.986023f, 306.000305f}},
    // the next to tap out carries the touched mark
    {E(wiltedFlower, 1), .make = Make::Sprite, .file = "durty_fllower_1.png", .at = kWiltedAt[1]},
    {E(wiltedFlower, 2), .make = Make::Sprite, .file = "durty_fllower_2.png", .at = kWiltedAt[2]},
    {E(wiltedFlower, 3), .make = Make::Sprite, .file = "durty_fllower_3.png", .at = kWiltedAt[3]},
    {F(tapHint), .make = Make::Pointer, .at = kTapHintAt[1], .anchor = {1, 0.5f}},  // taps at the next wilted flower
    // grow in once the wilted flowers are out
    {E(flowerThumb, 1), .make = Make::Sprite, .file = "fllower_thumb_1.png", .at = kFlowerThumbAt[1], .scale = 0},
    {E(flowerThumb, 2), .make = Make::Sprite, .file = "fllower_thumb_2.png", .at = kFlowerThumbAt[2], .scale = 0},
    {E(flowerThumb, 3), .make = Make::Sprite, .file = "fllower_thumb_3.png", .at = kFlowerThumbAt[3], .scale = 0},
    {E(freshFlower, 1), .make = Make::Sprite, .file = "clean_fllower_1.png", .at = kFlowerThumbAt[1], .visible = false},
    {E(freshFlower, 2), .make = Make::Sprite, .file = "clean_fllower_2.png", .at = kFlowerThumbAt[2], .visible = false},
    {E(freshFlower, 3), .make = Make::Sprite, .file = "clean_fllower_3.png", .at = kFlowerThumbAt[3], .visible = false},
    // a fresh flower is planted when it meets its own pot's target
    {E(plantTarget, 1), .make = Make::HitArea, .at = {227.1548f, 435.600342f}},
    {E(plantTarget, 2), .make = Make::HitArea, .at = {484.957733f, 477.600372f}},
    {E(plantTarget, 3), .make = Make::HitArea, .at = {763.493103f, 477.600372f}},
    // shown over its pot while its fresh flower is held
    {E(potPointer, 1), .make = Make::Pointer, .at = {237.070328f, 444.000336f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(potPointer, 2), .make = Make::Pointer, .at = {485.859161f, 444.000336f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(potPointer, 3), .make = Make::Pointer, .at = {762.591675f, 446.40036f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {F(flowerHint), .make = Make::Pointer, .at = kFlowerHintFrom, .visible = false},  // from the first thumb to its pot
};
// Three rows of setting, six arrays of three (pot, wiltedFlower, flowerThumb, freshFlower,
// plantTarget, potPointer) and the two single hints: 3 + 18 + 2 = 23. A further array with an
// entry for each flower turns the 6 into a 7.
static_assert(std::size(kPotPopupRows) == 3 + 6 * kFlowerCount + 2);

// The scratches in play are 1, 2, 3 and 8, so code that walks them must allow for the gap from 4
// to 7; those still have rows because the count below expects the full arrays. Bubbles start at
// scale 0, to be grown, and drops start invisible. The number of bubbles is tied to the mud: 14
// bubbles at kMudPerBubble, 18 each, take 252 from its opacity, so adding or removing some changes
// how much mud is left. The brush is the one tool visible from the start, matching its pulsing
// card, since the wash begins with it.
constexpr GardenRow kCarPopupRows[] = {
    {F(carBackdrop), .make = Make::Sprite, .file = "black_page.png", .at = kCentre},
    {F(carPanel), .make = Make::Sprite, .file = "garden_popup.png", .at = kPanelAt},
    {F(carTray), .make = Make::Sprite, .file = "garden_panel.png", .at = kTrayAt},
    {F(carBack), .make = Make::Sprite, .file = "popup_car_down.png", .at = {493.070435f, 418.800354f}},
    {F(tyre), .make = Make::Sprite, .file = "car_tire_us_1.png", .at = {513.802795f, 303.600281f}},
    {F(carFront), .make = Make::Sprite, .file = "popup_car_up.png", .at = {493.070435f, 418.800354f}},  // the arches over the tyres
    // the spray's scratches: four on the car, four never used
    {E(scratch, 1), .make = Make::Sprite, .file = "car_screch_1.png", .at = {471.436615f, 411.600342f}},
    {E(scratch, 2), .make = Make::Sprite, .file = "car_screch_2.png", .at = {294.760468f, 433.200317f}},
    {E(scratch, 3), .make = Make::Sprite, .file = "car_screch_3.png", .at = {459.718323f, 336.000275f}},
    {E(scratch, 4), .make = Make::Sprite, .file = "car_screch_4.png", .at = kUnused},
    {E(scratch, 5), .make = Make::Sprite, .file = "car_screch_5.png", .at = kUnused},
    {E(scratch, 6), .make = Make::Sprite, .file = "car_screch_6.png", .at = kUnused},
    {E(scratch, 7), .make = Make::Sprite, .file = "car_screch_7.png", .at = kUnused},
    {E(scratch, 8), .make = Make::Sprite, .file = "car_screch_8.png", .at = {695.88739f, 411.600342f}},
    {E(scratchPointer, 1), .make = Make::Pointer, .at = {463.323914f, 480.000366f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(scratchPointer, 2), .make = Make::Pointer, .at = {279.436523f, 507.600372f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {E(scratchPointer, 3), .make = Make::Pointer, .at = {547.154907f, 331.200287f}, .visible = false, .motion = Motion::BobLeft},
    {E(scratchPointer, 4), .make = Make::Pointer, .at = kUnused, .rotation = -90, .visible = false},
    {E(scratchPointer, 5), .make = Make::Pointer, .at = kUnused, .rotation = -90, .visible = false},
    {E(scratchPointer, 6), .make = Make::Pointer, .at = kUnused, .rotation = -90, .visible = false},
    {E(scratchPointer, 7), .make = Make::Pointer, .at = kUnused, .rotation = -90, .visible = false},
    {E(scratchPointer, 8), .make = Make::Pointer, .at = {697.690186f, 495.600372f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {F(carDirt), .make = Make::Sprite, .file = "car_dust.png", .at = {505.690155f, 382.800323f}},  // fades as the bubbles rise
    // the rinse water, trickling once the shower is done
    {E(waterDrop, 1), .make = Make::Sprite, .file = "Water_Drop.png", .at = {191.09845f, 387.600342f}, .visible = false},
    {E(waterDrop, 2), .make = Make::Sprite, .file = "Water_Drop.png", .at = {246.985809f, 404.400299f}, .visible = false},
    {E(waterDrop, 3), .make = Make::Sprite, .file = "Water_Drop.png", .at = {305.577393f, 448.800323f}, .visible = false},
    {E(waterDrop, 4), .make = Make::Sprite, .file = "Water_Drop.png", .at = {360.563324f, 490.800354f}, .visible = false},
    {E(waterDrop, 5), .make = Make::Sprite, .file = "Water_Drop.png", .at = {412.845001f, 516.000366f}, .visible = false},
    {E(waterDrop, 6), .make = Make::Sprite, .file = "Water_Drop.png", .at = {461.521088f, 512.400391f}, .visible = false},
    {E(waterDrop, 7), .make = Make::Sprite, .file = "Water_Drop.png", .at = {513.802795f, 499.200348f}, .visible = false},
    {E(waterDrop, 8), .make = Make::Sprite, .file = "Water_Drop.png", .at = {568.788757f, 469.200317f}, .visible = false},
    {E(waterDrop, 9), .make = Make::Sprite, .file = "Water_Drop.png", .at = {621.971863f, 421.200317f}, .visible = false},
    {E(waterDrop, 10), .make = Make::Sprite, .file = "Water_Drop.png", .at = {689.577515f, 416.40033f}, .visible = false},
    {E(waterDrop, 11), .make = Make::Sprite, .file = "Water_Drop.png", .at = {749.070557f, 412.800323f}, .visible = false},
    {E(waterDrop, 12), .make = Make::Sprite, .file = "Water_Drop.png", .at = {799.549438f, 409.200317f}, .visible = false},
    {E(waterDrop, 13), .make = Make::Sprite, .file = "Water_Drop.png", .at = {363.267548f, 418.800354f}, .visible = false},
    {E(waterDrop, 14), .make = Make::Sprite, .file = "Water_Drop.png", .at = {415.549255f, 453.600372f}, .visible = false},
    {E(waterDrop, 15), .make = Make::Sprite, .file = "Water_Drop.png", .at = {460.61972f, 450.000336f}, .visible = false},
    {E(waterDrop, 16), .make = Make::Sprite, .file = "Water_Drop.png", .at = {510.197174f, 421.200317f}, .visible = false},
    {E(waterDrop, 17), .make = Make::Sprite, .file = "Water_Drop.png", .at = {563.38031f, 378.000305f}, .visible = false},
    {E(waterDrop, 18), .make = Make::Sprite, .file = "Water_Drop.png", .at = {409.23941f, 372.000305f}, .visible = false},
    {E(waterDrop, 19), .make = Make::Sprite, .file = "Water_Drop.png", .at = {471.436615f, 372.000305f}, .visible = false},
    // the foam, grown by the brush
    {E(bubble, 1), .make = Make::Sprite, .file = "car_popup_bubble.png", .at = {200.112549f, 361.200317f}, .scale = 0},
    {E(bubble, 2), .make = Make::Sprite, .file = "car_popup_bubble.png", .at = {278.535126f, 396.000336f}, .scale = 0},
    {E(bubble, 3), .make = Make::Sprite, .file = "car_popup_bubble.png", .at = {353.352051f, 448.800323f}, .scale = 0},
    {E(bubble, 4), .make = Make::Sprite, .file = "car_popup_bubble.png", .at = {416.450684f, 489.600403f}, .scale = 0},
    {E(bubble, 5), .make = Make::Sprite, .file = "car_popup_bubble.png", .at = {496.676056f, 506.40036f}, .scale = 0},
    {E(bubble, 6), .make = Make::Sprite, .file = "car_popup_bubble.png", .at = {548.056396f, 446.40036f}, .scale = 0},
    {E(bubble, 7), .make = Make::Sprite, .file = "car_popup_bubble.png", .at = {623.774719f, 411.600342f}, .scale = 0},
    {E(bubble, 8), .make = Make::Sprite, .file = "car_popup_bubble.png", .at = {702.197266f, 404.400299f}, .scale = 0},
    {E(bubble, 9), .make = Make::Sprite, .file = "car_popup_bubble.png", .at = {789.633972f, 390.000336f}, .scale = 0},
    {E(bubble, 10), .make = Make::Sprite, .file = "car_popup_bubble.png", .at = {455.211243f, 423.600342f}, .scale = 0},
    {E(bubble, 11), .make = Make::Sprite, .file = "car_popup_bubble.png", .at = {374.084442f, 358.800293f}, .scale = 0},
    {E(bubble, 12), .make = Make::Sprite, .file = "car_popup_bubble.png", .at = {444.394348f, 325.200287f}, .scale = 0},
    {E(bubble, 13), .make = Make::Sprite, .file = "car_popup_bubble.png", .at = {520.112671f, 354.000305f}, .scale = 0},
    {E(bubble, 14), .make = Make::Sprite, .file = "car_popup_bubble.png", .at = {586.816956f, 344.400299f}, .scale = 0},
    // the tool cards; only the next tool's is bright
    {F(brushThumb), .make = Make::Sprite, .file = "card_brush_thumb.png", .at = kBrushHome, .motion = Motion::Pulse},
    {F(showerThumb), .make = Make::Sprite, .file = "car_shower_thumb.png", .at = {425.464722f, 75.600189f}},
    {F(towelThumb), .make = Make::Sprite, .file = "car_towel_thumb.png", .at = {609.352173f, 70.800171f}},
    {F(sprayThumb), .make = Make::Sprite, .file = "car_spre_thumb.png", .at = {775.211304f, 69.600182f}},
    {F(brush), .make = Make::Sprite, .file = "card_brush_us.png", .at = kBrushHome},  // lies on its card
    {F(shower), .make = Make::Sprite, .file = "car__shower_us.png", .at = kShowerHome, .anchor = {0.2f, 0.65f}, .visible = false},  // held by its handle
    {F(nozzle), .make = Make::HitArea, .at = kShowerHome, .scale = 2, .widthRatio = 5},  // what the jets reach
    {F(showerJet), .make = Make::Jet, .file = "shower_particle1.plist", .at = kJetStart},
    {F(towel), .make = Make::Sprite, .file = "car_towel_us.png", .at = kTowelHome, .anchor = {0.5f, 0.3f}, .visible = false},  // held low
    {F(spray), .make = Make::Sprite, .file = "car_spre_US.png", .at = kSprayHome, .visible = false},
    {F(sprayJet), .make = Make::Jet, .file = "spray.plist", .at = kJetStart, .rotation = 180},  // blows to the left
};
// Six rows of setting and car, 2 * 8 for scratches and their pointers, one for the mud, 19 drops,
// 14 bubbles, and 11 for the tools: four cards, four tools, the nozzle area and two jets. That
// makes 6 + 16 + 1 + 19 + 14 + 11 = 67.
static_assert(std::size(kCarPopupRows) == 6 + 2 * kScratchCount + 1 + kDropCount + kBubbleCount + 11);

// Stands last because its pop-up rows name the tables above. The hints must start invisible:
// tapSlide, tapPot and tapCar open a pop-up only while its hint shows, so a visible one would let
// a task start early. The pop-ups start at scale 0, which counts as closed and which tapPot tests
// for. The .z values work together: litter at 4 shows over the bin's front at 2, the slide pop-up
// at 6 covers both, and the other pop-ups are at 10, from which tapSlide derives 11 for the level
// and more buttons, still under the sparkles at kAbovePopupsZ, 20.
constexpr GardenRow kRoomRows[] = {
    {F(dirtyPot), .make = Make::Sprite, .file = "pot_bg_durty.png", .at = {586.816956f, 396.000336f}},  // tap target of the pot task
    {F(brokenSlide), .make = Make::Sprite, .file = "slayder_tukda.png", .at = {841.014221f, 300.000305f}},  // tap target of the slide task
    // the litter on the lawn
    {E(litter, 1), .make = Make::Sprite, .file = "garden_dust_1.png", .at = kLitterAt[1], .motion = Motion::Pulse, .z = 4},
    {E(litter, 2), .make = Make::Sprite, .file = "garden_dust_2.png", .at = kLitterAt[2], .motion = Motion::Pulse, .z = 4},
    {E(litter, 3), .make = Make::Sprite, .file = "garden_dust_3.png", .at = kLitterAt[3], .motion = Motion::Pulse, .z = 4},
    {E(litter, 4), .make = Make::Sprite, .file = "garden_dust_4.png", .at = kLitterAt[4], .motion = Motion::Pulse, .z = 4},
    {E(litter, 5), .make = Make::Sprite, .file = "garden_dust_5.png", .at = kLitterAt[5], .motion = Motion::Pulse, .z = 4},
    {E(litter, 6), .make = Make::Sprite, .file = "garden_dust_6.png", .at = kLitterAt[6], .motion = Motion::Pulse, .z = 4},
    {E(litter, 7), .make = Make::Sprite, .file = "garden_dust_7.png", .at = kLitterAt[7], .motion = Motion::Pulse, .z = 4},
    // the bin's halves wait off the left edge; litter falls in between them
    {F(binBack), .make = Make::Sprite, .file = "garden_dustbin_back.png", .at = {-200, 62.400146f}, .anchor = {0.5f, 0}},
    {F(binFront), .make = Make::Sprite, .file = "garden_dustbin_up.png", .at = {-200, 62.400146f}, .anchor = {0.5f, 0}, .z = 2},
    {F(litterHint), .make = Make::Pointer, .at = kLitterHintFrom, .rotation = 45, .visible = false, .z = 5},  // from the litter to the bin
    {F(slideHint), .make = Make::Pointer, .at = {817.577515f, 368.40033f}, .rotation = -90, .visible = false, .motion = Motion::BobDown, .z = 5},
    {F(slidePopup), .make = Make::Popup, .at = kSlidePopupAt, .scale = 0, .children = kSlidePopupRows, .z = 6},
    {F(slidePicture), .make = Make::Sprite, .file = "slayder_bg.png", .at = {804.056396f, 342.000336f}, .visible = false},  // the mended slide
    {F(potHint), .make = Make::Pointer, .at = {583.211304f, 474.000366f}, .rotation = -90, .visible = false, .motion = Motion::BobDown, .z = 5},
    {F(potPopup), .make = Make::Popup, .at = {0, 0}, .scale = 0, .children = kPotPopupRows, .z = 10},
    {F(carHint), .make = Make::Pointer, .at = {285.746399f, 441.600342f}, .rotation = -90, .visible = false, .motion = Motion::BobDown},
    {F(carPopup), .make = Make::Popup, .at = kCarPopupAt, .scale = 0, .children = kCarPopupRows, .z = 10},
};
// clang-format on
static_assert(std::size(kRoomRows) == 12 + kLitterCount, "one row a node, one an array entry");

#undef F
#undef E

}  // namespace

// The one way to the tables from outside, as they sit in an unnamed namespace; the pop-ups' tables
// are reached through the .children of their rows. The array converts to the table type on return.
// It is a namespace-scope constant and lives as long as the program, and since its rows cannot
// change, each room made from it starts from the same values.
NodeTable<GardenNodes> garden::gardenRoomRows() {
    return kRoomRows;
}
