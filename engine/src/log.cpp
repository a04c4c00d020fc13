/*
 * Writes log lines to the Android log or to stderr, then passes the same message to an optional
 * observer.
 */
#include "engine/log.h"

#include <cstdio>
#include <string>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace eng {

namespace {
LogObserver& observer() {
    // Built on first use, so logging during static initialisation finds a constructed observer.
    static LogObserver o;
    return o;
}
}  // namespace

void log(LogPriority priority, std::string_view tag, std::string_view text) {
#ifdef __ANDROID__
    // Indexed by the priority's number, so the order must match LogPriority.
    static constexpr int kAndroid[] = {ANDROID_LOG_DEBUG, ANDROID_LOG_INFO, ANDROID_LOG_WARN,
                                       ANDROID_LOG_ERROR};
    // A string_view need not end in a null, hence the copied tag and the explicit text length.
    __android_log_print(kAndroid[int(priority)], std::string(tag).c_str(), "%.*s", int(text.size()),
                        text.data());
#else
    static constexpr char kLetter[] = {'D', 'I', 'W', 'E'};
    std::fprintf(stderr, "%c/%.*s: %.*s\n", kLetter[int(priority)], int(tag.size()), tag.data(),
                 int(text.size()), text.data());
#endif
    if (observer()) observer()(priority, tag, text);
}

void setLogObserver(LogObserver o) {
    observer() = std::move(o);
}

}  // namespace eng
