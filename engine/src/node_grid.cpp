/*
 * Lays a grid of vertices over the window and animates it with a wave action. Starting the action
 * sizes the grid, and each update sets z from the undisturbed copy in original_.
 */
#include "engine/node_grid.h"

#include <cmath>
#include <numbers>

#include "engine/director.h"

namespace eng {

NodeGrid* NodeGrid::create() {
    return makeNode<NodeGrid>();
}

void NodeGrid::setGridSize(int columns, int rows) {
    if (columns <= 0 || rows <= 0) return;
    // An unchanged size keeps the current vertices, displaced or not.
    if (columns == columns_ && rows == rows_) return;
    columns_ = columns;
    rows_ = rows;
    const Size win = Director::instance().getWinSize();
    original_.clear();
    // Corners outnumber cells by one each way: 15 columns and 10 rows need 16 * 11 = 176 vertices.
    original_.reserve(size_t((columns + 1) * (rows + 1)));
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c)
            original_.push_back(
                {win.width * float(c) / float(columns), win.height * float(r) / float(rows), 0});
    vertices_ = original_;
}

std::unique_ptr<Waves3D> Waves3D::create(float duration, int columns, int rows, int waves,
                                         float amplitude) {
    return std::make_unique<Waves3D>(duration, columns, rows, waves, amplitude);
}

void Waves3D::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (auto* grid = dynamic_cast<NodeGrid*>(target)) grid->setGridSize(columns_, rows_);
}

void Waves3D::update(float t) {
    auto* grid = dynamic_cast<NodeGrid*>(target_);
    if (!grid || !grid->hasGrid()) return;
    // As t runs from 0 to 1 this passes through waves_ full cycles: 2 waves at t = 0.5 give 2 pi.
    const float phase = std::numbers::pi_v<float> * t * float(waves_) * 2;
    for (int r = 0; r <= grid->rows(); ++r)
        for (int c = 0; c <= grid->columns(); ++c) {
            const Vec3& o = grid->originalVertex(c, r);
            Vec3& v = grid->vertex(c, r);
            // Starting from o.z keeps displacements from adding up over frames.
            v.z = o.z + std::sin(phase + (o.x + o.y) * 0.01f) * amplitude_;
        }
}

}  // namespace eng
