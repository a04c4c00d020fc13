#pragma once
// A player's run on the desktop or in a browser, where there is no ad service: nothing answers
// the bridge but the more-apps page, which opens one web address (or nothing, when none is
// given). The banner height is therefore 0 and no ad is ever drawn.

#include <functional>
#include <string>

#include "engine/host_bridge.h"

namespace eng {

class MoreAppsLink final : public HostBridge {
  public:
    using Opener = std::function<void(const std::string& url)>;

    // `url` may be empty; `open` is what opening it means in this run (may be empty).
    MoreAppsLink(std::string url, Opener open) : url_(std::move(url)), open_(std::move(open)) {}

    HostReply callStatic(std::string_view className, std::string_view name,
                         std::string_view signature, std::span<const int> args) override;

  private:
    std::string url_;
    Opener open_;
};

}  // namespace eng
