#include "sdl_window.h"

#include <SDL.h>

#include "engine/application.h"
#include "frame_fit.h"

namespace eng::sdl {

namespace {

// The application's rendering-context wishes, for a renderer that draws through GL.
void applyContextAttributes() {
    const GLContextAttrs a = Application::getGLContextAttrs();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencilBits);
    // A count of 4 asks for one multisample buffer with 4 samples; 0 asks for none.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.multisamplingCount > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.multisamplingCount);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height,
                                           std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Unless asked otherwise, SDL's software renderer presents straight to the window: put
    // through a GL texture it would first load and start GL, longer than the whole first frame.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    applyContextAttributes();
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // The frame keeps the shape asked for, whatever size the window gets.
    w->aspect_ = float(width) / float(height);
#ifndef __EMSCRIPTEN__
    // A browser's page fits its canvas itself, and asks for it in the screen's own pixels,
    // more than the display's size in CSS pixels that SDL reports there.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const SDL_Point fits = fitToDisplay(width, height, usable.w, usable.h);
        width = fits.x;
        height = fits.y;
    }
#endif
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w->window_)
        w->renderer_ = SDL_CreateRenderer(w->window_, -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without a GPU, SDL's own software renderer still draws the same frame.
    if (w->window_ && !w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    return w;
}

SdlWindow::~SdlWindow() {
    // The view borrows the window surface's pixels, so it goes first; the renderer goes before the
    // window it draws into.
    if (frameView_) SDL_FreeSurface(frameView_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Size SdlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

Size SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

SDL_Rect SdlWindow::frameRect() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return letterbox(w, h, aspect_);
}

Size SdlWindow::frameSize() const {
    const SDL_Rect r = frameRect();
    return {float(r.w), float(r.h)};
}

WindowGeometry SdlWindow::geometry() const {
    const SDL_Rect r = frameRect();
    return {windowSize(), drawableSize(), Rect(float(r.x), float(r.y), float(r.w), float(r.h))};
}

void SdlWindow::toggleFullscreen() {
    SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::isFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so desktop full screen counts too.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

SDL_Surface* SdlWindow::softwareFrame() {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
        return nullptr;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // The frame renderer draws blue, green, red, alpha bytes; a window without alpha ignores
    // the last.
    const Uint32 format = surface ? surface->format->format : 0;
    // A missing surface has format 0 here and is turned away with the unsuitable ones.
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return nullptr;
    const SDL_Rect frame = frameRect();
    if (surface != viewOf_ || !SDL_RectEquals(&frame, &viewRect_)) {
        if (frameView_) SDL_FreeSurface(frameView_);
        frameView_ = nullptr;
        // Noted before the view is made, so a frame that gets no view is not tried again until
        // something changes. viewOf_ is compared but never dereferenced.
        viewOf_ = surface;
        viewRect_ = frame;
        SDL_Rect inside = frame;
        const SDL_Rect whole{0, 0, surface->w, surface->h};
        // The view shares the surface's memory and pitch, starting at the frame's corner: a frame
        // at (100, 0) begins 400 bytes into the first row. It must lie wholly inside, or drawing
        // would run past the pixels.
        if (SDL_IntersectRect(&frame, &whole, &inside) && SDL_RectEquals(&inside, &frame))
            frameView_ = SDL_CreateRGBSurfaceWithFormatFrom(
                static_cast<Uint8*>(surface->pixels) + frame.y * surface->pitch + frame.x * 4,
                frame.w, frame.h, 32, surface->pitch, SDL_PIXELFORMAT_ARGB8888);
    }
    return frameView_;
}

}  // namespace eng::sdl
