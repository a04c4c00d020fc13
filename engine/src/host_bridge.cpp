#include "engine/host_bridge.h"

namespace eng {
namespace {

// Stands in while no host is attached: every lookup fails, so nothing is ever called.
class AbsentHost final : public HostBridge {
  public:
    HostReply callStatic(std::string_view, std::string_view, std::string_view,
                         std::span<const int>) override {
        return {};
    }
};

AbsentHost absentHost;
HostBridge* installed = &absentHost;

}  // namespace

HostBridge& hostBridge() {
    return *installed;
}

void setHostBridge(HostBridge* bridge) {
    installed = bridge ? bridge : &absentHost;
}

}  // namespace eng
