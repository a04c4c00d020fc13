#pragma once
// One line on the platform's log: the system log on Android, standard error on desktop.

#include <functional>
#include <string_view>

namespace eng {

enum class LogPriority { Debug, Info, Warn, Error };

void log(LogPriority priority, std::string_view tag, std::string_view text);

// Observers see every line as well (the desktop program's event log, tests).
using LogObserver = std::function<void(LogPriority, std::string_view tag, std::string_view text)>;
void setLogObserver(LogObserver observer);

}  // namespace eng
