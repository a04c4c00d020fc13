/*
 * Decodes a tagged MP3 in steps into one buffer sized in advance. start reads the file, finds its
 * frames and allocates the buffer; step is then called until it returns false, each call appending
 * one piece; finish hands the buffer over as a mixer chunk, cut to the samples the tag means. A
 * failed piece ends the work for good, and finish then gives nullptr.
 */
#include "loop_loader.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/whole_file.h"

namespace eng::sdl {

namespace {

// Bytes of one sample frame in the mixer's format, and its rate; 0 when it is not open.
std::size_t mixerFrameBytes(long* rate) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    *rate = frequency;
    return std::size_t(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
}

}  // namespace

void cutToMeantSamples(Mix_Chunk& sound, const LameTag& tag) {
    long rate = 0;
    const std::size_t frameBytes = mixerFrameBytes(&rate);
    // The tag counts samples at the file's own rate, so after resampling its numbers would not
    // match the decoded ones.
    if (!frameBytes || rate != tag.rate) return;
    const auto span = meantSamples(tag, sound.alen / frameBytes);
    if (!span || span->first == 0) return;
    // The ranges may overlap, hence memmove. The sound moves to the front so that abuf stays the
    // pointer that was allocated and can still be freed.
    std::memmove(sound.abuf, sound.abuf + span->first * frameBytes, span->count * frameBytes);
    sound.alen = Uint32(span->count * frameBytes);
}

std::unique_ptr<LoopLoader> LoopLoader::start(const std::string& path) {
    std::unique_ptr<LoopLoader> loader(new LoopLoader());
    const auto bytes = readFileStart(path, kLargestFile);
    if (!bytes) return nullptr;
    loader->file_.assign(bytes->begin(), bytes->end());
    const auto tag = readLameTag(loader->file_.data(), loader->file_.size());
    long rate = 0;
    loader->frameBytes_ = mixerFrameBytes(&rate);
    if (!tag || !loader->frameBytes_ || tag->rate != rate) return nullptr;
    loader->tag_ = *tag;
    loader->frames_ = frameStarts(loader->file_.data(), loader->file_.size());
    // frames_ includes the tag's own frame, hence the + 1. A file cut short or with a wrong count
    // is refused here, as the buffer size and the final cut both rely on this number.
    if (loader->frames_.size() != tag->frames + 1) return nullptr;
    loader->pcmBytes_ = loader->frames_.size() * tag->samplesPerFrame * loader->frameBytes_;
    loader->pcm_.reset(static_cast<Uint8*>(SDL_malloc(loader->pcmBytes_)));
    if (!loader->pcm_) return nullptr;
    // The tag's frame, as a decoder that knows no tag plays it: silence.
    loader->filled_ = tag->samplesPerFrame * loader->frameBytes_;
    std::memset(loader->pcm_.get(), 0, loader->filled_);
    return loader;
}

bool LoopLoader::step() {
    if (failed_ || next_ >= frames_.size()) return false;
    const std::size_t end = std::min(frames_.size(), next_ + kPieceFrames);
    // Lead-in frames are taken as far as there are any, but never frame 0. The first piece has
    // next_ = 1 and starts at 1; the second has next_ = 33, starts at 25 and ends before 65, so 40
    // frames are decoded and the last 32 kept.
    const std::size_t from = std::max<std::size_t>(1, next_ - std::min(next_, kLeadFrames));
    const std::size_t stop = end < frames_.size() ? frames_[end] : file_.size();
    SDL_RWops* bytes = SDL_RWFromConstMem(file_.data() + frames_[from], int(stop - frames_[from]));
    // The 1 makes the mixer close the stream, whether or not it can decode it.
    Mix_Chunk* piece = bytes ? Mix_LoadWAV_RW(bytes, 1) : nullptr;
    const std::size_t wanted = (end - next_) * tag_.samplesPerFrame * frameBytes_;
    if (!piece || piece->alen < wanted || filled_ + wanted > pcmBytes_) {
        failed_ = true;
    } else {
        // The piece's last frames are right: the ones before them gave the decoder its state.
        std::memcpy(pcm_.get() + filled_, piece->abuf + (piece->alen - wanted), wanted);
        filled_ += wanted;
        next_ = end;
    }
    if (piece) Mix_FreeChunk(piece);
    return !failed_ && next_ < frames_.size();
}

Mix_Chunk* LoopLoader::finish() {
    // Also nullptr while pieces are still to be decoded.
    if (failed_ || next_ < frames_.size()) return nullptr;
    auto* sound = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!sound) return nullptr;
    *sound = {1, pcm_.release(), Uint32(filled_), MIX_MAX_VOLUME};
    // The chunk owns the samples from here on, and its first field, 1, tells Mix_FreeChunk to free
    // them; that is why they came from SDL_malloc. The loader has given its buffer away, so finish
    // is for one call.
    cutToMeantSamples(*sound, tag_);
    return sound;
}

}  // namespace eng::sdl
