#pragma once
// The game's random source: arc4random unless seeded (tests and scripted runs).

#include <cstdint>

namespace eng {

std::uint32_t random();
void seedRandom(std::uint64_t seed);
// Back to arc4random.
void unseedRandom();

}  // namespace eng
