#pragma once
// The desktop window: resizable, full-resolution backing store on high-DPI screens, an SDL
// renderer with batching and vsync.

#include <memory>
#include <string>

#include "engine/geometry.h"

struct SDL_Renderer;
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
    // The drawable in pixels.
    Size frameSize() const;

  private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace eng::sdl
