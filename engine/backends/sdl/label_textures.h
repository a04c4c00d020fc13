#pragma once
// Rendered text, one texture per label, made again only when its text, font or size changes.
// Entries of labels that stopped being drawn are dropped after a while.

#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {
class Label;
}

namespace eng::sdl {

class FontCache;

class LabelTextures {
  public:
    LabelTextures(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~LabelTextures();
    LabelTextures(const LabelTextures&) = delete;
    LabelTextures& operator=(const LabelTextures&) = delete;

    // White text of the label (tinted when drawn); nullptr for empty text or a missing font.
    SDL_Texture* get(const Label& label);
    // Called once per drawn frame.
    void endFrame();

  private:
    struct Entry {
        std::string text, font;  // font: the asset name
        float size = 0;
        bool made = false;
        SDL_Texture* texture = nullptr;
        unsigned long lastFrame = 0;
    };
    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::unordered_map<const Label*, Entry> entries_;
    unsigned long frame_ = 0;
};

}  // namespace eng::sdl
