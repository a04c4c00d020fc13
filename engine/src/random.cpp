#include "engine/random.h"

#include <cstdlib>
#include <random>

namespace eng {

namespace {
std::mt19937& seeded() {
    static std::mt19937 generator;
    return generator;
}
bool useSeeded = false;
}  // namespace

std::uint32_t random() {
    return useSeeded ? std::uint32_t(seeded()()) : arc4random();
}

void seedRandom(std::uint64_t seed) {
    seeded().seed(std::mt19937::result_type(seed ^ (seed >> 32)));
    useSeeded = true;
}

void unseedRandom() {
    useSeeded = false;
}

}  // namespace eng
