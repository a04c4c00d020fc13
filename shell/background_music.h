#pragma once

// Played looped from launch on, and started again by the banner keeper whenever it stopped.
inline constexpr const char* kBackgroundMusic = "background_music_01.mp3";
