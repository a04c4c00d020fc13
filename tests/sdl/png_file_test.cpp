// Frames written as PNG read back as the same pixels.
#include "png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "sdl_libraries.h"
#include "test_files.h"

namespace {

// Saves surfaces with savePng, reads them back with SDL_image and compares every pixel; also
// checks the error texts for saves that must fail. This helper makes the 32-bit ARGB surfaces the
// tests fill, and the caller frees them.
SDL_Surface* argbSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

TEST(PngFile, ReadsBackAsTheSamePixelsAlphaIncluded) {
    eng::sdl::SdlLibraries libraries;
    TestFiles files;
    // An odd size, every channel different, clear to solid: the channel order and the rows'
    // pitch both show.
    SDL_Surface* frame = argbSurface(37, 11);
    // The pitch is in bytes, hence the division by 4 to step in whole pixels. At the last column
    // red is 36 * 7 = 252, while blue wraps: 36 * 10 = 360 is stored as 104.
    for (int y = 0; y < frame->h; ++y)
        for (int x = 0; x < frame->w; ++x)
            static_cast<Uint32*>(frame->pixels)[y * frame->pitch / 4 + x] = SDL_MapRGBA(
                frame->format, Uint8(x * 7), Uint8(y * 23), Uint8(x * y), Uint8(x * 6 + y));
    const std::string file = files.path("frame.png");
    ASSERT_EQ(eng::sdl::savePng(frame, file), "");

    SDL_Surface* read = IMG_Load(file.c_str());
    ASSERT_NE(read, nullptr);
    // The loader picks its own pixel format, so the picture is converted before whole pixels can
    // be compared as numbers.
    SDL_Surface* back = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    // The sizes must match before the loops below, which index both surfaces by the first one's
    // size.
    ASSERT_EQ(back->w, frame->w);
    ASSERT_EQ(back->h, frame->h);
    int differing = 0;
    for (int y = 0; y < frame->h; ++y)
        for (int x = 0; x < frame->w; ++x)
            differing += static_cast<Uint32*>(frame->pixels)[y * frame->pitch / 4 + x] !=
                         static_cast<Uint32*>(back->pixels)[y * back->pitch / 4 + x];
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(back);
    SDL_FreeSurface(read);
    SDL_FreeSurface(frame);
}

TEST(PngFile, AFileThatCannotBeWrittenIsReportedAndLeftOut) {
    TestFiles files;
    SDL_Surface* frame = argbSurface(4, 4);
    // The text is the system's own message for a missing folder, which savePng must pass on
    // without creating the folder.
    EXPECT_EQ(eng::sdl::savePng(frame, files.path("no/such/folder/frame.png")),
              "No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(files.path("no/such/folder/frame.png")));
    // Three bytes a pixel and no alpha: refused for its format although the path itself can be
    // written.
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    EXPECT_EQ(eng::sdl::savePng(other, files.path("rgb.png")), "not a frame's pixel format");
    EXPECT_FALSE(std::filesystem::exists(files.path("rgb.png")));
    SDL_FreeSurface(other);
    SDL_FreeSurface(frame);
}

}  // namespace
