/*
 * Tells whether an asset can be decoded by decoding it and throwing the result away. undecodable
 * picks a checker by the file's extension, and the checker answers with a reason in words, or with
 * an empty string for success. Where an SDL call fails, the reason ends with SDL's own error text,
 * which is state shared by the whole library.
 */
#include "asset_decoding.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#ifdef SN_HAVE_MPG123
#include <mpg123.h>
#endif

#include <cctype>
#include <filesystem>
#include <memory>

#include "engine/particle_config.h"
#include "engine/png_header.h"

namespace eng::sdl {

namespace {

std::string sdlError(const char* what) {
    const std::string why = SDL_GetError();
    return why.empty() ? what : std::string(what) + ": " + why;
}

std::string picture(const std::string& path) {
    if (std::string why = pictureFault(path); !why.empty()) return why;
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return sdlError("not a picture");
    SDL_FreeSurface(s);
    return "";
}

std::string wave(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &samples, &bytes)) return sdlError("not a WAV sound");
    SDL_FreeWAV(samples);
    // A WAV file can load and still hold no samples, so the byte count is judged apart from the
    // load.
    return bytes ? "" : "a WAV sound without samples";
}

#ifdef SN_HAVE_MPG123
// Decodes every frame: a file cut short or garbage in the middle shows only there.
std::string mp3(const std::string& path) {
    int err = MPG123_OK;
    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> h(mpg123_new(nullptr, &err),
                                                               mpg123_delete);
    if (!h) return "the MP3 decoder cannot start";
    mpg123_param(h.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    if (mpg123_open(h.get(), path.c_str()) != MPG123_OK) return "not an MP3 sound";
    unsigned char block[1 << 14];
    size_t decoded = 0, total = 0;
    int r = MPG123_OK;
    // MPG123_NEW_FORMAT only announces the output format, as happens before the first samples, so
    // reading goes on; any other result but MPG123_OK ends the loop.
    while ((r = mpg123_read(h.get(), block, sizeof block, &decoded)) == MPG123_OK ||
           r == MPG123_NEW_FORMAT)
        total += decoded;
    // The read that ends the loop may have delivered samples too, so its bytes count as well.
    total += decoded;
    mpg123_close(h.get());
    if (r != MPG123_DONE) return std::string("not an MP3 sound: ") + mpg123_plain_strerror(r);
    return total ? "" : "an MP3 sound without samples";
}
#else
// Without the decoder (the web build) only a file with something in it passes.
std::string mp3(const std::string& path) {
    std::error_code ec;
    // On failure file_size returns the largest value, which is above 0, so ec has to be looked at
    // as well.
    return std::filesystem::file_size(path, ec) > 0 && !ec ? "" : "an empty MP3 sound";
}
#endif

std::string particles(const std::string& path) {
    return parseParticleFile(path).error;
}

std::string font(const std::string& path) {
    TTF_Font* f = TTF_OpenFont(path.c_str(), 12);
    if (!f) return sdlError("not a font");
    TTF_CloseFont(f);
    return "";
}

}  // namespace

std::string undecodable(const std::string& path) {
    std::string kind = std::filesystem::path(path).extension().string();
    // tolower is undefined for most negative values, which a plain char may hold for bytes above
    // 127, hence the cast.
    for (char& c : kind) c = char(std::tolower(static_cast<unsigned char>(c)));
    // An error left by some earlier SDL call would otherwise end up in this file's reason.
    SDL_ClearError();
    if (kind == ".png" || kind == ".jpg") return picture(path);
    if (kind == ".wav") return wave(path);
    if (kind == ".mp3") return mp3(path);
    if (kind == ".plist") return particles(path);
    if (kind == ".ttf") return font(path);
    return "";
}

}  // namespace eng::sdl
