#include "png_file.h"

#include <SDL.h>
#include <png.h>

#include <vector>

#include "engine/whole_file.h"

namespace eng::sdl {

namespace {

using Bytes = std::vector<char>;

void append(png_structp png, png_bytep data, png_size_t size) {
    auto* bytes = static_cast<Bytes*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + size);
}

void flushNothing(png_structp) {}

// libpng reports errors through a long jump; nothing with a destructor is made between the
// jump point and the end (the rows and the buffer come from the caller).
bool encode(const SDL_Surface* argb, std::vector<png_bytep>& rows, Bytes& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, append, flushNothing);
    // Level 1 with one cheap filter: a quarter of the default level's time, for frames that
    // are mostly flat colour, at a third more bytes.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, png_uint_32(argb->w), png_uint_32(argb->h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // ARGB8888 words are B, G, R, A in memory on a little-endian machine.
    png_set_bgr(png);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string savePng(const SDL_Surface* surface, const std::string& file) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return "not a frame's pixel format";
    std::vector<png_bytep> rows(size_t(surface->h));
    for (int y = 0; y < surface->h; ++y)
        rows[size_t(y)] = static_cast<png_bytep>(surface->pixels) + y * surface->pitch;
    Bytes png;
    png.reserve(size_t(surface->w) * size_t(surface->h));
    if (!encode(surface, rows, png) || png.empty()) return "the picture cannot be encoded";
    return writeWholeFile(file, {png.data(), png.size()});
}

}  // namespace eng::sdl
