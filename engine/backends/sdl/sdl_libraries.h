#pragma once
// SDL_image and SDL_ttf for as long as the object lives. Neither needs a display, so the
// headless program and the tests use them too.

namespace eng::sdl {

class SdlLibraries {
  public:
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
};

}  // namespace eng::sdl
