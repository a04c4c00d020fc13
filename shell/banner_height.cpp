// Apart from the rest of the application object, so that every screen and room can squeeze
// itself below the banner without the launch and its first screen.

#include <algorithm>

#include "ads/pelmora.h"
#include "engine/audio.h"
#include "shell/app_delegate.h"
#include "shell/app_globals.h"
#include "shell/background_music.h"

void AppDelegate::GetBannerHeight(eng::Layer* layer) {
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    if (!audio.isBackgroundMusicPlaying()) audio.playBackgroundMusic(kBackgroundMusic, true);

    // Only an unsqueezed layer is squeezed, so this happens once per screen.
    if (layer->getScaleY() != 1.0f) return;
    layer->setAnchorPoint({0.5f, 0.0f});
    const int height = Pelmora::getBannerHeight();
    // Before launch has read the frame there is nothing to divide by; a zero height changes
    // nothing anyway.
    if (height <= 0 || Device_Resosultion_Height <= 0) return;
    // The reply comes from outside: a banner as tall as the frame or taller would leave the
    // layer flat or upside down, so at least one row of pixels stays.
    const float banner = std::min(float(height), Device_Resosultion_Height - 1);
    if (banner <= 0) return;
    layer->setScaleY(layer->getScaleY() - banner / Device_Resosultion_Height);
}
