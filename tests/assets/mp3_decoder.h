#pragma once
// Decodes an MP3 file to 16-bit samples with libmpg123 (gapless, as a game's player does).

#include <cstdint>
#include <string>
#include <vector>

namespace sn::asset_tests {

struct DecodedSound {
    bool ok = false;
    std::string error;
    long rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved

    double seconds() const;
};

// `gapless` false: every frame's samples, the LAME tag's frame too (as silence), as a decoder
// that knows no LAME tag plays them (the web's mixer).
DecodedSound decodeMp3(const std::string& path, bool gapless = true);

// Level of the loudest stretch of `window` seconds (mono mix), in dB below full scale.
double loudestWindowDb(const DecodedSound& sound, double window);
// Level over the first or last `span` seconds, in dB below full scale.
double edgeLevelDb(const DecodedSound& sound, double span, bool atEnd);
// Largest sample magnitude as a fraction of full scale.
double peak(const DecodedSound& sound);

}  // namespace sn::asset_tests
