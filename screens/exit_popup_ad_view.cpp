/*
 * Asks whether to leave the room while the game stands paused beneath it. init() raises
 * open_check, switches the banner to its rectangle form and wires the buttons. Yes and No each
 * lower the flag, resume the loop and the music and bring back the top banner; they differ in what
 * happens to the sound effects and in what follows, a new level screen or the same room. More
 * leaves the flag and the pauses as they are.
 */
#include "screens/exit_popup_ad_view.h"

#include "engine/audio.h"
#include "engine/director.h"
#include "screens/level_screen.h"
#include "shell/app_globals.h"
#include "shell/banner_switch.h"
#include "shell/more_apps.h"
#include "shell/screen_factory.h"
#include "shell/screen_listeners.h"
#include "shell/touch_point.h"

Exit_PopUp_Ad_View* Exit_PopUp_Ad_View::create() {
    return createScreen<Exit_PopUp_Ad_View>();
}

eng::Scene* Exit_PopUp_Ad_View::createScene() {
    return createScreenScene<Exit_PopUp_Ad_View>();
}

Exit_PopUp_Ad_View::~Exit_PopUp_Ad_View() = default;

bool Exit_PopUp_Ad_View::init() {
    if (!Layer::init()) return false;
    layout = ScreenLayout::read();
    open_check = 1;
    switchToRectangleBanner();

    backdrop = addButton("Exit_Black_Screen.png", 512, 384, "backdrop");
    textPanel = addButton("Exit_Text_panel.png", 512, 100, "textPanel");
    yesButton = addButton("Exit_Yes_Button.png", 900, 600, "yesButton");
    noButton = addButton("Exit_No_Button.png", 900, 450, "noButton");
    moreButton = addButton("Exit_More_Button.png", 900, 300, "moreButton");

    using Type = eng::Button::TouchEventType;
    // addButton() may have returned null, so each listener is attached only to a button that
    // exists. The text panel gets none because it is only looked at.
    if (backdrop)
        backdrop->addTouchEventListener([this](eng::Button* b, Type t) { touchEvent(b, t); });
    if (yesButton)
        yesButton->addTouchEventListener([this](eng::Button* b, Type t) { Yes_touchEvent(b, t); });
    if (noButton)
        noButton->addTouchEventListener([this](eng::Button* b, Type t) { No_touchEvent(b, t); });
    if (moreButton)
        moreButton->addTouchEventListener(
            [this](eng::Button* b, Type t) { More_touchEvent(b, t); });

    listenForTouches(this);
    return true;
}

// `x` and `y` are layout units, which layout.at() turns into a position. When the button cannot be
// created nothing is added to the layer and the caller gets null.
eng::Button* Exit_PopUp_Ad_View::addButton(const char* image, float x, float y, const char* name) {
    eng::Button* button = eng::Button::create(image, image);
    if (!button) return nullptr;
    button->setPosition(layout.at(x, y));
    addChild(button, 0, name);
    return button;
}

void Exit_PopUp_Ad_View::Yes_touchEvent(eng::Button* /*sender*/, eng::Button::TouchEventType type) {
    // The other events of the same press are dropped, so one press gives one answer.
    if (type != eng::Button::TouchEventType::BEGAN) return;
    open_check = 0;
    // Stopped rather than resumed: a tool sound paused with the room must not come back.
    eng::AudioEngine::instance().stopAllEffects();
    // The room paused the loop, so it is set going again before the level screen takes over.
    eng::Director::instance().resume();
    switchToTopBanner();
    eng::AudioEngine::instance().resumeBackgroundMusic();
    eng::Director::instance().replaceScene(Level_Screen::createScene());
}

void Exit_PopUp_Ad_View::No_touchEvent(eng::Button* /*sender*/, eng::Button::TouchEventType type) {
    if (type != eng::Button::TouchEventType::BEGAN) return;
    open_check = 0;
    // Unlike Yes, the effects are resumed here, because the room goes on and a tool sound paused
    // with it must continue.
    eng::AudioEngine::instance().resumeAllEffects();
    eng::AudioEngine::instance().resumeBackgroundMusic();
    eng::Director::instance().resume();
    switchToTopBanner();
    // Answered, it goes: left behind, every No would leave one more layer in the room. The
    // touch in progress keeps it alive until its handlers are done.
    removeFromParent();
}

void Exit_PopUp_Ad_View::More_touchEvent(eng::Button* /*sender*/,
                                         eng::Button::TouchEventType type) {
    if (type == eng::Button::TouchEventType::BEGAN) openMoreApps(this);
}

void Exit_PopUp_Ad_View::touchEvent(eng::Button* /*sender*/, eng::Button::TouchEventType /*type*/) {
    // The backdrop only keeps touches from reaching the room below.
}

bool Exit_PopUp_Ad_View::onTouchBegan(const eng::Touch& touch) {
    touchPosition = touchPoint(this, touch);
    return true;
}

void Exit_PopUp_Ad_View::onTouchMoved(const eng::Touch& touch) {
    touchPosition = touchPoint(this, touch);
}

void Exit_PopUp_Ad_View::onTouchEnded(const eng::Touch& touch) {
    touchPosition = touchPoint(this, touch);
}
