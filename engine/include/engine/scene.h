#pragma once

#include "engine/node.h"

namespace eng {

// The root of what is on screen; covers the canvas.
class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;
    NodeKind kind() const override { return NodeKind::Scene; }

  public:
    Scene() = default;
};

}  // namespace eng
