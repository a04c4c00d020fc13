/*
 * Derives both ratios from the director's window size: 2048 by 768 gives 2 and 1.
 */
#include "shell/screen_layout.h"

#include "engine/director.h"

ScreenLayout ScreenLayout::read() {
    ScreenLayout layout;
    layout.winSize = eng::Director::instance().getWinSize();
    layout.ratioX = layout.winSize.width * (1.0f / 1024);
    layout.ratioY = layout.winSize.height / 768;
    return layout;
}
