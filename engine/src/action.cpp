#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "engine/decimal_text.h"

namespace eng {

double decimalSeconds(double seconds) {
    const float f = float(seconds);
    if (!std::isfinite(f) || double(f) != seconds) return seconds;  // not a float: keep it
    return shortestDecimal(f);
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

double IntervalAction::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon >= duration_) {
        done_ = true;
        update(1.0f);
        // May be a hair below zero: the next step then starts that much later, so chains
        // keep exact time.
        return elapsed_ - duration_;
    }
    update(float(std::max(0.0, elapsed_ / duration_)));
    return 0;
}

void InstantAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

double InstantAction::step(double dt) {
    if (!done_) {
        done_ = true;
        execute();
    }
    return dt;
}

}  // namespace eng
