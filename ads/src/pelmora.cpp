/*
 * Turns each game request into one static call, named by method and JNI signature, through the
 * host bridge. Three helpers carry the calls: one for void methods, one that hands the reply text
 * to the parsers, and one that first converts a design-canvas rectangle to frame pixels. The
 * bridge is looked up anew for each call, so one installed later is picked up.
 */
#include "ads/pelmora.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "ads/ad_replies.h"
#include "ads/icon_ad_rect.h"
#include "engine/director.h"
#include "engine/host_bridge.h"

namespace {

constexpr std::string_view kStagekit = "com/sdk/pelmora/PelmoraStagekit";
constexpr std::string_view kNoArgsVoid = "()V";
constexpr std::string_view kNoArgsString = "()Ljava/lang/String;";

void callVoid(std::string_view method, std::string_view signature = kNoArgsVoid,
              std::span<const int> args = {}) {
    eng::hostBridge().callStatic(kStagekit, method, signature, args);
}

// A method that cannot be found answers like an empty reply.
std::string callString(std::string_view method) {
    return eng::hostBridge().callStatic(kStagekit, method, kNoArgsString, {}).text;
}

// Design y grows upward and pixel y downward. A 100 x 100 icon centred at (512, 384) in a 2048 x
// 1536 frame is sent as left 924, top 668, width 200, height 200.
void sendIconRect(float x, float y, float width, float height) {
    const ads::PixelRect rect =
        ads::iconAdPixelRect(x, y, width, height, eng::Director::instance().frameSize());
    const std::array<int, 4> args{rect.left, rect.top, rect.width, rect.height};
    callVoid("showIconAd", "(IIII)V", args);
}

}  // namespace

bool Pelmora::isIconADLoaded() {
    return ads::isYesReply(callString("isIconLoaded"));
}

void Pelmora::ShowOverlayAD() {
    callVoid("ShowAlertAD");
}

bool Pelmora::isOverlayADLoaded() {
    return ads::isYesReply(callString("isAlertLoaded"));
}

void Pelmora::showMoreApps() {
    callVoid("moreApps");
}

void Pelmora::showRewardAds() {
    callVoid("RewardVideoAD");
}

void Pelmora::showBannerAdsTop() {
    callVoid("bannerAdTop");
}

int Pelmora::getBannerHeight() {
    return ads::bannerHeightFromReply(callString("bannerHeight"));
}

void Pelmora::showBannerAdsBottom() {
    callVoid("bannerAdBottom");
}

void Pelmora::hideBannerAds() {
    callVoid("hideBanner");
}

void Pelmora::showInterstitialAds() {
    callVoid("interstitialAd");
}

void Pelmora::showRectangleBanner(rectangleBannerPostion position) {
    // The enum has a fixed underlying type, so any 32-bit position is valid and passes unchanged.
    const std::array<int, 1> args{static_cast<int>(position)};
    callVoid("showRectangleBanner", "(I)V", args);
}

void Pelmora::hideRectangleBanner() {
    callVoid("rectangleBannerHide");
}

void Pelmora::showIconAd(float x, float y, float width, float height) {
    sendIconRect(x, y, width, height);
}

// The ad service takes an empty rectangle as "hide".
void Pelmora::hideIconAd() {
    // Zero width and height stay zero at any scale; a 2048 x 1536 frame sends 0, 1536, 0, 0.
    sendIconRect(0, 0, 0, 0);
}
