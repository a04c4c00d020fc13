#pragma once
// How a run meets signals. A closed pipe or a file grown to its size limit is a failed write
// like any other, so SIGPIPE and SIGXFSZ are ignored for as long as a FailedWritesReported
// lives. While a StopSignals lives, SIGTERM,
// SIGINT and SIGHUP ask the run to stop at the end of its frame, with its log closed; a
// second one ends the process at once (removing a file half written), as a stuck run must
// still be stoppable. Both put back what was there before when they go.

#include <csignal>
#include <string_view>

namespace desktop {

class FailedWritesReported {
  public:
    FailedWritesReported();
    ~FailedWritesReported();
    FailedWritesReported(const FailedWritesReported&) = delete;
    FailedWritesReported& operator=(const FailedWritesReported&) = delete;

  private:
    struct sigaction before_[2] = {};
};

class StopSignals {
  public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked the run to stop; 0 while none has.
    static int caught();
};

// "SIGTERM", "SIGINT", "SIGHUP"; "" for 0.
std::string_view signalName(int signal);

}  // namespace desktop
