/*
 * Both switches hide first and show second, passing each request straight to Pelmora.
 */
#include "shell/banner_switch.h"

#include "ads/pelmora.h"

void switchToTopBanner() {
    Pelmora::hideRectangleBanner();
    Pelmora::showBannerAdsTop();
}

void switchToRectangleBanner() {
    Pelmora::hideBannerAds();
    Pelmora::showRectangleBanner(Pelmora::rectangleBannerPostion(4));
}
