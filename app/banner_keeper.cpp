/*
 * Polls the banner height from an action on the layer, since a height may be reported only later.
 */
#include "app/banner_keeper.h"

#include "app/app_delegate.h"
#include "app/banner_switch.h"
#include "engine/actions.h"

void startBannerKeeper(eng::Layer* layer) {
    // Called directly as well, because the sequence waits a second before its first check.
    AppDelegate::GetBannerHeight(layer);
    layer->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(1.0f),
        eng::CallFunc::create([layer] { AppDelegate::GetBannerHeight(layer); }))));
}

void startBannerScreen(eng::Layer* layer) {
    startBannerKeeper(layer);
    switchToTopBanner();
}
