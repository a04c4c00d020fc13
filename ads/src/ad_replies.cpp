#include "ads/ad_replies.h"

#include <locale>
#include <sstream>

namespace ads {

bool isYesReply(std::string_view reply) {
    return reply == "YES";
}

int bannerHeightFromReply(const std::string& reply) {
    std::istringstream stream(reply);
    // A global locale with digit grouping must not change how the number reads.
    stream.imbue(std::locale::classic());
    // On overflow the extraction itself stores the nearest limit, on no number 0.
    int height = 0;
    stream >> height;
    return height;
}

}  // namespace ads
