/*
 * Builds a one-screen game whose doings can be followed from outside: counted taps, sounds, a log
 * line and ad calls through the host bridge. The entry makes the application object; when
 * launching finishes, the view, the music and the scene are set up in that order, and from then on
 * touches and back keys drive the screen. Going to the background and returning stop and restart
 * the director's animation.
 */
#include "tiny_app.h"

#include <memory>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/host_bridge.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace {

int launches = 0;

// The signature is in JNI form and must agree with args: "()V" takes nothing, "(I)V" takes one
// int.
void callAdService(std::string_view method, std::string_view signature,
                   std::span<const int> args = {}) {
    eng::hostBridge().callStatic("com/sdk/pelmora/PelmoraStagekit", method, signature, args);
}

}  // namespace

bool Tiny_Screen::init() {
    if (!eng::Layer::init()) return false;
    setScreenName("Tiny_Screen");
    exposeField("taps", taps);
    eng::Sprite* dot = eng::Sprite::create("dot.png");
    dot->setPosition(200, 200);
    addChild(dot, 0, "dot");
    eng::Label* title = eng::Label::createWithTTF("tiny", kTinyFont, 30);
    title->setPosition(512, 700);
    addChild(title, 0, "title");

    eng::TouchListener touch;
    touch.began = [this](const eng::Touch& t) {
        ++taps;
        eng::AudioEngine::instance().playEffect("pop.wav");
        if (t.getLocation().x > 1000 && t.getLocation().y < 20)
            addChild(eng::Sprite::create("nothing.png"));
        // Corners are tested in design units, 1024 by 768 with y upwards. This one is the lower
        // left, say (10, 10), and adds a particle effect.
        if (t.getLocation().x < 20 && t.getLocation().y < 20)
            addChild(eng::ParticleSystem::create("sparkle.plist"));
        if (t.getLocation().x > 1000 && t.getLocation().y > 740) callAdService("moreApps", "()V");
        return true;
    };
    addTouchListener(std::move(touch));
    addKeyListener({[this](eng::KeyCode) {
        eng::Director& d = eng::Director::instance();
        // The count is not reset, so each key after the first takes the ending branch.
        if (++backs == 1) {
            d.pause();
            eng::AudioEngine::instance().pauseAllEffects();
        } else {
            d.end();
        }
    }});
    return true;
}

bool TinyApp::applicationDidFinishLaunching() {
    eng::Director& d = eng::Director::instance();
    // A view that the host has already set is kept; the design size is applied to it either way.
    if (!d.getOpenGLView()) d.setOpenGLView(eng::GLView::create("tiny"));
    d.getOpenGLView()->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);
    eng::AudioEngine::instance().playBackgroundMusic("music.wav", true);
    eng::AudioEngine::instance().setBackgroundMusicVolume(0.5f);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::makeNode<Tiny_Screen>());
    d.runWithScene(scene);
    callAdService("bannerAdTop", "()V");
    const int position = 4;
    callAdService("showRectangleBanner", "(I)V", {&position, 1});
    return true;
}

void TinyApp::applicationDidEnterBackground() {
    eng::Director::instance().stopAnimation();
}

void TinyApp::applicationWillEnterForeground() {
    eng::Director::instance().startAnimation();
}

void tinyAppEntry(void*) {
    // Static, so the application outlives this call. On a further launch the new object is built
    // before the old one is destroyed.
    static std::unique_ptr<TinyApp> app;
    ++launches;
    eng::log(eng::LogPriority::Debug, "tiny", "tinyAppEntry");
    app = std::make_unique<TinyApp>();
}

int tinyAppLaunches() {
    return launches;
}
