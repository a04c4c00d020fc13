#pragma once
// The running scene as JSON, for tests and tools:
// {"t", "screen", "paused", "fields": {...}, "root": node}; see describeNode for a node.

#include <nlohmann/json.hpp>

namespace eng {

class Node;

nlohmann::json dumpRunningScene();
nlohmann::json describeNode(Node* node);

}  // namespace eng
