#include "png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <vector>

namespace eng::sdl {

namespace {

using Bytes = std::vector<char>;

size_t append(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<Bytes*>(rw->hidden.unknown.data1);
    const char* from = static_cast<const char*>(data);
    bytes->insert(bytes->end(), from, from + size * count);
    return count;
}

Sint64 endOnly(SDL_RWops* rw, Sint64 offset, int whence) {
    // The encoder only asks where it is.
    if (offset != 0 || whence != RW_SEEK_CUR) return -1;
    return Sint64(static_cast<Bytes*>(rw->hidden.unknown.data1)->size());
}

int keep(SDL_RWops*) {
    return 0;
}

}  // namespace

bool savePng(SDL_Surface* surface, const std::string& file) {
    Bytes png;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->write = append;
    rw->seek = endOnly;
    rw->close = keep;
    rw->hidden.unknown.data1 = &png;
    const bool encoded = IMG_SavePNG_RW(surface, rw, 0) == 0 && !png.empty();
    SDL_FreeRW(rw);
    if (!encoded) return false;
    std::ofstream out(file, std::ios::binary);
    out.write(png.data(), std::streamsize(png.size()));
    out.close();
    return !out.fail();
}

}  // namespace eng::sdl
