#pragma once
// A host whose ad service answers every method and writes down what it was asked.

#include <functional>
#include <string>
#include <vector>

#include "engine/host_bridge.h"

class RecordingHostBridge final : public eng::HostBridge {
  public:
    struct Call {
        std::string method;
        std::vector<int> args;
    };

    eng::HostReply callStatic(std::string_view /*className*/, std::string_view name,
                              std::string_view /*signature*/, std::span<const int> args) override {
        calls.push_back({std::string(name), {args.begin(), args.end()}});
        if (onCall) onCall(calls.back());
        eng::HostReply reply{.found = true, .isNull = false, .text = {}};
        if (name == "bannerHeight") reply.text = bannerHeight;
        return reply;
    }

    // The reply of "bannerHeight": the top banner's height in pixels.
    std::string bannerHeight = "0";
    std::vector<Call> calls;
    std::function<void(const Call&)> onCall;
};
