/*
 * Plays the ad service for the bridge. A call must match the service's class and one entry of the
 * method table; it then updates the record of shown ads, is reported to the observer and gets its
 * text reply, in that order. The overlay can read the same record through shown().
 */
#include "simulated_ad_host.h"

#include <algorithm>
#include <array>

#include "ad_service.h"

namespace eng {
namespace {

struct AdMethod {
    std::string_view name;
    std::string_view signature;
};

// The static methods the ad service offers.
constexpr std::array<AdMethod, 13> kAdMethods{{
    {"isIconLoaded", "()Ljava/lang/String;"},
    {"ShowAlertAD", "()V"},
    {"isAlertLoaded", "()Ljava/lang/String;"},
    {"moreApps", "()V"},
    {"RewardVideoAD", "()V"},
    {"bannerAdTop", "()V"},
    {"bannerHeight", "()Ljava/lang/String;"},
    {"bannerAdBottom", "()V"},
    {"hideBanner", "()V"},
    {"interstitialAd", "()V"},
    {"showRectangleBanner", "(I)V"},
    {"rectangleBannerHide", "()V"},
    {"showIconAd", "(IIII)V"},
}};

// Name and signature must both match, since apply indexes the arguments by name alone. The caller
// must still pass as many integers as the signature declares; nothing here counts them.
bool offered(std::string_view name, std::string_view signature) {
    return std::any_of(kAdMethods.begin(), kAdMethods.end(), [&](const AdMethod& m) {
        return m.name == name && m.signature == signature;
    });
}

}  // namespace

HostReply SimulatedAdHost::callStatic(std::string_view className, std::string_view name,
                                      std::string_view signature, std::span<const int> args) {
    if (className != kAdServiceClass || !offered(name, signature)) return {};
    apply(name, args);
    // The observer runs after the state has changed and before the reply is made, so a banner
    // height it sets shows up in this very answer.
    if (observer_) observer_(AdCall{std::string(name), {args.begin(), args.end()}});
    return {.found = true, .isNull = false, .text = reply(name)};
}

// Methods without a branch here, such as "interstitialAd", leave the record unchanged but are
// still observed and answered.
void SimulatedAdHost::apply(std::string_view method, std::span<const int> args) {
    if (method == "bannerAdTop") {
        shown_.topBanner = true;
    } else if (method == "bannerAdBottom") {
        shown_.bottomBanner = true;
    } else if (method == "hideBanner") {
        // One hide call covers both banners; there is no way to hide just one.
        shown_.topBanner = false;
        shown_.bottomBanner = false;
    } else if (method == "showRectangleBanner") {
        shown_.rectangleBanner = true;
        shown_.rectanglePosition = args[0];
    } else if (method == "rectangleBannerHide") {
        shown_.rectangleBanner = false;
    } else if (method == "showIconAd") {
        // An empty rectangle hides the icon ad.
        shown_.iconAd = args[2] > 0 && args[3] > 0;
        shown_.icon = {args[0], args[1], args[2], args[3]};
    }
}

std::string SimulatedAdHost::reply(std::string_view method) const {
    // Only the top banner counts: with a height of 90 the answer is "90" while it is shown, and
    // "0" when only the bottom banner is.
    if (method == "bannerHeight") return std::to_string(shown_.topBanner ? bannerHeight_ : 0);
    // No icon or overlay ad is ever loaded on the desktop.
    if (method == "isIconLoaded" || method == "isAlertLoaded") return "NO";
    return {};
}

}  // namespace eng
