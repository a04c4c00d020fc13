#pragma once
// How the ad service's string replies are read.

#include <string>
#include <string_view>

namespace ads {

// Only the exact three characters "YES" mean yes.
bool isYesReply(std::string_view reply);

// Reads a reply the way `std::istream >> int` does: leading white space, optional sign,
// digits up to the first other character; clamped to the int range; 0 when no number.
int bannerHeightFromReply(const std::string& reply);

}  // namespace ads
