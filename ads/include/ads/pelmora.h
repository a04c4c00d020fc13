#pragma once
// The game's door to the host's ad service: every operation is one static call into
// "com/sdk/pelmora/PelmoraStagekit" through the host bridge. Nothing waits, retries or caches.

#include <atomic>
#include <cstdint>

// Rewarded-video events from the ad service; they arrive on the service's own thread.
class PelmoraRewardListener {
  public:
    virtual void onRewardADLoaded() = 0;
    virtual void onRewardAdFailedToLoad() = 0;
    virtual void onUserEarnedReward() = 0;

  protected:
    // The bridge never owns a listener, so it can never delete one through this interface.
    ~PelmoraRewardListener() = default;
};

// Not owned; read by the reward callbacks on whatever thread the ad service uses, hence
// atomic (a plain load and store, no lock).
extern std::atomic<PelmoraRewardListener*> pelmoraRewardListener;

class Pelmora {
  public:
    // The values belong to the ad service and pass through as plain integers; the game
    // always asks for position 4.
    enum rectangleBannerPostion : std::int32_t {};

    Pelmora() = delete;

    static bool isIconADLoaded();
    static void ShowOverlayAD();
    static bool isOverlayADLoaded();
    static void showMoreApps();
    static void showRewardAds();
    static void showBannerAdsTop();
    // Height of the top banner in pixels; 0 while there is none or the reply is no number.
    static int getBannerHeight();
    static void showBannerAdsBottom();
    static void hideBannerAds();
    static void showInterstitialAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    // Centre x, centre y, width and height in design units.
    static void showIconAd(float x, float y, float width, float height);
    static void hideIconAd();

    // Replaces any previous listener without deleting it.
    static void setPelmoraRewardListener(PelmoraRewardListener* listener);
    static void removePelmoraRewardListener();
};
