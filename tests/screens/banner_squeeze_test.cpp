// Which screens squeeze themselves below a top banner that already has its height.

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "screens/exit_popup_ad_view.h"
#include "screens/level_screen.h"
#include "screens/loading_ad.h"
#include "screens/main_screen.h"
#include "shell/app_globals.h"

namespace {

using BannerSqueezeTest = GameTest;

TEST_F(BannerSqueezeTest, ScreensWithTheBannerKeeperAreSqueezedDuringSetUp) {
    const struct {
        const char* screen;
        eng::Layer* (*create)();
        bool squeezed;
    } table[] = {
        {"Main_Screen", []() -> eng::Layer* { return Main_Screen::create(); }, true},
        {"Level_Screen", []() -> eng::Layer* { return Level_Screen::create(); }, true},
        // These two show the rectangle banner instead and run no keeper.
        {"Loading_AD", []() -> eng::Layer* { return Loading_AD::create(); }, false},
        {"Exit_PopUp_Ad_View", []() -> eng::Layer* { return Exit_PopUp_Ad_View::create(); }, false},
    };
    Device_Resosultion_Height = 1080;
    host.bannerHeight = "90";
    for (const auto& row : table) {
        SCOPED_TRACE(row.screen);
        eng::Layer* layer = row.create();  // no frame has run yet
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getScaleY(), row.squeezed ? 1.0f - 90.0f / 1080.0f : 1.0f);
        EXPECT_EQ(layer->getScaleX(), 1.0f);
    }
}

}  // namespace
