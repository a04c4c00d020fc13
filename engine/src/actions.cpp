/*
 * Changes a node's place, scale, turn, opacity, colour and visibility, at once or over time, and
 * joins such actions into chains, groups and loops. Timed actions read the node's start value in
 * startWithTarget and compute each new value from that start and the fraction t, so rounding does
 * not pile up and they must be started before they are stepped. Sequence and the repeats hand the
 * time a finished child returns to the next child or pass, so a long frame does not delay the
 * chain.
 */
#include "engine/actions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
// At t == 1 the end value itself, so chains land exactly on their targets.
float lerp(float a, float b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}
Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

// The signed turn in degrees, within -180 to 180. From 350 to 10 the difference is -340, and
// adding 360 gives 20, so the node turns on through 360 instead of back. A difference of exactly
// 180 or -180 keeps its sign.
float shortestTurn(float from, float to) {
    float diff = to - std::fmod(from, 360.0f);
    while (diff > 180) diff -= 360;
    while (diff < -180) diff += 360;
    return diff;
}
}  // namespace

std::unique_ptr<MoveTo> MoveTo::create(float duration, Vec2 to) {
    return std::make_unique<MoveTo>(duration, to);
}
// The start is read here and not at creation, so a move late in a sequence begins where the
// earlier steps left the node.
void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->getPosition();
}
void MoveTo::update(float t) {
    target_->setPosition(lerp(from_, to_, t));
}

std::unique_ptr<MoveBy> MoveBy::create(float duration, Vec2 delta) {
    return std::make_unique<MoveBy>(duration, delta);
}
void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->getPosition();
}
// Sets a whole position and not a change to it: of two moves running on one node, the one stepped
// last in a frame decides where it stands.
void MoveBy::update(float t) {
    target_->setPosition(lerp(from_, from_ + delta_, t));
}

std::unique_ptr<JumpBy> JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return std::make_unique<JumpBy>(duration, delta, height, jumps);
}
void JumpBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->getPosition();
}
void JumpBy::update(float t) {
    if (t == 1.0f) {
        target_->setPosition(from_ + delta_);
        return;
    }
    const float frac = std::fmod(t * float(jumps_), 1.0f);
    // A parabola that is 0 at both ends of a jump and height_ in its middle, as 4 * 0.5 * 0.5 = 1.
    // With two jumps, t = 0.25 gives frac 0.5 and the full height, and t = 0.5 gives frac 0, back
    // on the straight line.
    const float arc = height_ * 4 * frac * (1 - frac);
    target_->setPosition(from_.x + delta_.x * t, from_.y + arc + delta_.y * t);
}

std::unique_ptr<JumpTo> JumpTo::create(float duration, Vec2 to, float height, int jumps) {
    return std::make_unique<JumpTo>(duration, to, height, jumps);
}
// The base must run first: it reads from_, and only then can the distance to the target be worked
// out.
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = to_ - from_;
}
// from_ + (to_ - from_) can miss to_ by a rounding error, so the last step sets to_ itself.
void JumpTo::update(float t) {
    if (t == 1.0f) {
        target_->setPosition(to_);
        return;
    }
    JumpBy::update(t);
}

std::unique_ptr<ScaleTo> ScaleTo::create(float duration, float s) {
    return std::make_unique<ScaleTo>(duration, s, s);
}
std::unique_ptr<ScaleTo> ScaleTo::create(float duration, float sx, float sy) {
    return std::make_unique<ScaleTo>(duration, sx, sy);
}
void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    fromX_ = target->getScaleX();
    fromY_ = target->getScaleY();
}
void ScaleTo::update(float t) {
    target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
}

std::unique_ptr<ScaleBy> ScaleBy::create(float duration, float s) {
    return std::make_unique<ScaleBy>(duration, s, s);
}
std::unique_ptr<ScaleBy> ScaleBy::create(float duration, float sx, float sy) {
    return std::make_unique<ScaleBy>(duration, sx, sy);
}
void ScaleBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    fromX_ = target->getScaleX();
    fromY_ = target->getScaleY();
}
void ScaleBy::update(float t) {
    target_->setScale(lerp(fromX_, fromX_ * byX_, t), lerp(fromY_, fromY_ * byY_, t));
}

