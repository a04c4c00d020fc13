#pragma once
// A host bridge that records what it is asked and answers from a table.

#include <map>
#include <string>
#include <vector>

#include "engine/host_bridge.h"

struct RecordedCall {
    std::string className;
    std::string method;
    std::string signature;
    std::vector<int> args;

    bool operator==(const RecordedCall&) const = default;
};

class FakeHostBridge final : public eng::HostBridge {
  public:
    eng::HostReply callStatic(std::string_view className, std::string_view name,
                              std::string_view signature, std::span<const int> args) override {
        calls.push_back({std::string(className),
                         std::string(name),
                         std::string(signature),
                         {args.begin(), args.end()}});
        if (!present) return {};
        const auto reply = replies.find(std::string(name));
        return reply != replies.end() ? reply->second
                                      : eng::HostReply{.found = true, .isNull = false, .text = {}};
    }

    bool present = true;  // false: no class or method is ever found
    std::map<std::string, eng::HostReply> replies;
    std::vector<RecordedCall> calls;
};
