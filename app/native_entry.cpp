/*
 * Keeps the application object in a function-local static, created on first use; a new object is
 * fully built before the old one is destroyed.
 */
#include "app/native_entry.h"

#include <memory>

#include "engine/log.h"
#include "shell/app_delegate.h"

namespace {
std::unique_ptr<AppDelegate>& applicationOwner() {
    static std::unique_ptr<AppDelegate> owner;
    return owner;
}
}  // namespace

void sparklenook_app_init(void* /*env*/) {
    eng::log(eng::LogPriority::Debug, "main", "sparklenook_app_init");
    applicationOwner() = std::make_unique<AppDelegate>();
}
