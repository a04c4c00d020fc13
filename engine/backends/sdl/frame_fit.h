#pragma once
// Where the game's frame sits in a window of any shape: the largest rectangle of the shape
// the frame had at launch, centred, with a black border on the two other sides. The design
// canvas then still fills the frame exactly, and a wide or tall window (or a full screen of
// another shape) never stretches the pictures.

#include <SDL_rect.h>

namespace eng::sdl {

// `aspect` is the frame's width / height; the result is in the drawable's whole pixels.
SDL_Rect letterbox(int drawableWidth, int drawableHeight, float aspect);

// The size a window asked for as `width` x `height` opens at on a display whose usable area
// (less taskbars and docks) is `usableWidth` x `usableHeight`: as asked when it fits, else
// scaled down to fit, keeping its shape. A display that reports no area leaves it as asked.
SDL_Point fitToDisplay(int width, int height, int usableWidth, int usableHeight);

}  // namespace eng::sdl
