/*
 * Keeps the scene tree: a node retains its children, places them by affine transforms and carries
 * actions, callbacks and input listeners. onEnter() and onExit() pass the running state down the
 * tree, and cleanup() ends the actions and callbacks below a node. Drawing order is a sorted copy
 * of the children, rebuilt on demand after a change. Stopping an action only marks it, and
 * compactActions() erases marked ones when no lock is held. Time comes from the Director's action
 * manager and scheduler, which a node joins when needed and leaves when destroyed.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/input.h"

namespace eng {

namespace {
// One counter serves all nodes, so a later add or reorder gets a higher number whichever parent it
// is under.
unsigned nextArrival = 1;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Cosine and sine of a turn in degrees, exact for whole quarter turns: a piece that spun a
// full turn onto its place stands exactly upright again, and is drawn as an upright picture.
void turn(float degrees, float& c, float& s) {
    const float quarters = degrees / 90.0f;
    // The size limit keeps the cast to int below within range; larger turns go through the
    // ordinary functions.
    if (quarters == std::floor(quarters) && std::fabs(quarters) < 1e6f) {
        constexpr float kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
        // The remainder of a negative number is negative in C++, hence the added 4: -90 degrees
        // gives -1, then 3, so cosine 0 and sine -1. 450 degrees gives 5, then 1.
        const int q = ((int(quarters) % 4) + 4) % 4;
        c = kCos[q];
        s = kSin[q];
        return;
    }
    c = std::cos(degrees * kDegToRad);
    s = std::sin(degrees * kDegToRad);
}
}  // namespace

Node* Node::create() {
    return makeNode<Node>();
}

Node::Node() = default;

Node::~Node() {
    for (Node* child : children_) {
        // A child that someone else retains outlives this node and must not keep a pointer to it.
        child->parent_ = nullptr;
        child->release();
    }
    Director& d = Director::instance();
    // The manager and the scheduler were given this node by pointer, so it has to leave them
    // before its memory goes.
    if (inActionManager) d.actionManager().remove(this);
    if (updateScheduled_) d.actionManager().removeUpdateTarget(this);
    d.scheduler().unscheduleAll(this);
}

// Hierarchy ------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZ_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    // A child that already has a parent stays where it is; to move it, remove it first.
    if (!child || child->parent_ || child == this) return;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, std::string_view name) {
    // Checked here as well, before the name is set, so a refused child keeps its old name.
    if (!child || child->parent_ || child == this) return;
    child->setName(name);
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
    child->retain();
    child->parent_ = this;
    child->localZ_ = z;
    child->orderOfArrival_ = nextArrival++;
    children_.push_back(child);
    sortDirty_ = true;
    // Comes last, so that onEnter() finds the parent and the order already set. Under a parent
    // that is not running, the child enters when the parent does.
    if (running_) child->onEnter();
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeChild(Node* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // The child leaves the list before its onExit() and cleanup() run, so code called from them no
    // longer finds it here.
    children_.erase(it);
    sortDirty_ = true;
    if (child->running_) child->onExit();
    child->cleanup();
    child->parent_ = nullptr;
    // Must stay last, because it may destroy the child, which can be the very node whose
    // removeFromParent() called this.
    child->release();
}

void Node::removeAllChildren() {
    std::vector<Node*> old;
    // The loop runs over a list of its own, so an onExit() that adds or removes children here
    // cannot disturb it.
    old.swap(children_);
    // The sorted copy holds plain pointers, which must not outlast the releases below.
    sorted_.clear();
    for (Node* child : old) {
        if (child->running_) child->onExit();
        child->cleanup();
        child->parent_ = nullptr;
        child->release();
    }
}

const std::vector<Node*>& Node::sortedChildren() {
    if (sortDirty_ || sorted_.size() != children_.size()) {
        sorted_ = children_;
        std::sort(sorted_.begin(), sorted_.end(), [](const Node* a, const Node* b) {
            // std::sort does not keep equal elements in order, so arrival decides between equal z:
            // z 0 arrived 5th, z 1 arrived 2nd and z 0 arrived 3rd sort as 3rd, 5th, 2nd.
            return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_
                                            : a->orderOfArrival_ < b->orderOfArrival_;
        });
        sortDirty_ = false;
    }
    return sorted_;
}

Node* Node::getChildByName(std::string_view name) const {
    // Looks at direct children only, and the earliest added wins when names repeat.
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

void Node::setOpacity(int opacity) {
    opacity_ = (unsigned char)std::clamp(opacity, 0, 255);
}

void Node::setLocalZOrder(int z) {
    localZ_ = z;
    orderOfArrival_ = nextArrival++;  // a reordered node goes last among its equals
    if (parent_) parent_->sortDirty_ = true;
}

// Geometry -------------------------------------------------------------------------------

Affine Node::nodeToParentTransform() const {
    const Vec2 anchorPts{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Turning about x or y foreshortens the other axis; z is the on-screen turn (clockwise).
    float c = 1, s = 0, cy = 1, cx = 1, unused = 0;
    turn(rotation_.y, cy, unused);
    turn(rotation_.x, cx, unused);
    turn(rotation_.z, c, s);
    const float sx = scaleX_ * cy;
    const float sy = scaleY_ * cx;
    Affine m;
    // (a, b) is where the x axis goes. At 90 degrees c is 0 and s is 1, so with scale 1 it points
    // to (0, -1), straight down, which is a clockwise turn with y upwards.
    m.a = c * sx;
    m.b = -s * sx;
    m.c = s * sy;
    m.d = c * sy;
    // Position normally places the anchor point: width 100, anchor 0.5 and x 200 put the left edge
    // at 150. With the anchor ignored the edge is at 200, though turning and scaling still pivot
    // on the anchor.
    const Vec2 origin = ignoreAnchor_ ? position_ + anchorPts : position_;
    // Taking away the transformed anchor makes that point land exactly on origin, whatever the
    // turn and scale.
    m.tx = origin.x - (m.a * anchorPts.x + m.c * anchorPts.y);
    m.ty = origin.y - (m.b * anchorPts.x + m.d * anchorPts.y);
    return m;
}

Affine Node::nodeToWorldTransform() const {
    Affine m = nodeToParentTransform();
    // Each parent multiplies from the left, so the node's own transform applies first and the
    // root's last.
    for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform() * m;
    return m;
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return nodeToWorldTransform().inverted().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

// Actions --------------------------------------------------------------------------------

Action* Node::runAction(std::unique_ptr<Action> action) {
    if (!action) return nullptr;
    // Ownership moves into actions_ below; the pointer handed back is good only until the action
    // is erased.
    Action* raw = action.get();
    raw->startWithTarget(this);
    Director::instance().actionManager().stamp(raw);
    actions_.push_back(std::move(action));
    if (!inActionManager) Director::instance().actionManager().add(this);
    return raw;
}

bool Node::steppingStopped() const {
    return steppingAction && steppingAction->stopped;
}

void Node::compactActions() {
    // While the lock is held, stopped actions stay in the list and pointers to them remain valid.
    // Lookups skip them, and a later call with the lock at 0 erases them.
    if (actionLock > 0) return;
    std::erase_if(actions_, [](const std::unique_ptr<Action>& a) { return a->stopped; });
}

void Node::stopAllActions() {
    for (auto& a : actions_) a->stopped = true;
    compactActions();
}

void Node::stopAction(Action* action) {
    for (auto& a : actions_)
        if (a.get() == action) a->stopped = true;
    compactActions();
}

void Node::stopActionByTag(int tag) {
    // Skipping stopped actions matters under the lock: a second call with the same tag then
    // reaches the next action instead of marking the first again.
    for (auto& a : actions_)
        if (!a->stopped && a->getTag() == tag) {
            a->stopped = true;
            break;
        }
    compactActions();
}

void Node::stopAllActionsByTag(int tag) {
    for (auto& a : actions_)
        if (a->getTag() == tag) a->stopped = true;
    compactActions();
}

Action* Node::getActionByTag(int tag) const {
    for (const auto& a : actions_)
        if (!a->stopped && a->getTag() == tag) return a.get();
    return nullptr;
}

int Node::getNumberOfRunningActions() const {
    return int(std::count_if(actions_.begin(), actions_.end(),
                             [](const std::unique_ptr<Action>& a) { return !a->stopped; }));
}

void Node::pause() {
    // Sets the flag on this node alone; children keep theirs.
    paused_ = true;
}
void Node::resume() {
    paused_ = false;
}

// Scheduling -----------------------------------------------------------------------------

void Node::scheduleOnce(TimedCallback fn, float delay, std::string_view key) {
    Director::instance().scheduler().schedule(this, key, std::move(fn), 0, 0, delay);
}

void Node::schedule(TimedCallback fn, std::string_view key, float interval, unsigned repeat,
                    float delay) {
    Director::instance().scheduler().schedule(this, key, std::move(fn), interval, repeat, delay);
}

void Node::schedule(TimedCallback fn, std::string_view key, float interval) {
    // The interval also serves as the delay, so the first call comes after one interval and not at
    // once.
    schedule(std::move(fn), key, interval, kRepeatForever, interval);
}

void Node::unschedule(std::string_view key) {
    Director::instance().scheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    Director::instance().scheduler().unscheduleAll(this);
}

bool Node::isScheduled(std::string_view key) const {
    return Director::instance().scheduler().isScheduled(this, key);
}

void Node::scheduleUpdate() {
    // The flag keeps the node registered once however often this is called, and tells the
    // destructor whether to unregister it.
    if (updateScheduled_) return;
    updateScheduled_ = true;
    Director::instance().actionManager().addUpdateTarget(this);
}

void Node::unscheduleUpdate() {
    if (!updateScheduled_) return;
    updateScheduled_ = false;
    Director::instance().actionManager().removeUpdateTarget(this);
}

// Input ----------------------------------------------------------------------------------

void Node::addTouchListener(TouchListener listener) {
    touchListeners_.push_back(std::move(listener));
}

void Node::addKeyListener(KeyListener listener) {
    keyListeners_.push_back(std::move(listener));
}

// Lifecycle ------------------------------------------------------------------------------

void Node::onEnter() {
    running_ = true;
    // Goes by index because a child's onEnter() may add children here, and a growing vector would
    // invalidate iterators.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onEnter();
}

void Node::onExit() {
    running_ = false;
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onExit();
}

void Node::cleanup() {
    // onExit() alone leaves actions and callbacks in place; this is what ends them, for the whole
    // subtree, so a removed node that is added again starts without them.
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

}  // namespace eng