std::unique_ptr<RotateTo> RotateTo::create(float duration, float degrees) {
    return std::make_unique<RotateTo>(duration, Vec3{0, 0, degrees}, false);
}
std::unique_ptr<RotateTo> RotateTo::create(float duration, Vec3 degrees) {
    return std::make_unique<RotateTo>(duration, degrees, true);
}
// The flag goes along so that the copy uses the same setter. from_ and diff_ are left out because
// starting the copy works them out.
ActionPtr RotateTo::clone() const {
    return std::make_unique<RotateTo>(float(duration_), to_, threeAxes_);
}
void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->getRotation3D();
    diff_ = {shortestTurn(from_.x, to_.x), shortestTurn(from_.y, to_.y),
             shortestTurn(from_.z, to_.z)};
}
// Turns from where the node stands by the short way; the last step lands on the angle asked
// for, which may differ from the path's end by whole turns.
void RotateTo::update(float t) {
    // From 350 to 10 diff is 20: halfway the angle is 360, and at t = 1 it is set to 10 and not to
    // 370.
    auto angle = [t](float from, float diff, float to) { return t == 1.0f ? to : from + diff * t; };
    if (!threeAxes_) {
        target_->setRotation(angle(from_.z, diff_.z, to_.z));
        return;
    }
    target_->setRotation3D({angle(from_.x, diff_.x, to_.x), angle(from_.y, diff_.y, to_.y),
                            angle(from_.z, diff_.z, to_.z)});
}

std::unique_ptr<RotateBy> RotateBy::create(float duration, float degrees) {
    return std::make_unique<RotateBy>(duration, degrees);
}
void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->getRotation();
}
// Takes no short way, unlike RotateTo: 720 turns the node twice.
void RotateBy::update(float t) {
    target_->setRotation(lerp(from_, from_ + by_, t));
}

std::unique_ptr<FadeTo> FadeTo::create(float duration, int opacity) {
    return std::make_unique<FadeTo>(duration, opacity);
}
void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->getOpacity();
}
// The cast cuts off the fraction: fading from 255 to 0, halfway is 127.5 and sets 127.
void FadeTo::update(float t) {
    target_->setOpacity(t == 1.0f ? to_ : int(float(from_) + float(to_ - from_) * t));
}
std::unique_ptr<FadeTo> FadeOut(float duration) {
    return FadeTo::create(duration, 0);
}
std::unique_ptr<FadeTo> FadeIn(float duration) {
    return FadeTo::create(duration, 255);
}

std::unique_ptr<TintTo> TintTo::create(float duration, Color3B to) {
    return std::make_unique<TintTo>(duration, to);
}
void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->getColor();
}
void TintTo::update(float t) {
    // The difference is an int, so a channel can fall as well as rise: from 200 to 100 at t = 0.25
    // it is 200 - 25 = 175.
    auto channel = [t](unsigned char a, unsigned char b) {
        return (unsigned char)(t == 1.0f ? b : int(float(a) + float(int(b) - int(a)) * t));
    };
    target_->setColor({channel(from_.r, to_.r), channel(from_.g, to_.g), channel(from_.b, to_.b)});
}

std::unique_ptr<DelayTime> DelayTime::create(float duration) {
    return std::make_unique<DelayTime>(duration);
}

void Show::execute() {
    target_->setVisible(true);
}
void Hide::execute() {
    target_->setVisible(false);
}
void Place::execute() {
    target_->setPosition(to_);
}
// The node may lose its last other owner here; ActionManager holds a reference to it until its
// actions have been stepped.
void RemoveSelf::execute() {
    target_->removeFromParent();
}

std::unique_ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
    return std::make_unique<CallFunc>(std::move(fn));
}
// An empty function is allowed and makes a step that does nothing.
void CallFunc::execute() {
    if (fn_) fn_();
}

// Sequence ------------------------------------------------------------------------------

