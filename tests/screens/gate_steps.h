#pragma once
// Finding and answering the grown-ups' gate from a test, by touches as a parent would.

#include <string>

#include "engine/director.h"
#include "engine/node.h"
#include "shell/parental_gate.h"

inline eng::Node* findNamed(eng::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (eng::Node* child : node->getChildren())
        if (eng::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

// Anywhere in the running scene.
inline eng::Node* findInScene(const std::string& name) {
    return findNamed(eng::Director::instance().getRunningScene(), name);
}

inline Parental_Gate* openGate() {
    return dynamic_cast<Parental_Gate*>(findInScene("parentalGate"));
}

// Where to touch `node`, wherever it hangs: its middle on the canvas.
inline eng::Vec2 middleOf(const eng::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}
