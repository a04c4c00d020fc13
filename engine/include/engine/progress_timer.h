#pragma once
// A sprite revealed in part: as a bar from its midpoint along the change rate, or radially.

#include "engine/actions.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace eng {

class ProgressTimer : public Node {
  public:
    enum class Type { Bar, Radial };

    static ProgressTimer* create(Sprite* sprite);
    NodeKind kind() const override { return NodeKind::Progress; }

    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }
    // Where the bar grows from (0..1 in the sprite) and on which axes (1 = grows, 0 = full).
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r) { changeRate_ = r; }
    Vec2 getBarChangeRate() const { return changeRate_; }
    void setReverseDirection(bool r) { reverse_ = r; }
    bool isReverseDirection() const { return reverse_; }
    // 0 to 100; clamped.
    void setPercentage(float p);
    float getPercentage() const { return percentage_; }
    Sprite* getSprite() const { return sprite_; }

  public:
    ProgressTimer() = default;
    ~ProgressTimer() override;

  private:
    Sprite* sprite_ = nullptr;  // retained, drawn through the timer
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1, 1};
    bool reverse_ = false;
    float percentage_ = 0;
};

class ProgressTo : public IntervalAction {
  public:
    static std::unique_ptr<ProgressTo> create(float duration, float percent);
    ProgressTo(float duration, float percent) : IntervalAction(duration), to_(percent) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override { return create(float(duration_), to_); }

  private:
    float from_ = 0, to_;
};

class ProgressFromTo : public IntervalAction {
  public:
    static std::unique_ptr<ProgressFromTo> create(float duration, float from, float to);
    ProgressFromTo(float duration, float from, float to)
        : IntervalAction(duration), from_(from), to_(to) {}
    void update(float t) override;
    ActionPtr clone() const override { return create(float(duration_), from_, to_); }

  private:
    float from_, to_;
};

}  // namespace eng
