#pragma once
// A node whose children are drawn through a deformable grid, and the 3-D wave effect on it.

#include <vector>

#include "engine/action.h"
#include "engine/node.h"

namespace eng {

class NodeGrid : public Node {
  public:
    static NodeGrid* create();
    NodeKind kind() const override { return NodeKind::Grid; }

    // Cells across and up; the grid spans the canvas in the node's space.
    void setGridSize(int columns, int rows);
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool hasGrid() const { return columns_ > 0 && rows_ > 0; }
    // (columns + 1) x (rows + 1) vertices, row by row; z lifts a vertex towards the viewer.
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec3>& originalVertices() const { return original_; }
    Vec3& vertex(int column, int row) { return vertices_[size_t(row * (columns_ + 1) + column)]; }
    const Vec3& originalVertex(int column, int row) const {
        return original_[size_t(row * (columns_ + 1) + column)];
    }

  public:
    NodeGrid() = default;

  private:
    int columns_ = 0, rows_ = 0;
    std::vector<Vec3> original_, vertices_;
};

class Waves3D : public IntervalAction {
  public:
    static std::unique_ptr<Waves3D> create(float duration, int columns, int rows, int waves,
                                           float amplitude);
    Waves3D(float duration, int columns, int rows, int waves, float amplitude)
        : IntervalAction(duration),
          columns_(columns),
          rows_(rows),
          waves_(waves),
          amplitude_(amplitude) {}
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ActionPtr clone() const override {
        return create(float(duration_), columns_, rows_, waves_, amplitude_);
    }

  private:
    int columns_, rows_, waves_;
    float amplitude_;
};

}  // namespace eng
