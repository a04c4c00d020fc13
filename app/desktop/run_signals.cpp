#include "app/desktop/run_signals.h"

#include <unistd.h>

#include <iterator>

#include "engine/whole_file.h"

namespace desktop {

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kWriteSignals[] = {SIGPIPE, SIGXFSZ};
static_assert(std::size(kWriteSignals) == 2);  // FailedWritesReported keeps what each had
struct sigaction before[std::size(kStopSignals)];
volatile std::sig_atomic_t caughtSignal = 0;

void onStopSignal(int signal) {
    if (caughtSignal == 0) {
        caughtSignal = signal;
        return;
    }
    // Only what is safe in a handler from here on.
    eng::discardUnfinishedFile();
    static constexpr char kMessage[] = "sparklenook: stopped at once by a second signal\n";
    const ssize_t ignored = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    (void)ignored;
    ::_exit(128 + signal);
}

}  // namespace

FailedWritesReported::FailedWritesReported() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (size_t i = 0; i < std::size(kWriteSignals); ++i)
        sigaction(kWriteSignals[i], &ignore, &before_[i]);
}

FailedWritesReported::~FailedWritesReported() {
    for (size_t i = 0; i < std::size(kWriteSignals); ++i)
        sigaction(kWriteSignals[i], &before_[i], nullptr);
}

StopSignals::StopSignals() {
    caughtSignal = 0;
    struct sigaction stop {};
    stop.sa_handler = onStopSignal;
    // A write or read under way goes on: the run stops where its frame ends, not in the middle.
    stop.sa_flags = SA_RESTART;
    sigemptyset(&stop.sa_mask);
    for (size_t i = 0; i < std::size(kStopSignals); ++i)
        sigaction(kStopSignals[i], &stop, &before[i]);
}

StopSignals::~StopSignals() {
    for (size_t i = 0; i < std::size(kStopSignals); ++i)
        sigaction(kStopSignals[i], &before[i], nullptr);
}

int StopSignals::caught() {
    return caughtSignal;
}

std::string_view signalName(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "";
    }
}

}  // namespace desktop
