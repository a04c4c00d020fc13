#pragma once
// The endless pulse of the more and next buttons.

#include "engine/action.h"

// Scales to 1.1 x `scale` (the product in double precision) in 0.5 s and back to `scale` in
// 0.5 s, for ever.
eng::ActionPtr makePulse(float scale);
