/*
 * Puts a modal settings panel over another screen and acts on taps by testing them against the
 * sprites' bounding boxes. init() takes the hold on the screen behind and close() gives it back,
 * so the two must stay paired. The sound button changes the audio engine first, then saves and
 * shows the state read back from it. Once `closed` is set, both input handlers do nothing more.
 */
#include "screens/grown_ups_panel.h"

#include "engine/audio.h"
#include "engine/settings.h"
#include "rooms/kit/finished_rooms.h"
#include "shell/node_helpers.h"
#include "shell/screen_factory.h"
#include "shell/screen_listeners.h"
#include "shell/touch_point.h"

namespace {

constexpr int kPanelZ = 300;  // as the gate: above everything the title shows
constexpr const char* kFont = "fonts/Marker Felt.ttf";
constexpr const char* kTapSound = "button_touch.mp3";
constexpr eng::Vec2 kPanel{512, 384};
constexpr eng::Vec2 kSound{512, 436};
constexpr eng::Vec2 kStartAgain{512, 322};
constexpr eng::Vec2 kWhatStartAgainDoes{512, 236};
constexpr eng::Vec2 kClose{796, 570};
constexpr eng::Vec2 kWordsInButton{200, 50};  // in the button's own units
const eng::Color3B kInk{0x3d, 0x2c, 0x4d};
const eng::Color3B kWhite{0xff, 0xff, 0xff};

}  // namespace

Grown_Ups_Panel* Grown_Ups_Panel::open(eng::Node* screen) {
    Grown_Ups_Panel* panel = create();
    if (panel) screen->addChild(panel, kPanelZ, "grownUpsPanel");
    return panel;
}

Grown_Ups_Panel* Grown_Ups_Panel::create() {
    return createScreen<Grown_Ups_Panel>();
}

Grown_Ups_Panel::~Grown_Ups_Panel() = default;

bool Grown_Ups_Panel::init() {
    if (!Layer::init()) return false;
    layout = ScreenLayout::read();
    hold.hold();
    const float s = layout.scale();
    addSprite(this, "Exit_Black_Screen.png", layout.centre(), s, "backdrop");
    addSprite(this, "grown_ups_panel.png", layout.at(kPanel), s, "panel");
    // addButton() creates the label empty and hands it back through its last argument. showSound()
    // fills in this one at the end of init(), so the wording for on and off is kept in one place.
    soundButton = addButton(kSound, "soundButton", soundWords);
    startAgainButton = addButton(kStartAgain, "startAgainButton", startAgainWords);
    startAgainWords->setString("Start again");
    eng::Label* what =
        eng::Label::createWithTTF("Start again takes the stars off the finished rooms", kFont, 24);
    what->setPosition(layout.at(kWhatStartAgainDoes));
    what->setScale(s);
    what->setColor(kInk);
    addChild(what, 0, "startAgainMeaning");
    closeButton = addSprite(this, "gate_close.png", layout.at(kClose), s, "closeButton");
    showSound();

    listenAsModal(this);
    return true;
}

// `words` is an output: it receives the new label. The label is a child of the button, so it moves
// and scales with it and needs no layout scale of its own.
eng::Sprite* Grown_Ups_Panel::addButton(eng::Vec2 at, const char* name, eng::Label*& words) {
    eng::Sprite* button =
        addSprite(this, "grown_ups_button.png", layout.at(at), layout.scale(), name);
    words = eng::Label::createWithTTF("", kFont, 40);
    words->setPosition(kWordsInButton);
    words->setColor(kWhite);
    button->addChild(words, 0, "words");
    return button;
}

void Grown_Ups_Panel::showSound() {
    soundWords->setString(eng::AudioEngine::instance().isMuted() ? "Sound: off" : "Sound: on");
}

bool Grown_Ups_Panel::onTouchBegan(const eng::Touch& touch) {
    // A touch that still arrives after close() is swallowed without acting, so the hold is not
    // released twice.
    if (closed) return true;
    const eng::Vec2 point = touchPoint(this, touch);
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    if (closeButton->getBoundingBox().containsPoint(point)) {
        close();
    } else if (soundButton->getBoundingBox().containsPoint(point)) {
        // The order matters: the tap sound comes after the switch, so it follows the new setting
        // and is heard when sound has just been turned on.
        audio.setMuted(!audio.isMuted());
        eng::Settings::instance().setFlag(eng::kMutedSetting, audio.isMuted());
        audio.playEffect(kTapSound);
        showSound();
    } else if (startAgainButton->getBoundingBox().containsPoint(point)) {
        forgetFinishedRooms();
        audio.playEffect(kTapSound);
        startAgainWords->setString("Started again!");
    }
    return true;  // nothing reaches the title behind
}

void Grown_Ups_Panel::onKeyReleased(eng::KeyCode /*key*/) {
    // Any key closes the panel; the test keeps a second key from repeating close().
    if (!closed) close();
}

void Grown_Ups_Panel::close() {
    closed = true;
    hold.release();
    // The touch or key in progress keeps the panel alive until its handler is done.
    removeFromParent();
}
