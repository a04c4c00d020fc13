#pragma once
// A layer covers the canvas. Its position is its lower-left corner; it scales and rotates about
// its anchor (the canvas centre unless set), and moving the anchor does not move it.
// Screens derive from it and declare their integer state fields for inspection.

#include <string>
#include <vector>

#include "engine/node.h"

namespace eng {

class Layer : public Node {
  public:
    static Layer* create();
    bool init() override;
    NodeKind kind() const override { return NodeKind::Layer; }

    struct Field {
        std::string name;
        const int* values;
        int count;  // 1 for a plain field; for arrays, the entries from index 1 on
    };
    const std::vector<Field>& stateFields() const { return fields_; }
    // The screen this layer is, as the log and the dump name it; "" for a layer that is none.
    const std::string& screenName() const { return screenName_; }
    void setScreenName(std::string name) { screenName_ = std::move(name); }

  public:
    Layer() = default;
    // A plain int field, shown under its name.
    void exposeField(std::string name, const int& field) { fields_.push_back({name, &field, 1}); }
    // An array used from index 1 (as the image names count): entries 1..count.
    void exposeArray(std::string name, const int* array, int count) {
        fields_.push_back({std::move(name), array + 1, count});
    }

  private:
    std::vector<Field> fields_;
    std::string screenName_;
};

}  // namespace eng
