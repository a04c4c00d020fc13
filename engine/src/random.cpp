#include "engine/random.h"

#include <cstdlib>
#include <random>

#if defined(__EMSCRIPTEN__)
#include <unistd.h>
#endif

namespace eng {

namespace {
std::mt19937& seeded() {
    static std::mt19937 generator;
    return generator;
}
bool useSeeded = false;

// The C library's own strong source; the web's C library has none, but the browser's.
std::uint32_t systemRandom() {
#if defined(__EMSCRIPTEN__)
    std::uint32_t value = 0;
    if (getentropy(&value, sizeof value) != 0) return std::uint32_t(std::random_device{}());
    return value;
#else
    return arc4random();
#endif
}

}  // namespace

std::uint32_t random() {
    return useSeeded ? std::uint32_t(seeded()()) : systemRandom();
}

void seedRandom(std::uint64_t seed) {
    seeded().seed(std::mt19937::result_type(seed ^ (seed >> 32)));
    useSeeded = true;
}

void unseedRandom() {
    useSeeded = false;
}

}  // namespace eng
