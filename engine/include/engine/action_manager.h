#pragma once
// Steps the actions of every node in the running scene, once per frame.

#include <cstddef>
#include <vector>

namespace eng {

class Node;

class ActionManager {
  public:
    void add(Node* node);
    void remove(Node* node);  // a node being destroyed
    void update(double dt);
    // Per-frame simulation of nodes that asked for it (particles).
    void addUpdateTarget(Node* node);
    void removeUpdateTarget(Node* node);
    size_t targetCount() const { return targets_.size(); }
    // Stamps an action started now, so that one started during a pass waits for the next.
    void stamp(class Action* action) const;

  private:
    std::vector<Node*> targets_;
    std::vector<Node*> updateTargets_;
    bool updating_ = false;
    unsigned long pass_ = 0;
};

}  // namespace eng
