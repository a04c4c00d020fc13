#pragma once
// Delivers the single touch and released keys to the listeners of the running scene, front-most
// node first.

#include <vector>

#include "engine/input.h"

namespace eng {

class Node;
class Scene;

class EventDispatcher {
  public:
    void dispatch(Scene* scene, const InputEvent& event, Vec2 designPoint);
    // Forgets the touch in progress (scene change, reset).
    void reset();
    bool touchInProgress() const { return touchDown_; }

  private:
    struct Claim {
        Node* node;  // retained while the touch lasts
        size_t listener;
    };
    void collect(Node* node);
    void touchBegan(Scene* scene);
    void touchFollow(TouchPhase phase);
    void releaseClaims();

    Touch touch_;
    bool touchDown_ = false;
    std::vector<Claim> claims_;
    std::vector<Node*> order_;  // scratch: nodes with listeners, back to front
    std::vector<Claim> followScratch_;
};

}  // namespace eng
