/*
 * Collects triangles as vertices and indices and sends them to SDL in one call. addQuad and
 * addTriangle append; submit draws and then empties both lists, so everything added between two
 * submits shares one texture.
 */
#include "geometry_batch.h"

namespace eng::sdl {

int GeometryBatch::addVertex(Vec2 pixel, SDL_Color color, float u, float v) {
    vertices_.push_back({{pixel.x, pixel.y}, color, {u, v}});
    return int(vertices_.size()) - 1;
}

void GeometryBatch::addIndices(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void GeometryBatch::addTriangle(const Corner& a, const Corner& b, const Corner& c,
                                SDL_Color color) {
    const int i = addVertex(a.pixel, color, a.u, a.v);
    addVertex(b.pixel, color, b.u, b.v);
    addVertex(c.pixel, color, c.u, c.v);
    addIndices(i, i + 1, i + 2);
}

void GeometryBatch::addQuad(const Affine& toPixels, const Rect& local, UvRect uv, SDL_Color color,
                            bool mirrorX) {
    // Mirroring swaps the positions and leaves the texture coordinates alone, so the picture's
    // left edge lands on the rectangle's right.
    const float left = mirrorX ? local.maxX() : local.minX();
    const float right = mirrorX ? local.minX() : local.maxX();
    // Named after the picture's corners.
    const int bl = addVertex(toPixels.apply({left, local.minY()}), color, uv.u0, uv.v1);
    const int br = addVertex(toPixels.apply({right, local.minY()}), color, uv.u1, uv.v1);
    // Local y runs up while v runs down, so the top corners take v0.
    const int tr = addVertex(toPixels.apply({right, local.maxY()}), color, uv.u1, uv.v0);
    const int tl = addVertex(toPixels.apply({left, local.maxY()}), color, uv.u0, uv.v0);
    // Both triangles end in tl, whose texture coordinates are (0, 0) when the default UvRect is
    // used.
    addIndices(bl, br, tl);
    addIndices(br, tr, tl);
}

void GeometryBatch::submit(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer, texture, vertices_.data(), int(vertices_.size()),
                           indices_.data(), int(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

}  // namespace eng::sdl
