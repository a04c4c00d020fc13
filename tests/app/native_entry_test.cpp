// The native entry: one debug line and exactly one application object.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/native_entry.h"
#include "engine/application.h"
#include "engine/log.h"
#include "shell/app_delegate.h"

namespace {

struct LogLine {
    eng::LogPriority priority;
    std::string tag, text;
};

TEST(NativeEntry, EachRunLogsOnceAndLeavesOneApplicationObject) {
    std::vector<LogLine> lines;
    eng::setLogObserver([&](eng::LogPriority p, std::string_view tag, std::string_view text) {
        lines.push_back({p, std::string(tag), std::string(text)});
    });

    sparklenook_app_init(nullptr);
    eng::Application* first = eng::Application::getInstance();
    ASSERT_NE(dynamic_cast<AppDelegate*>(first), nullptr);

    // The new object is made before the old one goes, so it is a different one; the old one
    // is destroyed (a leak shows under the sanitizer build).
    sparklenook_app_init(nullptr);
    eng::Application* second = eng::Application::getInstance();
    ASSERT_NE(dynamic_cast<AppDelegate*>(second), nullptr);
    EXPECT_NE(second, first);

    eng::setLogObserver(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    for (const LogLine& line : lines) {
        EXPECT_EQ(line.priority, eng::LogPriority::Debug);
        EXPECT_EQ(line.tag, "main");
        EXPECT_EQ(line.text, "sparklenook_app_init");
    }
}

}  // namespace
