/*
 * Places the title's sprites outside their final spots and brings them in with delayed actions,
 * all started in init(). Touches are handled in two halves: onTouchBegan() serves the buttons and
 * notes when a press started in the corner, and onTouchEnded() decides whether that press was long
 * enough. Pressing play sets playFlag, which shuts off both halves during the second before the
 * scene changes.
 */
#include "screens/main_screen.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/easing.h"
#include "screens/grown_ups_panel.h"
#include "screens/level_screen.h"
#include "shell/banner_keeper.h"
#include "shell/more_apps.h"
#include "shell/node_helpers.h"
#include "shell/pulse.h"
#include "shell/screen_factory.h"
#include "shell/screen_listeners.h"
#include "shell/touch_point.h"

namespace {

// The move takes 0.5 s after the delay, so a delay of 0.5 ends at 1.0 s and one of 1.5 at 2.0 s.
// The easing swings a little past both ends.
eng::ActionPtr slideIn(float delay, eng::Vec2 to) {
    return eng::Sequence::create(eng::DelayTime::create(delay),
                                 eng::EaseBackInOut(eng::MoveTo::create(0.5f, to)));
}

// A grown-up's long press on the top-right corner (empty on this screen) opens their panel.
constexpr float kCornerFrom = 904, kCornerAbove = 648;  // design units: 120 x 120
constexpr double kLongPress = 1.5;                      // seconds

// Only the left and lower edges are tested; the canvas itself bounds the other two. With one pixel
// per design unit, (950, 700) is inside and (950, 600) is not.
bool inCorner(const ScreenLayout& layout, eng::Vec2 point) {
    const eng::Vec2 corner = layout.at(kCornerFrom, kCornerAbove);
    return point.x >= corner.x && point.y >= corner.y;
}

// RotateTo takes absolute angles, so the swing cannot drift: the first goes from 0 to -10 degrees,
// the later ones between -10 and 10, 0.6 s for a full cycle.
eng::ActionPtr wobble() {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(0.3f, -10), eng::RotateTo::create(0.3f, 10)));
}

}  // namespace

eng::Scene* Main_Screen::createScene() {
    return createScreenScene<Main_Screen>();
}

Main_Screen* Main_Screen::create() {
    return createScreen<Main_Screen>();
}

Main_Screen::Main_Screen() {
    exposeField("playFlag", playFlag);
}

Main_Screen::~Main_Screen() = default;

bool Main_Screen::init() {
    if (!Layer::init()) return false;
    startBannerScreen(this);
    layout = ScreenLayout::read();
    const float s = layout.scale();

    background = addSprite(this, "mane_screen_bg.png", layout.centre(), s, "background");

    bottomObject =
        addSprite(this, "ms_Object_Bottom.png", layout.at(1200, 176.400208f), s, "bottomObject");
    bottomObject->runAction(slideIn(0.5f, layout.at(861.746582f, 176.400208f)));

    centreObject =
        addSprite(this, "ms_center_Object.png", layout.at(1200, 205.200272f), s, "centreObject");
    centreObject->runAction(slideIn(0.5f, layout.at(863.549438f, 205.200272f)));

    topObject = addSprite(this, "ms_top_Object.png", layout.at(1200, 176.400208f), s, "topObject");
    topObject->runAction(slideIn(0.5f, layout.at(861.746582f, 176.400208f)));

    playButton =
        addSprite(this, "main_play_button.png", layout.at(532.732422f, -200), s, "playButton");
    // These three actions run side by side, so the button already wobbles off the canvas while its
    // slide waits out the 1.5 s.
    playButton->runAction(makePulse(s));
    playButton->runAction(wobble());
    playButton->runAction(slideIn(1.5f, layout.at(532.732422f, 126.000206f)));

    moreButton = addSprite(this, "main_more.png", layout.at(-200, 87.600197f), s, "moreButton");
    moreButton->runAction(slideIn(1.5f, layout.at(92.844894f, 87.600197f)));
    moreButton->runAction(makePulse(s));

    // The wait matches the end of centreObject's slide (0.5 s delay plus 0.5 s move). Started
    // sooner, two moves would set its position at once. From then on it dips about 61 design units
    // and returns, once a second.
    runAction(eng::Sequence::create(
        eng::DelayTime::create(1.0f), eng::CallFunc::create([this] {
            centreObject->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::MoveTo::create(0.5f, layout.at(860.845276f, 144.000214f)),
                eng::MoveTo::create(0.5f, layout.at(863.549438f, 205.200272f)))));
        })));

    // With the objects at 0.5 s and with the buttons at 1.5 s.
    schedule([this](float elapsed) { Tool_Come_Sound(elapsed); }, "Tool_Come_Sound", 1.0f, 1, 0.5f);

    listenForKeys(this);
    listenForTouches(this);
    return true;
}

bool Main_Screen::onTouchBegan(const eng::Touch& touch) {
    // Keeps a second tap from starting another scene change while the first one is pending.
    if (playFlag == 1) return true;
    const eng::Vec2 point = touchPoint(this, touch);
    // Rewritten on each touch, so a touch that begins elsewhere wipes out an older corner press.
    cornerPressAt = inCorner(layout, point) ? eng::Director::instance().time() : -1;

    if (playButton->getBoundingBox().containsPoint(point)) {
        eng::AudioEngine::instance().playEffect("coloring_selected.mp3");
        sparkle = addParticles(this, "cleanParticles.plist", playButton->getPosition(),
                               layout.scale(), "sparkle");
        playFlag = 1;
        // The delay leaves time for the sparkle to be seen; the next scene is built only when it
        // is over.
        runAction(eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create([] {
                                            eng::Director::instance().replaceScene(
                                                Level_Screen::createScene());
                                        })));
    }
    if (moreButton->getBoundingBox().containsPoint(point)) {
        eng::AudioEngine::instance().playEffect("button_touch.mp3");
        openMoreApps(this);
    }
    return true;
}

void Main_Screen::onTouchMoved(const eng::Touch& /*touch*/) {}

void Main_Screen::onTouchEnded(const eng::Touch& touch) {
    // Taken and cleared before any check, so a press counts for one release, whichever way this
    // method returns.
    const double began = cornerPressAt;
    cornerPressAt = -1;
    // The finger must also lift inside the corner; where it went in between is not looked at.
    if (began < 0 || playFlag == 1 || !inCorner(layout, touchPoint(this, touch))) return;
    // A press begun at 10.0 s does nothing when released at 11.4 s and opens the gate at 11.5 s.
    if (eng::Director::instance().time() - began < kLongPress) return;
    openBehindGate(this, [this] { Grown_Ups_Panel::open(this); });
}

void Main_Screen::onKeyReleased(eng::KeyCode /*key*/) {
    eng::Director::instance().end();
}

void Main_Screen::Tool_Come_Sound(float /*elapsed*/) {
    eng::AudioEngine::instance().playEffect("woosh.mp3");
}
