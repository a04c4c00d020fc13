#pragma once
// Triangles waiting for one SDL_RenderGeometry call. The buffers keep their capacity, so a
// steady frame allocates nothing.
//
// SDL 2.26's software renderer turns two triangles sharing an edge into a rectangle copy,
// and mishandles (even crashes on) some vertex orders; it also overflows on large triangles
// unless their third vertex has texture coordinates (0, 0). So a quad always comes as
// (bottom-left, bottom-right, top-left), (bottom-right, top-right, top-left) of its picture,
// and other shapes share no vertices between triangles.

#include <SDL.h>

#include <vector>

#include "engine/affine.h"
#include "engine/geometry.h"

namespace eng::sdl {

// Texture coordinates of a quad: u across, v down the picture.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class GeometryBatch {
  public:
    // The rectangle `local` (y up) taken through `toPixels`, the picture's top edge at the
    // top; `mirrorX` shows the picture flipped left to right.
    void addQuad(const Affine& toPixels, const Rect& local, UvRect uv, SDL_Color color,
                 bool mirrorX = false);
    struct Corner {
        Vec2 pixel;
        float u, v;
    };
    // One triangle with vertices of its own.
    void addTriangle(const Corner& a, const Corner& b, const Corner& c, SDL_Color color);
    bool empty() const { return indices_.empty(); }

    // Draws what was added (with `texture`, or plain colour when null) and starts afresh.
    void submit(SDL_Renderer* renderer, SDL_Texture* texture);

  private:
    int addVertex(Vec2 pixel, SDL_Color color, float u, float v);
    void addIndices(int a, int b, int c);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng::sdl
