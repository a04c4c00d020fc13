#include "ads/ad_replies.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace ads {

bool isYesReply(std::string_view reply) {
    return reply == "YES";
}

int bannerHeightFromReply(const std::string& reply) {
    // Read as the C library reads it, which no C++ locale (digit grouping) changes; beyond an
    // int the nearest limit, no number at all 0.
    char* end = nullptr;
    const long long height = std::strtoll(reply.c_str(), &end, 10);
    if (end == reply.c_str()) return 0;
    return int(std::clamp<long long>(height, INT_MIN, INT_MAX));
}

}  // namespace ads
