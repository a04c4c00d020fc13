/*
 * Delivers key and touch events to the listeners in a scene, trying the front-most node first. A
 * key or the start of a touch walks the drawing order backwards until a listener swallows it. A
 * listener whose began returns true claims the touch, and later moves and the end go to the claims
 * alone, wherever the finger is. Nodes are retained while handlers run, since a handler may remove
 * them from the scene.
 */
#include "engine/event_dispatcher.h"

#include "engine/node.h"
#include "engine/scene.h"

namespace eng {

void EventDispatcher::reset() {
    releaseClaims();
    touchDown_ = false;
}

void EventDispatcher::releaseClaims() {
    // Releasing a node may destroy it, so the member list is emptied before the first release.
    std::vector<Claim> old;
    old.swap(claims_);
    for (const Claim& c : old) c.node->release();
}

// Back-to-front drawing order: children below zero, the node, then the rest.
void EventDispatcher::collect(Node* node) {
    // Children at z -1, 0 and 2 give the order -1, node, 0, 2; callers read it in reverse, so 2 is
    // asked first.
    const auto& children = node->sortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i]);
    if (!node->touchListeners().empty() || !node->keyListeners().empty()) order_.push_back(node);
    for (; i < children.size(); ++i) collect(children[i]);
}

void EventDispatcher::dispatch(Scene* scene, const InputEvent& event, Vec2 designPoint) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        order_.clear();
        collect(scene);
        std::vector<Node*> targets(order_.rbegin(), order_.rend());
        for (Node* n : targets) n->retain();
        bool swallowed = false;
        for (Node* n : targets) {
            if (swallowed) break;
            // An earlier handler may have taken this node out of the running scene.
            if (!n->isRunning()) continue;
            // Copies: a handler may add listeners or replace the scene.
            const auto listeners = n->keyListeners();
            for (const KeyListener& l : listeners) {
                if (l.released) l.released(key->key);
                // The node's remaining listeners still get the key; swallowing only keeps it from
                // the nodes behind.
                swallowed = swallowed || l.swallow;
            }
        }
        for (Node* n : targets) n->release();
        return;
    }
    const auto& t = std::get<TouchEvent>(event);
    const Vec2 view{t.x, t.y};
    switch (t.phase) {
        case TouchPhase::Began:
            if (touchDown_) return;  // one touch at a time
            touch_ = {view, designPoint, designPoint, designPoint};
            touchDown_ = true;
            touchBegan(scene);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            // Without an accepted start there is nothing to follow, as when the Director dropped a
            // Began off the frame or a scene change reset the touch.
            if (!touchDown_) return;
            touch_.previousLocation = touch_.location;
            touch_.location = designPoint;
            touch_.locationInView = view;
            touchFollow(t.phase);
            break;
    }
}

void EventDispatcher::touchBegan(Scene* scene) {
    order_.clear();
    collect(scene);
    std::vector<Node*> targets(order_.rbegin(), order_.rend());  // front-most first
    for (Node* n : targets) n->retain();
    bool swallowed = false;
    for (Node* n : targets) {
        if (swallowed) break;
        if (!n->isRunning()) continue;
        // The index and the copied listener hold up when began adds listeners and the vector
        // reallocates.
        for (size_t i = 0; i < n->touchListeners().size(); ++i) {
            const TouchListener l = n->touchListeners()[i];
            if (!l.began || !l.began(touch_)) continue;
            // This retain belongs to the claim and outlasts the loop's own; the last touchFollow()
            // or releaseClaims() gives it back.
            n->retain();
            claims_.push_back({n, i});
            if (l.swallow) {
                swallowed = true;
                break;
            }
        }
    }
    for (Node* n : targets) n->release();
}

void EventDispatcher::touchFollow(TouchPhase phase) {
    const bool last = phase != TouchPhase::Moved;
    std::vector<Claim>& claims = followScratch_;
    // Handlers run over a copy, since one of them may lead to reset() and empty claims_.
    claims = claims_;
    if (last) {
        // On the last event the copy takes over the claims' retains, while a move adds its own, so
        // the release at the bottom balances both cases.
        claims_.clear();
        touchDown_ = false;
    } else {
        for (const Claim& c : claims) c.node->retain();
    }
    for (const Claim& c : claims) {
        if (!c.node->isRunning() || c.listener >= c.node->touchListeners().size()) continue;
        const TouchListener l = c.node->touchListeners()[c.listener];
        const Touch& t = touch_;
        if (phase == TouchPhase::Moved && l.moved) l.moved(t);
        if (phase == TouchPhase::Ended && l.ended) l.ended(t);
        if (phase == TouchPhase::Cancelled && l.cancelled) l.cancelled(t);
    }
    for (const Claim& c : claims) c.node->release();
}

}  // namespace eng
