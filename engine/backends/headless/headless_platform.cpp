#include "headless_platform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/director.h"

namespace eng {

namespace {

// What keeps `bytes` from being one of our pictures, "" when nothing does; `info` gets the size.
std::string headerFault(std::span<const unsigned char> bytes, ImageInfo& info) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static constexpr unsigned char kHeaderChunk[4] = {'I', 'H', 'D', 'R'};
    if (bytes.size() < kPngHeaderBytes ||
        !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) ||
        !std::equal(std::begin(kHeaderChunk), std::end(kHeaderChunk), bytes.begin() + 12))
        return "not a PNG picture";
    auto be32 = [&](size_t at) {
        return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
               (std::uint32_t(bytes[at + 2]) << 8) | std::uint32_t(bytes[at + 3]);
    };
    const std::uint32_t w = be32(16), h = be32(20);
    const std::string size = std::to_string(w) + " x " + std::to_string(h) + " pixels";
    if (w == 0 || h == 0) return "a PNG picture of " + size;
    if (w > kLargestPicture || h > kLargestPicture)
        return size + ", more than " + std::to_string(kLargestPicture) + " on a side";
    if (std::uint64_t(w) * h * 4 > kLargestPictureBytes)
        return size + ", more than " + std::to_string(kLargestPictureBytes >> 20) + " MiB decoded";
    info = {true, int(w), int(h)};
    return "";
}

// The file's first kPngHeaderBytes bytes; fewer when it is shorter or cannot be read.
std::vector<unsigned char> headerOf(const std::string& path) {
    std::vector<unsigned char> header(kPngHeaderBytes);
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(header.data()), std::streamsize(header.size()));
    header.resize(size_t(in.gcount()));
    return header;
}

}  // namespace

ImageInfo readPngHeader(std::span<const unsigned char> bytes) {
    ImageInfo info;
    headerFault(bytes, info);
    return info;
}

ImageInfo readPngSize(const std::string& path) {
    return readPngHeader(headerOf(path));
}

std::string pictureFault(const std::string& path) {
    ImageInfo info;
    return headerFault(headerOf(path), info);
}

ImageInfo HeadlessPlatform::imageInfo(const std::string& path) {
    return readPngSize(path);
}

Size HeadlessPlatform::measureText(const std::string&, float fontSize, std::string_view text) {
    return {std::ceil(fontSize * 0.55f * float(text.size())), std::ceil(fontSize * 1.2f)};
}

void HeadlessPlatform::advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) Director::instance().mainLoop(kFrame);
}

void HeadlessPlatform::advance(double seconds) {
    advanceFrames(int(std::lround(seconds / kFrame)));
}

void HeadlessPlatform::touch(TouchPhase phase, float x, float y) {
    Director& d = Director::instance();
    const Vec2 view = d.convertToView({x, y});
    d.queueEvent(TouchEvent{phase, view.x, view.y});
}

void HeadlessPlatform::keyBack() {
    Director::instance().queueEvent(KeyEvent{KeyCode::Back});
}

void HeadlessAudio::playMusic(const std::string& path, bool loop) {
    (void)loop;
    musicPath_ = path;
    musicPlaying_ = true;
    musicPaused_ = false;
}

int HeadlessAudio::playEffect(const std::string& path, bool loop, float, float, float) {
    voices_.push_back({path, loop, false, false});
    finished_.push_back(false);
    return int(voices_.size()) - 1;
}

void HeadlessAudio::pauseVoice(int voice) {
    if (voice >= 0 && size_t(voice) < voices_.size()) voices_[size_t(voice)].paused = true;
}

void HeadlessAudio::resumeVoice(int voice) {
    if (voice >= 0 && size_t(voice) < voices_.size()) voices_[size_t(voice)].paused = false;
}

void HeadlessAudio::stopVoice(int voice) {
    if (voice >= 0 && size_t(voice) < voices_.size()) voices_[size_t(voice)].stopped = true;
}

bool HeadlessAudio::voiceFinished(int voice) const {
    return voice >= 0 && size_t(voice) < finished_.size() && finished_[size_t(voice)];
}

void HeadlessAudio::finishVoice(int voice) {
    if (voice >= 0 && size_t(voice) < finished_.size() && !voices_[size_t(voice)].loop)
        finished_[size_t(voice)] = true;
}

}  // namespace eng
