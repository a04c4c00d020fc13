#pragma once
// The bathroom's two hit tests, on bounding boxes in the parent's space, edges included. A box
// with no area (a node at scale 0, such as a pipe thumb before it grows in) is hit by nothing,
// not even by a point exactly on it.

#include "engine/geometry.h"
#include "engine/node.h"

inline bool hasArea(const eng::Rect& box) {
    return box.size.width > 0 && box.size.height > 0;
}

// The point lies in the node's box.
inline bool inside(const eng::Node* node, eng::Vec2 point) {
    const eng::Rect box = node->getBoundingBox();
    return hasArea(box) && box.containsPoint(point);
}

// The two nodes' boxes meet.
inline bool touches(const eng::Node* a, const eng::Node* b) {
    const eng::Rect boxA = a->getBoundingBox();
    const eng::Rect boxB = b->getBoundingBox();
    return hasArea(boxA) && hasArea(boxB) && boxA.intersectsRect(boxB);
}
