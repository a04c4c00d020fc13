#pragma once
// The two hit tests every room uses, on bounding boxes in the parent's space, edges included.
// They differ on purpose in what an empty box (a node at scale 0) does:
// - a touch never lands in an empty box, so a thumb or tool still at scale 0 cannot be taken;
// - a box meets an empty box when it holds the empty box's point, so a tool can raise a bubble
//   that waits at scale 0 where it will grow.

#include "engine/geometry.h"
#include "engine/node.h"

inline bool hasArea(const eng::Rect& box) {
    return box.size.width > 0 && box.size.height > 0;
}

// The point lies in the node's box; an empty box holds no point.
inline bool inside(const eng::Node* node, eng::Vec2 point) {
    const eng::Rect box = node->getBoundingBox();
    return hasArea(box) && box.containsPoint(point);
}

// The two nodes' boxes meet; an empty box stands for its point, so it meets a box that holds
// that point, and another empty box only at the same point.
inline bool meets(const eng::Node* a, const eng::Node* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}
