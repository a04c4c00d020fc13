/*
 * Changes a node over time or at one moment, and builds longer behaviour by nesting actions in one
 * another. Construction takes only parameters; startWithTarget then binds the node, so it must
 * come before the first step, and it is where values that depend on the node can be read. Interval
 * actions inherit step from IntervalAction and only turn a t of 0..1 into a change in update,
 * while the combinators have their own step and must pass on unused time. A combinator owns its
 * children through unique_ptr, so one action object cannot sit in two places; clone makes another.
 */
#pragma once
// The action library: moves, jumps, scales, turns, fades, instants and their combinators.
// Every interval action lands exactly on its target value when it ends.

#include <functional>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace eng {

class MoveTo : public IntervalAction {
  public:
    static std::unique_ptr<MoveTo> create(float duration, Vec2 to);
    MoveTo(float duration, Vec2 to) : IntervalAction(duration), to_(to) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // The cast to float loses nothing for a duration that came in as a float: 0.1f is held as 0.1,
    // goes out as 0.1f and is read as 0.1 again by the base constructor, so copies of copies keep
    // the same timing.
    ActionPtr clone() const override { return create(float(duration_), to_); }

  protected:
    Vec2 from_, to_;
};

// Relative to where the node stands at the start, so repeated runs add up: with a delta of (5, 0)
// a node at (10, 0) ends at (15, 0), and after a second run at (20, 0). MoveTo would end on the
// same point both times.
class MoveBy : public IntervalAction {
  public:
    static std::unique_ptr<MoveBy> create(float duration, Vec2 delta);
    MoveBy(float duration, Vec2 delta) : IntervalAction(duration), delta_(delta) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(float(duration_), delta_); }

  private:
    Vec2 from_, delta_;
};

// Hops `jumps` times with arcs `height` high while travelling by `delta`.
class JumpBy : public IntervalAction {
  public:
    static std::unique_ptr<JumpBy> create(float duration, Vec2 delta, float height, int jumps);
    JumpBy(float duration, Vec2 delta, float height, int jumps)
        : IntervalAction(duration), delta_(delta), height_(height), jumps_(jumps) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(float(duration_), delta_, height_, jumps_); }

  protected:
    Vec2 from_, delta_;
    float height_;
    int jumps_;
};

// Reuses the arcs of JumpBy for a fixed landing point. The distance to travel depends on where the
// node stands, so the constructor passes an empty delta and the real one can only be known from
// startWithTarget on.
class JumpTo : public JumpBy {
  public:
    static std::unique_ptr<JumpTo> create(float duration, Vec2 to, float height, int jumps);
    JumpTo(float duration, Vec2 to, float height, int jumps)
        : JumpBy(duration, {}, height, jumps), to_(to) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // Without this override the clone inherited from JumpBy would return a JumpBy built from
    // delta_, which is zero before the start, and the landing point would be lost.
    ActionPtr clone() const override { return create(float(duration_), to_, height_, jumps_); }

  private:
    Vec2 to_;
};

class ScaleTo : public IntervalAction {
  public:
    static std::unique_ptr<ScaleTo> create(float duration, float s);
    static std::unique_ptr<ScaleTo> create(float duration, float sx, float sy);
    ScaleTo(float duration, float sx, float sy) : IntervalAction(duration), toX_(sx), toY_(sy) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(float(duration_), toX_, toY_); }

  private:
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public IntervalAction {
  public:
    static std::unique_ptr<ScaleBy> create(float duration, float s);
    static std::unique_ptr<ScaleBy> create(float duration, float sx, float sy);
    ScaleBy(float duration, float sx, float sy) : IntervalAction(duration), byX_(sx), byY_(sy) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(float(duration_), byX_, byY_); }

  private:
    // The factors act on each axis separately: a node at scale 2 with a factor of 1.5 ends at 3, a
    // factor of 1 leaves its axis alone and 0 flattens it.
    float fromX_ = 1, fromY_ = 1, byX_, byY_;
};

// Turns the short way round to an angle, ending exactly on it.
class RotateTo : public IntervalAction {
  public:
    static std::unique_ptr<RotateTo> create(float duration, float degrees);
    // Three axis angles at once.
    static std::unique_ptr<RotateTo> create(float duration, Vec3 degrees);
    // The flag is needed because a Vec3 alone cannot tell a turn about one axis from a three-axis
    // turn whose other two angles are 0.
    RotateTo(float duration, Vec3 to, bool threeAxes)
        : IntervalAction(duration), to_(to), threeAxes_(threeAxes) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override;

  private:
    // The target is kept beside the difference because their sum may be a full turn away from it:
    // going from 350 to 10 the short way is a difference of 20, which adds up to 370, not 10.
    Vec3 from_, diff_, to_;
    bool threeAxes_;
};

class RotateBy : public IntervalAction {
  public:
    static std::unique_ptr<RotateBy> create(float duration, float degrees);
    RotateBy(float duration, float degrees) : IntervalAction(duration), by_(degrees) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(float(duration_), by_); }

  private:
    // The signed angle is stored as given, with no reduction to the short way round, so 720 stays
    // distinct from 0.
    float from_ = 0, by_;
};

class FadeTo : public IntervalAction {
  public:
    static std::unique_ptr<FadeTo> create(float duration, int opacity);
    FadeTo(float duration, int opacity) : IntervalAction(duration), to_(opacity) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(float(duration_), to_); }

  private:
    int from_ = 255, to_;
};

