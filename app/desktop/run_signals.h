#pragma once
// How a run meets signals. A closed pipe or a file grown to its size limit is a failed write
// like any other, so SIGPIPE and SIGXFSZ are ignored for as long as a FailedWritesReported
// lives. While a StopSignals lives, SIGTERM, SIGINT and SIGHUP ask the run to stop at the end
// of its frame, with its log closed; a second one ends the process at once (removing a file
// half written), as a stuck run must still be stoppable. Both put back what was there before
// when they go.

#include <csignal>
#include <cstddef>
#include <span>
#include <string_view>

namespace desktop {

// Handles each of a few signals one way for as long as it lives, then puts back what each had.
class SignalActions {
  public:
    static constexpr std::size_t kMost = 3;
    SignalActions(std::span<const int> signals, void (*handler)(int), int flags);
    ~SignalActions();
    SignalActions(const SignalActions&) = delete;
    SignalActions& operator=(const SignalActions&) = delete;

  private:
    std::span<const int> signals_;
    struct sigaction before_[kMost] = {};
};

class FailedWritesReported {
  public:
    FailedWritesReported();

  private:
    SignalActions ignored_;
};

class StopSignals {
  public:
    StopSignals();

    // The signal that asked the run to stop; 0 while none has.
    static int caught();

  private:
    SignalActions handled_;
};

// "SIGTERM", "SIGINT", "SIGHUP"; "" for 0.
std::string_view signalName(int signal);

}  // namespace desktop
