#include "app/desktop/frame_pacer.h"

#include <algorithm>

namespace desktop {

int FramePacer::frames(double elapsed, double frame) {
    owed_ += std::clamp(elapsed, 0.0, kLongestStall);
    int n = 0;
    while (owed_ >= frame - kSlack && n < kMaxCatchUp) {
        owed_ -= frame;
        ++n;
    }
    // What is still owed after the catch-up frames is let go.
    if (n == kMaxCatchUp) owed_ = 0;
    return n;
}

}  // namespace desktop