// Both return a plain FadeTo rather than a type of their own, so cloning, easing and sequencing
// treat them like any other fade.
std::unique_ptr<FadeTo> FadeOut(float duration);
std::unique_ptr<FadeTo> FadeIn(float duration);

class TintTo : public IntervalAction {
  public:
    static std::unique_ptr<TintTo> create(float duration, Color3B to);
    TintTo(float duration, Color3B to) : IntervalAction(duration), to_(to) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(float(duration_), to_); }

  private:
    Color3B from_, to_;
};

// Changes nothing on the node; the clock inherited from IntervalAction does the work, which makes
// it a gap between the steps of a Sequence.
class DelayTime : public IntervalAction {
  public:
    static std::unique_ptr<DelayTime> create(float duration);
    explicit DelayTime(float duration) : IntervalAction(duration) {}
    void update(float) override {}
    ActionPtr clone() const override { return create(float(duration_)); }
};

// Instants.
class Show : public InstantAction {
  public:
    static std::unique_ptr<Show> create() { return std::make_unique<Show>(); }
    void execute() override;
    ActionPtr clone() const override { return create(); }
};

class Hide : public InstantAction {
  public:
    static std::unique_ptr<Hide> create() { return std::make_unique<Hide>(); }
    void execute() override;
    ActionPtr clone() const override { return create(); }
};

class Place : public InstantAction {
  public:
    static std::unique_ptr<Place> create(Vec2 p) { return std::make_unique<Place>(p); }
    explicit Place(Vec2 p) : to_(p) {}
    void execute() override;
    ActionPtr clone() const override { return create(to_); }

  private:
    Vec2 to_;
};

class RemoveSelf : public InstantAction {
  public:
    static std::unique_ptr<RemoveSelf> create() { return std::make_unique<RemoveSelf>(); }
    void execute() override;
    ActionPtr clone() const override { return create(); }
};

class CallFunc : public InstantAction {
  public:
    static std::unique_ptr<CallFunc> create(std::function<void()> fn);
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void execute() override;
    // Copies the function object together with its captures. Captured values are duplicated, but
    // captured pointers and references still lead to the same objects, which must outlive the
    // clone as well.
    ActionPtr clone() const override { return create(fn_); }

  private:
    std::function<void()> fn_;
};

// Combinators.
class Sequence : public Action {
  public:
    static std::unique_ptr<Sequence> create(std::vector<ActionPtr> steps);
    // Lets callers list the steps directly. An initializer list would not do, since its elements
    // are const and a unique_ptr can only be moved. The comma fold runs left to right, so argument
    // order is running order.
    template <typename... A>
    static std::unique_ptr<Sequence> create(A&&... steps) {
        std::vector<ActionPtr> list;
        (list.push_back(std::forward<A>(steps)), ...);
        // This reaches the vector overload and not the template again, because a non-template
        // function wins when both match equally well.
        return create(std::move(list));
    }
    explicit Sequence(std::vector<ActionPtr> steps);
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    // An empty sequence is done before any step, since 0 >= 0.
    bool isDone() const override { return current_ >= steps_.size(); }
    double duration() const override { return duration_; }
    ActionPtr clone() const override;

  private:
    std::vector<ActionPtr> steps_;
    size_t current_ = 0;
    // A step such as ScaleBy works from the node's state at its own start, so it must be started
    // when its turn comes, not together with the sequence. This tells whether that has happened
    // for steps_[current_].
    bool currentStarted_ = false;
    double duration_ = 0;
};

// Runs its actions side by side; done with the longest.
class Spawn : public Action {
  public:
    static std::unique_ptr<Spawn> create(std::vector<ActionPtr> parts);
    template <typename... A>
    static std::unique_ptr<Spawn> create(A&&... parts) {
        std::vector<ActionPtr> list;
        (list.push_back(std::forward<A>(parts)), ...);
        return create(std::move(list));
    }
    explicit Spawn(std::vector<ActionPtr> parts);
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    double duration() const override { return duration_; }
    ActionPtr clone() const override;

  private:
    std::vector<ActionPtr> parts_;
    double duration_ = 0;
    // Time of the group as a whole. With parts of 1 and 3 seconds, the leftover must be measured
    // against the 3, not taken from the part that ends first.
    double elapsed_ = 0;
    bool done_ = false;
};

// The inner action must not be null, as duration and clone dereference it. With times at 0 the
// repeat counts as done from the outset.
class Repeat : public Action {
  public:
    static std::unique_ptr<Repeat> create(ActionPtr inner, unsigned times);
    Repeat(ActionPtr inner, unsigned times) : inner_(std::move(inner)), times_(times) {}
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return count_ >= times_; }
    double duration() const override { return inner_->duration() * times_; }
    ActionPtr clone() const override { return create(inner_->clone(), times_); }

  private:
    ActionPtr inner_;
    unsigned times_;
    unsigned count_ = 0;
};

// Never reports done, so it must be stopped from outside, and a combinator that waits for it to
// finish waits for good.
class RepeatForever : public Action {
  public:
    static std::unique_ptr<RepeatForever> create(ActionPtr inner);
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return false; }
    double duration() const override;
    ActionPtr clone() const override { return create(inner_->clone()); }

  private:
    ActionPtr inner_;
};

}  // namespace eng
