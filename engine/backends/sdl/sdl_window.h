#pragma once
// The desktop window: resizable, full-resolution backing store on high-DPI screens, an SDL
// renderer with batching and vsync. The game's frame keeps the shape it was opened with,
// letterboxed in the window however the window is resized or put full screen.

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/geometry.h"
#include "sdl_input.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace eng::sdl {

class SdlWindow {
  public:
    // `error` says why when no window can be made (no display, no renderer).
    static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height,
                                           std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // In the window's own units, as mouse coordinates come.
    Size windowSize() const;
    // The whole drawable in pixels.
    Size drawableSize() const;
    // The game's frame within the drawable, in pixels, and its size.
    SDL_Rect frameRect() const;
    Size frameSize() const;
    WindowGeometry geometry() const;

    // Between a window and the whole screen (at the desktop's resolution).
    void toggleFullscreen();
    bool isFullscreen() const;
    // With SDL's software renderer, the game's frame within the 32-bit surface that renderer
    // draws the window into, for the frame renderer's own drawing
    // (SceneRenderer::setSoftwareTarget); else nullptr. Asked for every frame: it follows the
    // window's size.
    SDL_Surface* softwareFrame();

  private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    float aspect_ = 1;                  // the frame's width / height, fixed when the window opens
    SDL_Surface* frameView_ = nullptr;  // the frame's pixels within viewOf_
    SDL_Surface* viewOf_ = nullptr;
    SDL_Rect viewRect_{};
};

}  // namespace eng::sdl
