#pragma once
// The desktop stand-in for the host's ad service: answers the bridge like the service would,
// remembers which ads would be on screen so the program can mark where they sit, and tells
// an observer about every call.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/host_bridge.h"

namespace eng {

struct AdCall {
    std::string method;
    std::vector<int> args;

    bool operator==(const AdCall&) const = default;
};

struct IconAdRect {
    int left = 0;  // pixels, origin at the frame's top-left corner
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const IconAdRect&) const = default;
};

struct ShownAds {
    bool topBanner = false;
    bool bottomBanner = false;
    bool rectangleBanner = false;
    int rectanglePosition = 0;  // as last asked for, meaningful while the banner is shown
    bool iconAd = false;
    IconAdRect icon;  // meaningful while the icon ad is shown
};

class SimulatedAdHost final : public HostBridge {
  public:
    using CallObserver = std::function<void(const AdCall&)>;

    // Only the ad service's own methods, with their exact signatures, are found.
    HostReply callStatic(std::string_view className, std::string_view name,
                         std::string_view signature, std::span<const int> args) override;

    // What "bannerHeight" answers while the top banner is shown (it answers 0 otherwise).
    void setBannerHeight(int pixels) { bannerHeight_ = pixels; }
    void setCallObserver(CallObserver observer) { observer_ = std::move(observer); }
    const ShownAds& shown() const { return shown_; }

  private:
    void apply(std::string_view method, std::span<const int> args);
    std::string reply(std::string_view method) const;

    int bannerHeight_ = 0;
    ShownAds shown_;
    CallObserver observer_;
};

}  // namespace eng
