/*
 * Builds a one-second grow-and-shrink loop; a scale of 2 swings between 2.2 and 2.
 */
#include "shell/pulse.h"

#include "engine/actions.h"

eng::ActionPtr makePulse(float scale) {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.5f, static_cast<float>(1.1 * scale)),
                              eng::ScaleTo::create(0.5f, scale)));
}
