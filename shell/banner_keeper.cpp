/*
 * Queries the banner height once at set-up and then through a repeating action on the layer, whose
 * first run comes a second later.
 */
#include "shell/banner_keeper.h"

#include "engine/actions.h"
#include "shell/app_delegate.h"
#include "shell/banner_switch.h"

void startBannerKeeper(eng::Layer* layer) {
    AppDelegate::GetBannerHeight(layer);
    layer->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(1.0f),
        eng::CallFunc::create([layer] { AppDelegate::GetBannerHeight(layer); }))));
}

void startBannerScreen(eng::Layer* layer) {
    startBannerKeeper(layer);
    switchToTopBanner();
}