std::unique_ptr<Sequence> Sequence::create(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

// Null steps are dropped, so a caller may leave optional ones empty. An endless step makes the
// whole duration infinite.
Sequence::Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {
    std::erase(steps_, nullptr);
    for (const ActionPtr& s : steps_) duration_ += s->duration();
}

// No step is started here. Each one starts when its turn comes, so that it reads the values the
// steps before it left on the node.
void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

// Runs as many steps as dt covers and returns the time left after the last, or 0 while one is
// still running. With steps of 0.3 and 0.5 seconds and dt = 0.4, the first gives back 0.1 and the
// second starts with that 0.1 already spent.
double Sequence::step(double dt) {
    double left = dt;
    while (current_ < steps_.size()) {
        Action& s = *steps_[current_];
        if (!currentStarted_) {
            s.startWithTarget(target_);
            currentStarted_ = true;
        }
        left = s.step(left);
        // A step can have stopped the very action being stepped; the steps after it must then not
        // start.
        if (!s.isDone() || target_->steppingStopped()) return 0;
        ++current_;
        currentStarted_ = false;
        // An instant step right after a finished one still runs in this advance; an interval
        // step is started with the leftover (possibly none) so its start value is taken now.
    }
    return left;
}

// The steps are cloned one by one because each holds its own progress, which two sequences cannot
// share.
ActionPtr Sequence::clone() const {
    std::vector<ActionPtr> copy;
    copy.reserve(steps_.size());
    for (const ActionPtr& s : steps_) copy.push_back(s->clone());
    return create(std::move(copy));
}

// Spawn ---------------------------------------------------------------------------------

std::unique_ptr<Spawn> Spawn::create(std::vector<ActionPtr> parts) {
    return std::make_unique<Spawn>(std::move(parts));
}

// Lasts as long as its longest part. Null parts are dropped as in Sequence.
Spawn::Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {
    std::erase(parts_, nullptr);
    for (const ActionPtr& p : parts_) duration_ = std::max(duration_, p->duration());
}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    for (ActionPtr& p : parts_) p->startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

// Parts that are done are not stepped again while the longer ones go on. The time left comes from
// the group's own clock and not from the parts: with parts of 0.2 and 0.5 seconds and 0.6 elapsed,
// it is 0.1.
double Spawn::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    bool all = true;
    for (ActionPtr& p : parts_) {
        if (!p->isDone()) p->step(dt);
        all = all && p->isDone();
    }
    if (!all) return 0;
    done_ = true;
    return elapsed_ - duration_;
}

ActionPtr Spawn::clone() const {
    std::vector<ActionPtr> copy;
    copy.reserve(parts_.size());
    for (const ActionPtr& p : parts_) copy.push_back(p->clone());
    return create(std::move(copy));
}

// Repeats -------------------------------------------------------------------------------

std::unique_ptr<Repeat> Repeat::create(ActionPtr inner, unsigned times) {
    return std::make_unique<Repeat>(std::move(inner), times);
}

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    count_ = 0;
    // With zero times the inner action is never started, and step gives all of dt back.
    if (times_ > 0) inner_->startWithTarget(target);
}

// One advance may cover several passes: with an inner action of 0.3 seconds and dt = 0.7, the
// first pass leaves 0.4, the second 0.1, and the third starts with that.
double Repeat::step(double dt) {
    double left = dt;
    while (count_ < times_) {
        left = inner_->step(left);
        if (!inner_->isDone() || target_->steppingStopped()) return 0;
        if (++count_ == times_) break;
        // Starting again reads the node's present values, so a repeated MoveBy goes on from where
        // the last pass ended.
        inner_->startWithTarget(target_);
        if (inner_->duration() <= 0 && left <= 0) return 0;  // zero-length: once per advance
    }
    return left;
}

std::unique_ptr<RepeatForever> RepeatForever::create(ActionPtr inner) {
    return std::make_unique<RepeatForever>(std::move(inner));
}

// A Sequence or Spawn that holds this action becomes endless too.
double RepeatForever::duration() const {
    return std::numeric_limits<double>::infinity();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

double RepeatForever::step(double dt) {
    double left = dt;
    // Each pass hands its leftover to the next, so the loop keeps its phase; a loop of zero
    // length runs once per advance instead of spinning.
    for (int pass = 0; pass < 1000; ++pass) {
        left = inner_->step(left);
        if (!inner_->isDone() || target_->steppingStopped()) return 0;
        // Started again before the zero-length check, so the next advance finds the inner action
        // ready to step.
        inner_->startWithTarget(target_);
        if (inner_->duration() <= 0) return 0;
    }
    // Reached after 1000 passes in one advance; whatever time is still left is dropped.
    return 0;
}

}  // namespace eng
