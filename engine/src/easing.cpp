/*
 * Bends the progress of timed actions. EaseAction keeps the time and passes its inner action a
 * curved fraction through update, so the inner action is started but never stepped by itself. The
 * curves run from 0 to 1, and the back and elastic ones leave that range on the way, which carries
 * the node past its start or target. The functions at the end pair an inner action with one curve.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace ease {

namespace {
constexpr float kOvershoot = 1.70158f;
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

// Dips below 0 first: at t = 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088.
float backIn(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// backIn turned about the middle: it passes 1 and comes back, with about 1.088 at t = 0.5.
float backOut(float t) {
    t -= 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

// Doubling t splits the curve: below 1 it is a half-height backIn, above it a half-height backOut,
// and they meet at 0.5.
float backInOut(float t) {
    const float o = kOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return (t * t * ((o + 1) * t - o)) / 2;
    t -= 2;
    return (t * t * ((o + 1) * t + o)) / 2 + 1;
}

// A sine wave that dies away around 1. The shift s of a quarter period makes it start at 0, as
// sin(-pi / 2) + 1 = 0. At t = 1 the wave would still be up to about 0.001 off, so both ends are
// returned directly. The period is a divisor and must not be 0.
float elasticOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) + 1;
}

float elasticInOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    t *= 2;
    // Here a period of 0 is allowed and means 0.45.
    if (period == 0) period = 0.3f * 1.5f;
    const float s = period / 4;
    // Now t runs from -1 to 1: the wave grows before the middle and dies away after it, and both
    // branches give 0.5 at t = 0.
    t -= 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * kPi * 2 / period);
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) * 0.5f + 1;
}

float sineInOut(float t) {
    return -0.5f * (std::cos(kPi * t) - 1);
}
// A rate above 1 starts slowly: t = 0.5 with rate 2 gives 0.25, where out gives about 0.71.
float in(float t, float rate) {
    return std::pow(t, rate);
}
float out(float t, float rate) {
    return std::pow(t, 1 / rate);
}

}  // namespace ease

// The duration is read before inner is moved from, since the base is initialised ahead of the
// members. inner must not be null.
EaseAction::EaseAction(std::unique_ptr<IntervalAction> inner, std::function<float(float)> curve)
    : IntervalAction(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}

// Both need starting: the base sets the clock back and the inner action reads the node's start
// values.
void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

// The end of the curve is pinned to 1 so an eased action lands exactly on its target.
void EaseAction::update(float t) {
    inner_->update(t >= 1.0f ? 1.0f : curve_(t));
}

// clone returns a plain ActionPtr, so ownership is released and taken up again as an
// IntervalAction. The cast relies on a timed action's clone being a timed action too.
ActionPtr EaseAction::clone() const {
    auto copy = inner_->clone();
    return std::make_unique<EaseAction>(
        std::unique_ptr<IntervalAction>(static_cast<IntervalAction*>(copy.release())), curve_);
}

std::unique_ptr<EaseAction> EaseBackIn(std::unique_ptr<IntervalAction> inner) {
    return std::make_unique<EaseAction>(std::move(inner), ease::backIn);
}
std::unique_ptr<EaseAction> EaseBackOut(std::unique_ptr<IntervalAction> inner) {
    return std::make_unique<EaseAction>(std::move(inner), ease::backOut);
}
std::unique_ptr<EaseAction> EaseBackInOut(std::unique_ptr<IntervalAction> inner) {
    return std::make_unique<EaseAction>(std::move(inner), ease::backInOut);
}
// The period is captured by value because the curve is called long after this function has
// returned.
std::unique_ptr<EaseAction> EaseElasticOut(std::unique_ptr<IntervalAction> inner, float period) {
    return std::make_unique<EaseAction>(std::move(inner),
                                        [period](float t) { return ease::elasticOut(t, period); });
}
std::unique_ptr<EaseAction> EaseElasticInOut(std::unique_ptr<IntervalAction> inner, float period) {
    return std::make_unique<EaseAction>(
        std::move(inner), [period](float t) { return ease::elasticInOut(t, period); });
}
std::unique_ptr<EaseAction> EaseSineInOut(std::unique_ptr<IntervalAction> inner) {
    return std::make_unique<EaseAction>(std::move(inner), ease::sineInOut);
}
std::unique_ptr<EaseAction> EaseIn(std::unique_ptr<IntervalAction> inner, float rate) {
    return std::make_unique<EaseAction>(std::move(inner),
                                        [rate](float t) { return ease::in(t, rate); });
}
std::unique_ptr<EaseAction> EaseOut(std::unique_ptr<IntervalAction> inner, float rate) {
    return std::make_unique<EaseAction>(std::move(inner),
                                        [rate](float t) { return ease::out(t, rate); });
}

}  // namespace eng
