/*
 * Bends the progress of an interval action without changing what that action does. A factory takes
 * ownership of the inner action and pairs it with a curve; the resulting EaseAction keeps the time
 * and drives the inner update directly, so the inner action must be started along with it. Being
 * an IntervalAction itself, an eased action can be eased again, but a Sequence or Spawn cannot be.
 */
#pragma once
// Easing curves as pure functions on 0..1, and the actions that apply them to another action.

#include <functional>

#include "engine/action.h"

namespace eng {

namespace ease {
// Back and elastic curves overshoot, so the inner update can receive values below 0 or above 1.
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float sineInOut(float t);
float in(float t, float rate);   // t^rate
// With a rate of 2, in(0.5) gives 0.25 and out(0.25) gives 0.5; a rate of 1 is linear. The rate
// here must not be 0.
float out(float t, float rate);  // t^(1/rate)
}  // namespace ease

// Runs `inner` on a re-timed clock: inner->update(curve(t)).
class EaseAction : public IntervalAction {
  public:
    EaseAction(std::unique_ptr<IntervalAction> inner, std::function<float(float)> curve);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override;

  private:
    std::unique_ptr<IntervalAction> inner_;
    std::function<float(float)> curve_;
};

std::unique_ptr<EaseAction> EaseBackIn(std::unique_ptr<IntervalAction> inner);
std::unique_ptr<EaseAction> EaseBackOut(std::unique_ptr<IntervalAction> inner);
std::unique_ptr<EaseAction> EaseBackInOut(std::unique_ptr<IntervalAction> inner);
std::unique_ptr<EaseAction> EaseElasticOut(std::unique_ptr<IntervalAction> inner,
                                           float period = 0.3f);
std::unique_ptr<EaseAction> EaseElasticInOut(std::unique_ptr<IntervalAction> inner,
                                             float period = 0.3f);
std::unique_ptr<EaseAction> EaseSineInOut(std::unique_ptr<IntervalAction> inner);
std::unique_ptr<EaseAction> EaseIn(std::unique_ptr<IntervalAction> inner, float rate);
std::unique_ptr<EaseAction> EaseOut(std::unique_ptr<IntervalAction> inner, float rate);

}  // namespace eng
