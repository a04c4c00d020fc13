#pragma once
// The frame's size in pixels, which the icon ad is placed in.

#include "engine/geometry.h"

namespace ads {

using FrameSizeSource = eng::Size (*)();

// nullptr restores the default source.
void setFrameSizeSource(FrameSizeSource source);
eng::Size frameSize();

}  // namespace ads
