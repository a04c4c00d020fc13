/*
 * Creates a uniquely named directory under the system's temporary path and deletes it with all its
 * contents on destruction, so the files live as long as the object. Pictures are drawn into an SDL
 * surface and saved as PNG; sounds are written by hand as a WAV header followed by samples. Both
 * land in the directory under the name given, and path() gives the full path for code that opens
 * them directly. Copying is disabled because two owners would delete the same directory.
 */
#pragma once
// A fresh folder of small pictures and sounds for one test, removed afterwards.

#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

class TestFiles {
  public:
    TestFiles() {
        // mkdtemp() replaces the X's in place, so `pattern` then holds the real name. On failure
        // dir_ stays empty and the destructor removes nothing.
        std::string pattern = (std::filesystem::temp_directory_path() / "sn-test-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TestFiles() {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    TestFiles(const TestFiles&) = delete;
    TestFiles& operator=(const TestFiles&) = delete;

    const std::string& dir() const { return dir_; }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    // A PNG of `width` x `height` pixels coloured by `pixel(x, y)`, y from the top.
    void picture(const std::string& name, int width, int height,
                 const std::function<SDL_Color(int x, int y)>& pixel) const {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const SDL_Color c = pixel(x, y);
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                    SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
            }
        IMG_SavePNG(s, path(name).c_str());
        SDL_FreeSurface(s);
    }
    void picture(const std::string& name, int width, int height, SDL_Color colour) const {
        picture(name, width, height, [colour](int, int) { return colour; });
    }

    // A quiet 16-bit mono WAV tone of `milliseconds`.
    void sound(const std::string& name, int milliseconds) const {
        constexpr std::uint32_t kRate = 22050;
        // 400 ms gives 22050 * 400 / 1000 = 8820 samples, or 17640 bytes of data.
        const std::uint32_t samples = kRate * std::uint32_t(milliseconds) / 1000;
        std::ofstream out(path(name), std::ios::binary);
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        // The RIFF size leaves out its own first 8 bytes: 36 for the rest of the header plus 2 per
        // sample.
        u32(36 + samples * 2);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(kRate);
        u32(kRate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(samples * 2);
        for (std::uint32_t i = 0; i < samples; ++i)
            u16(std::uint16_t(std::int16_t(800 * std::sin(double(i) * 0.12))));
    }

  private:
    std::string dir_;
};
