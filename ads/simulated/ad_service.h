#pragma once
// The class the host's ad service answers on, shared by the desktop's stand-ins for it.

#include <string_view>

namespace eng {

inline constexpr std::string_view kAdServiceClass = "com/sdk/pelmora/PelmoraStagekit";

}  // namespace eng
