/*
 * Forwards each size request to one replaceable function pointer that is never null, so
 * frameSize() can call it unchecked.
 */
#include "ads/frame_size.h"

namespace ads {
namespace {

eng::Size noFrame() {
    return {};
}

FrameSizeSource source = noFrame;

}  // namespace

void setFrameSizeSource(FrameSizeSource newSource) {
    source = newSource ? newSource : noFrame;
}

eng::Size frameSize() {
    return source();
}

}  // namespace ads
