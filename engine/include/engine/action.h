#pragma once
// Actions: timed changes owned by the node that runs them. Each advance hands on the time it
// did not use, so chains of steps never drift.

#include <memory>

namespace eng {

class Node;

class Action {
  public:
    virtual ~Action() = default;

    virtual void startWithTarget(Node* target) { target_ = target; }
    // Advances by dt seconds and returns the part of dt left over once the action is done.
    virtual double step(double dt) = 0;
    virtual bool isDone() const = 0;
    // Seconds from start to end; 0 for instant actions, infinity for endless ones.
    virtual double duration() const = 0;
    virtual std::unique_ptr<Action> clone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Marked by stop calls; the manager drops stopped actions when it is safe.
    bool stopped = false;
    // The manager's pass during which the action was started (0: between passes); an action
    // started during a pass first acts in the next one.
    unsigned long startedInPass = 0;

  protected:
    Node* target_ = nullptr;
    int tag_ = -1;
};

using ActionPtr = std::unique_ptr<Action>;

// Compares elapsed time against durations.
constexpr double kTimeEpsilon = 1e-6;

// The decimal a single-precision duration was written as (0.1f -> 0.1), so that timings the
// game gives in seconds fall on whole frames instead of drifting by float rounding.
double decimalSeconds(double seconds);

// An action with a duration, expressed by update(t) over t in 0..1.
class IntervalAction : public Action {
  public:
    explicit IntervalAction(double duration)
        : duration_(duration < 0 ? 0 : decimalSeconds(duration)) {}

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    double duration() const override { return duration_; }
    // t = 0 at the start, exactly 1 at the end.
    virtual void update(float t) = 0;

  protected:
    double duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

// An action that acts once, the moment it is reached.
class InstantAction : public Action {
  public:
    void startWithTarget(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    double duration() const override { return 0; }
    virtual void execute() = 0;

  private:
    bool done_ = false;
};

}  // namespace eng
