/*
 * Answers one bridge call, the ad service's more-apps page, by logging the address and handing it
 * to the opener; other calls get a default reply.
 */
#include "more_apps_link.h"

#include "ad_service.h"
#include "engine/log.h"

namespace eng {

HostReply MoreAppsLink::callStatic(std::string_view className, std::string_view name,
                                   std::string_view signature, std::span<const int> /*args*/) {
    if (className != kAdServiceClass || name != "moreApps" || signature != "()V") return {};
    // With no address the call still counts as found but does nothing.
    if (!url_.empty()) {
        log(LogPriority::Info, "more_apps", url_);
        if (open_) open_(url_);
    }
    return {.found = true, .isNull = false, .text = {}};
}

}  // namespace eng
