/*
 * Brings the game up and pauses it in the background. Launch runs in a fixed order: view, device
 * size, design canvas, sound, first screen, then the top banner. Later code works in design units,
 * while the two size globals keep the device's pixels.
 */
#include "shell/app_delegate.h"

#include "ads/pelmora.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/glview.h"
#include "engine/settings.h"
#include "screens/main_screen.h"
#include "screens/screen_navigation.h"
#include "shell/app_globals.h"
#include "shell/background_music.h"

AppDelegate::~AppDelegate() = default;

void AppDelegate::initGLContextAttrs() {
    eng::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::instance();
    // A view that is already set is kept; one is created only when there is none.
    if (!director.getOpenGLView()) director.setOpenGLView(eng::GLView::create("sparklenook"));
    director.setDisplayStats(false);
    director.setAnimationInterval(eng::kFrameSeconds);

    // Read before the canvas is fixed, so these are the device's pixels.
    ResolutionSize = director.getWinSize();
    Device_Resosultion_Height = ResolutionSize.height;
    // Exact fit stretches each axis by itself, so proportions may change: a 2048 x 1152 frame
    // scales x by 2 and y by 1.5.
    director.getOpenGLView()->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);

    eng::AudioEngine& audio = eng::AudioEngine::instance();
    // The player's sound switch as they left it.
    if (eng::Settings::instance().flag(eng::kMutedSetting)) audio.setMuted(true);
    // The mute is applied before playback is requested, so the saved choice is in place from the
    // first note.
    audio.playBackgroundMusic(kBackgroundMusic, true);
    audio.setBackgroundMusicVolume(0.5f);

    connectRoomsToScreens();
    director.runWithScene(Main_Screen::createScene());
    Pelmora::showBannerAdsTop();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::instance().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::instance().startAnimation();
}
