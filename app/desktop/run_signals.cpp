#include "app/desktop/run_signals.h"

#include <unistd.h>

#include <iterator>

#include "engine/whole_file.h"

namespace desktop {

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kWriteSignals[] = {SIGPIPE, SIGXFSZ};
static_assert(std::size(kStopSignals) <= SignalActions::kMost &&
              std::size(kWriteSignals) <= SignalActions::kMost);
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

// The stop signals, with the one caught by an earlier run forgotten before their handler
// goes in.
std::span<const int> stopSignalsAfresh() {
    caughtSignal = 0;
    return kStopSignals;
}

}  // namespace

SignalActions::SignalActions(std::span<const int> signals, void (*handler)(int), int flags)
    : signals_(signals) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < signals_.size(); ++i) sigaction(signals_[i], &action, &before_[i]);
}

SignalActions::~SignalActions() {
    for (size_t i = 0; i < signals_.size(); ++i) sigaction(signals_[i], &before_[i], nullptr);
}

FailedWritesReported::FailedWritesReported() : ignored_(kWriteSignals, SIG_IGN, 0) {}

// A write or read under way goes on (SA_RESTART): the run stops where its frame ends, not in
// the middle of it.
StopSignals::StopSignals() : handled_(stopSignalsAfresh(), onStopSignal, SA_RESTART) {}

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
