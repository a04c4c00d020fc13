/*
 * Hands out the platform last installed, or one shared headless platform while that is null.
 */
#include "engine/platform.h"

#include "headless_platform.h"

namespace eng {

namespace {
Platform* installed = nullptr;
}

Platform& platform() {
    static HeadlessPlatform headless;
    return installed ? *installed : headless;
}

void setPlatform(Platform* p) {
    installed = p;
}

}  // namespace eng
