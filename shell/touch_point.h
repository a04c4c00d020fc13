#pragma once
// Where a touch falls in a screen layer's own space (a layer squeezed below the banner included).

#include "engine/input.h"
#include "engine/node.h"

inline eng::Vec2 touchPoint(const eng::Node* layer, const eng::Touch& touch) {
    return layer->convertToNodeSpace(touch.getLocation());
}
