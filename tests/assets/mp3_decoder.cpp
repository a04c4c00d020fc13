/*
 * Decodes an MP3 into interleaved 16-bit samples and measures how loud the result is. decodeMp3
 * fills a DecodedSound, whose ok flag callers should check first, since a failed decode may leave
 * no samples or only some. The level functions then reduce stretches of it to a mean square of the
 * mono mix and turn that into decibels, while peak looks at the single samples of all channels.
 */
#include "mp3_decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace sn::asset_tests {

namespace {

// The magnitude of the lowest 16-bit sample, so -32768 counts as 1.0 and the highest sample,
// 32767, as slightly less.
constexpr double kFullScale = 32768.0;

// The factor is 10, not 20, because the input is already squared: a constant 16384 gives a ratio
// of 0.25, about -6 dB. Silence would be minus infinity, so it gets a floor of -200.
double toDb(double meanSquare) {
    return meanSquare <= 0 ? -200.0 : 10.0 * std::log10(meanSquare / (kFullScale * kFullScale));
}

// Mean square of the mono mix over frames [first, last).
double meanSquare(const DecodedSound& sound, size_t first, size_t last) {
    // Also keeps the unsigned subtraction and the division below from meeting an empty or reversed
    // range.
    if (last <= first) return 0;
    double sum = 0;
    for (size_t frame = first; frame < last; ++frame) {
        double mono = 0;
        // Channels are averaged before squaring, so opposite ones cancel: 1000 on the left and
        // -1000 on the right count as silence.
        for (int c = 0; c < sound.channels; ++c) mono += sound.samples[frame * sound.channels + c];
        mono /= sound.channels;
        sum += mono * mono;
    }
    return sum / static_cast<double>(last - first);
}

size_t frameCount(const DecodedSound& sound) {
    return sound.channels ? sound.samples.size() / sound.channels : 0;
}

}  // namespace

double DecodedSound::seconds() const {
    return rate ? static_cast<double>(frameCount(*this)) / static_cast<double>(rate) : 0;
}

DecodedSound decodeMp3(const std::string& path, bool gapless) {
    DecodedSound out;
#if MPG123_API_VERSION < 46
    mpg123_init();
#endif
    int err = MPG123_OK;
    // The deleter frees the handle on every return path; closing the stream is done by hand once
    // it is open.
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle(mpg123_new(nullptr, &err),
                                                                    mpg123_delete);
    if (!handle) {
        out.error = mpg123_plain_strerror(err);
        return out;
    }
    mpg123_param(handle.get(), MPG123_ADD_FLAGS,
                 MPG123_QUIET | (gapless ? MPG123_GAPLESS : MPG123_IGNORE_INFOFRAME), 0);
    // Gapless decoding is on by default in libmpg123, and adding flags never clears one, so it has
    // to be removed explicitly.
    if (!gapless) mpg123_param(handle.get(), MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0);
    // Clears the accepted formats so that only those listed next remain. The output must be signed
    // 16-bit, because the read loop reinterprets the bytes as int16_t.
    mpg123_format_none(handle.get());
    for (long rate : {44100L, 48000L, 32000L, 22050L})
        mpg123_format(handle.get(), rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK) {
        out.error = mpg123_strerror(handle.get());
        return out;
    }
    int encoding = 0;
    if (mpg123_getformat(handle.get(), &out.rate, &out.channels, &encoding) != MPG123_OK) {
        out.error = mpg123_strerror(handle.get());
        mpg123_close(handle.get());
        return out;
    }
    std::vector<unsigned char> buffer(1 << 16);
    for (;;) {
        size_t got = 0;
        err = mpg123_read(handle.get(), buffer.data(), buffer.size(), &got);
        const auto* samples = reinterpret_cast<const int16_t*>(buffer.data());
        // Appended before the status is looked at, since a call that ends with an error or the end
        // of the stream may still have delivered bytes.
        out.samples.insert(out.samples.end(), samples, samples + got / sizeof(int16_t));
        if (err == MPG123_DONE) break;
        // MPG123_NEW_FORMAT announces a format and is no failure, so reading goes on.
        if (err != MPG123_OK && err != MPG123_NEW_FORMAT) {
            out.error = mpg123_strerror(handle.get());
            mpg123_close(handle.get());
            return out;
        }
    }
    mpg123_close(handle.get());
    out.ok = !out.samples.empty();
    if (!out.ok) out.error = "no samples";
    return out;
}

double loudestWindowDb(const DecodedSound& sound, double window) {
    const size_t frames = frameCount(sound);
    const size_t length = static_cast<size_t>(window * static_cast<double>(sound.rate));
    // The energy is spread over the full window: a sound half as long as the window reads about 3
    // dB lower than its own level.
    if (frames <= length) {
        // A sound shorter than the window counts as that window with silence after it.
        return toDb(meanSquare(sound, 0, frames) * static_cast<double>(frames) /
                    static_cast<double>(length));
    }
    double loudest = 0;
    // Windows overlap by three quarters: 0.4 s at 44100 Hz is 17640 frames, moved on by 4410. The
    // minimum of 1 keeps the loop advancing when the window is under four frames.
    const size_t step = std::max<size_t>(1, length / 4);
    for (size_t first = 0; first + length <= frames; first += step)
        loudest = std::max(loudest, meanSquare(sound, first, first + length));
    return toDb(loudest);
}

double edgeLevelDb(const DecodedSound& sound, double span, bool atEnd) {
    const size_t frames = frameCount(sound);
    const size_t length =
        std::min(frames, static_cast<size_t>(span * static_cast<double>(sound.rate)));
    return atEnd ? toDb(meanSquare(sound, frames - length, frames))
                 : toDb(meanSquare(sound, 0, length));
}

double peak(const DecodedSound& sound) {
    int largest = 0;
    for (int16_t s : sound.samples) largest = std::max(largest, std::abs(static_cast<int>(s)));
    return largest / kFullScale;
}

}  // namespace sn::asset_tests
