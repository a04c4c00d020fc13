#pragma once
// The scene-graph node: transform, children, actions, scheduled callbacks, input listeners.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/affine.h"
#include "engine/geometry.h"
#include "engine/ref.h"

namespace eng {

class Action;
struct TouchListener;
struct KeyListener;

enum class NodeKind { Node, Scene, Layer, Sprite, Label, Progress, Particles, Grid, Button };

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr bool operator==(const Vec3&) const = default;
};

// A member callback driven by the scheduler; `key` names the member so that a second request
// for it replaces the first.
using TimedCallback = std::function<void(float elapsed)>;

class Node : public Ref {
  public:
    static Node* create();
    virtual bool init() { return true; }
    virtual NodeKind kind() const { return NodeKind::Node; }

    // Hierarchy. The parent retains its children.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, std::string_view name);
    void removeFromParent();
    void removeChild(Node* child);
    void removeAllChildren();
    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const { return children_; }
    // Children in drawing order: by local z-order, then by order of adding.
    const std::vector<Node*>& sortedChildren();
    Node* getChildByName(std::string_view name) const;

    // Properties.
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees; positive turns clockwise on screen.
    void setRotation(float degrees) { rotation_.z = degrees; }
    float getRotation() const { return rotation_.z; }
    // Turns about the x, y and z axes (degrees); x and y foreshorten the node.
    void setRotation3D(Vec3 r) { rotation_ = r; }
    Vec3 getRotation3D() const { return rotation_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    void setOpacity(int opacity);
    int getOpacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    void setName(std::string_view name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // Layers and scenes keep their lower-left corner at their position whatever the anchor;
    // the anchor is then only the centre of scaling and rotation.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    // Geometry.
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    // Content rectangle in the parent's space (axis-aligned around a rotated node).
    Rect getBoundingBox() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;

    // Actions. The node owns what it runs; they first act at the next advance of actions.
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);  // the first one with the tag
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;
    // Pauses this node's actions and callbacks (not its children's), independent of a pause of
    // the whole loop.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Scheduling.
    void scheduleOnce(TimedCallback fn, float delay, std::string_view key);
    // Runs every `interval` seconds after `delay`, repeat + 1 times (kRepeatForever: endless).
    void schedule(TimedCallback fn, std::string_view key, float interval, unsigned repeat,
                  float delay);
    void schedule(TimedCallback fn, std::string_view key, float interval);
    void unschedule(std::string_view key);
    void unscheduleAllCallbacks();
    bool isScheduled(std::string_view key) const;
    static constexpr unsigned kRepeatForever = 0xfffffffe;

    // Input listeners, owned by the node and active while it is in the running scene.
    void addTouchListener(TouchListener listener);
    void addKeyListener(KeyListener listener);
    const std::vector<TouchListener>& touchListeners() const { return touchListeners_; }
    const std::vector<KeyListener>& keyListeners() const { return keyListeners_; }

    // Lifecycle.
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and callbacks of the node and its descendants.
    void cleanup();
    bool isRunning() const { return running_; }

    // Per-frame work of nodes that simulate (particles); called while the loop runs.
    virtual void update(float /*dt*/) {}
    void scheduleUpdate();
    void unscheduleUpdate();

    // Engine bookkeeping, not for game code.
    std::vector<std::unique_ptr<Action>>& actionList() { return actions_; }
    int actionLock = 0;  // >0 while the action manager steps this node
    Action* steppingAction = nullptr;
    // True when the action being stepped was stopped by something it called.
    bool steppingStopped() const;
    bool inActionManager = false;

  public:
    Node();

  protected:
    ~Node() override;
    Size contentSize_;

  private:
    void insertChild(Node* child, int z);
    void compactActions();

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<Node*> sorted_;
    bool sortDirty_ = false;
    unsigned orderOfArrival_ = 0;
    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    Vec3 rotation_;
    Vec2 anchor_;
    bool visible_ = true;
    unsigned char opacity_ = 255;
    Color3B color_;
    int localZ_ = 0;
    int tag_ = -1;
    std::string name_;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool updateScheduled_ = false;
    std::vector<std::unique_ptr<Action>> actions_;
    std::vector<TouchListener> touchListeners_;
    std::vector<KeyListener> keyListeners_;
};

// Allocates without throwing, runs init() and hands the object to the autorelease pool;
// nullptr when either fails.
template <typename T, typename... Args>
T* makeNode(Args&&... args) {
    T* node = new (std::nothrow) T(std::forward<Args>(args)...);
    if (!node) return nullptr;
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

}  // namespace eng
