#pragma once
// The sounds every room shares, and the one way a looped tool sound is kept in a field.

#include <cstddef>
#include <iterator>

#include "engine/random.h"

inline constexpr const char* kButtonTouchSound = "button_touch.mp3";
inline constexpr const char* kToolComeSound = "woosh.mp3";
inline constexpr const char* kReturnToolSound = "return_tool.mp3";
inline constexpr const char* kPopupCloseSound = "close_popup.mp3";
inline constexpr const char* kCheerSound = "cheer.mp3";
// The end of the whole game: a fanfare, then the words.
inline constexpr const char* kFinaleSound = "finale.mp3";
inline constexpr const char* kYouDidItSound = "you_did_it.mp3";
inline constexpr const char* kPickUpSound = "pick_up_general_item.mp3";
inline constexpr const char* kDirtGoneSound = "Change_Sound.mp3";
inline constexpr const char* kPopupOnSound = "popup_on.mp3";
inline constexpr const char* kPiecePlacedSound = "bubble_pop.mp3";

inline constexpr const char* kCleanParticles = "cleanParticles.plist";
inline constexpr const char* kPlacedParticles = "puzzleExplosion.plist";
inline constexpr const char* kPopupDoneParticles = "progressDoneParticles.plist";

// The compliments, by the index a random draw picks; the same in every room.
inline constexpr const char* kCompliments[] = {
    "wonderful.mp3",  // 0
    "cool.mp3",       // 1
    "nice.mp3",       // 2
    "good.mp3",       // 3
    "wow.mp3",        // 4
    "Fantastic.mp3",  // 5
    "beautiful.mp3",  // 6
    "Excellent.mp3",  // 7
    "owsome.mp3",     // 8
    "Amazing.mp3",    // 9
    "perfect.mp3",    // 10
    "pretty.mp3",     // 11
    "Well_Done.mp3",  // 12
};
static_assert(std::size(kCompliments) == 13);

// One of `sounds` by a random draw.
template <std::size_t n>
const char* randomSound(const char* const (&sounds)[n]) {
    return sounds[eng::random() % n];
}

// Once, at pitch 1, pan 0, gain 1.
void playEffectOnce(const char* file);

// A random compliment (the body of every room's Appreciation_Sound).
void playCompliment();

// Starts `file` looped and keeps its id in `soundId`, paused at once when the tool should sound
// only while it scrubs. An effect the field still holds is stopped first, so that a second
// pick-up can never leave a looping sound behind that nothing can stop by id.
void startToolSound(unsigned& soundId, const char* file, bool paused);

// Stops the effect `soundId` holds and clears the field.
void stopToolSound(unsigned& soundId);
