/*
 * Steps the actions of the registered nodes once per advance, then calls update on the nodes
 * registered for that. Both lists hold plain pointers. While an advance runs, a removal only
 * blanks its slot, so the indexes of both loops stay valid, and the blanks are erased at the end.
 * Actions that finish are marked stopped first and leave the node's list after its loop.
 */
#include "engine/action_manager.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/node.h"

namespace eng {

void ActionManager::add(Node* node) {
    node->inActionManager = true;
    targets_.push_back(node);
}

void ActionManager::remove(Node* node) {
    auto it = std::find(targets_.begin(), targets_.end(), node);
    if (it == targets_.end()) return;
    node->inActionManager = false;
    if (updating_)
        *it = nullptr;  // compacted when the advance ends
    else
        targets_.erase(it);
}

void ActionManager::addUpdateTarget(Node* node) {
    updateTargets_.push_back(node);
}

void ActionManager::removeUpdateTarget(Node* node) {
    auto it = std::find(updateTargets_.begin(), updateTargets_.end(), node);
    if (it == updateTargets_.end()) return;
    if (updating_)
        *it = nullptr;
    else
        updateTargets_.erase(it);
}

// An action started inside an advance carries that pass's number, so update skips it until the
// next one; 0 marks an action started between advances.
void ActionManager::stamp(Action* action) const {
    action->startedInPass = updating_ ? pass_ : 0;
}

void ActionManager::update(double dt) {
    updating_ = true;
    ++pass_;
    // Only what existed when the advance began is stepped: actions started now act next time.
    const size_t count = targets_.size();
    // Walked by index, since a step may add nodes and move the list's storage.
    for (size_t i = 0; i < count; ++i) {
        Node* node = targets_[i];
        if (!node || !node->isRunning() || node->isPaused()) continue;
        RefGuard keep(node);  // an action may remove its own node
        ++node->actionLock;
        auto& list = node->actionList();
        // The size is taken once, so actions added by a step wait; the loop relies on the list not
        // shrinking before the erase below.
        const size_t n = list.size();
        for (size_t j = 0; j < n; ++j) {
            Action* a = list[j].get();
            if (a->stopped || a->startedInPass == pass_) continue;
            node->steppingAction = a;
            a->step(dt);
            node->steppingAction = nullptr;
            if (a->isDone()) a->stopped = true;
        }
        --node->actionLock;
        std::erase_if(list, [](const std::unique_ptr<Action>& a) { return a->stopped; });
        // The slot is compared again because a step may have removed this node and added it anew.
        // It then sits in a later slot, and its flag must stay set.
        if (list.empty() && targets_[i] == node) {
            node->inActionManager = false;
            targets_[i] = nullptr;
        }
    }
    const size_t updates = updateTargets_.size();
    for (size_t i = 0; i < updates; ++i) {
        Node* node = updateTargets_[i];
        if (!node || !node->isRunning() || node->isPaused()) continue;
        RefGuard keep(node);
        node->update(float(dt));
    }
    updating_ = false;
    std::erase(targets_, nullptr);
    std::erase(updateTargets_, nullptr);
}

}  // namespace eng
