#pragma once

namespace handcare {
// The values hand care's state fields take besides at rest (0) and in hand (1).

// showerState and budState once their dirt is all gone; injectionState while a pimple is being
// injected and after the third; a bandage on its cut.
inline constexpr int kShowerDone = 2;
inline constexpr int kBudDone = 2;
inline constexpr int kSyringeBusy = 2;
inline constexpr int kBandageOn = 2;

// toolStep: one counter for the five tools after the syringe, each ready (in the panel) and
// held in turn; the paste is busy while a cut is treated, and done after both.
namespace tool_step {
inline constexpr int kCottonReady = 0;
inline constexpr int kCottonHeld = 1;
inline constexpr int kIceReady = 2;
inline constexpr int kIceHeld = 3;
inline constexpr int kSprayReady = 4;
inline constexpr int kSprayHeld = 5;
inline constexpr int kPasteReady = 6;
inline constexpr int kPasteHeld = 7;
inline constexpr int kPasteBusy = 8;
inline constexpr int kPasteDone = 9;
}  // namespace tool_step

// Paste spot 1 once both cuts are treated, so that the end of the paste task runs once.
inline constexpr int kPasteTaskOverOpacity = 253;

}  // namespace handcare
