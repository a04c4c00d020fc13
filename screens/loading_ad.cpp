/*
 * Runs a timed loading screen whose only progress state is the bar's own percentage. init() reads
 * the layout, builds the nodes, asks for the next room's pictures and, after 2 s, lets
 * progressbar_fill_start() begin a tick every 0.1 s. Each progress_done() tick adds 2 percent,
 * holds the bar near the end while the room's package is missing, and after 100 shows the ad and
 * replaces the scene. Which_Level, set before this screen opens, picks the room through the
 * registry.
 */
#include "screens/loading_ad.h"

#include "ads/pelmora.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/easing.h"
#include "screens/percent_text.h"
#include "screens/room_packages.h"
#include "screens/room_pictures.h"
#include "screens/room_registry.h"
#include "shell/app_globals.h"
#include "shell/banner_switch.h"
#include "shell/more_apps.h"
#include "shell/node_helpers.h"
#include "shell/screen_factory.h"
#include "shell/screen_listeners.h"
#include "shell/touch_point.h"

namespace {

constexpr const char* kFont = "fonts/Marker Felt.ttf";

// Gives null, with nothing added to the parent, when the label cannot be made. The label starts
// hidden because its text only makes sense once the bar is filling.
eng::Label* addHiddenLabel(eng::Node* parent, const char* text, float size, eng::Vec2 position,
                           float scale, const char* name) {
    eng::Label* label = eng::Label::createWithTTF(text, kFont, size, eng::TextAlignment::Left);
    if (!label) return nullptr;
    label->setTextColor({255, 255, 255});
    label->setPosition(position);
    label->setScale(scale);
    label->setVisible(false);
    parent->addChild(label, 0, name);
    return label;
}

}  // namespace

eng::Scene* Loading_AD::createScene() {
    return createScreenScene<Loading_AD>();
}

Loading_AD* Loading_AD::create() {
    return createScreen<Loading_AD>();
}

Loading_AD::~Loading_AD() = default;

bool Loading_AD::init() {
    if (!Layer::init()) return false;
    switchToRectangleBanner();
    layout = ScreenLayout::read();
    makeNodes();
    // Decoded while the bar fills.
    if (const RoomEntry* next = roomForLevel(Which_Level)) decodeRoomAhead(next->room, true);

    scheduleOnce([this](float elapsed) { progressbar_fill_start(elapsed); }, 2.0f,
                 "progressbar_fill_start");

    listenForTouches(this);
    return true;
}

void Loading_AD::makeNodes() {
    const float s = layout.scale();
    const float rX = layout.ratioX, rY = layout.ratioY;

    background = addSprite(this, "Loading_Screen_Bg.png", layout.at(512, 384), s, "background");

    // Starts a full canvas width left of its place, waits 1 s and slides for 0.5 s, so it is at
    // rest before the fill begins at 2 s.
    barFrame = addSprite(this, "Loading_Progress_L_2.png", layout.at(-512, 149), s, "barFrame");
    barFrame->runAction(eng::Sequence::create(
        eng::DelayTime::create(1.0f),
        eng::EaseElasticInOut(eng::MoveTo::create(0.5f, layout.at(512, 149)), 0.3f)));

    progressBar = eng::ProgressTimer::create(eng::Sprite::create("Loading_Progress_L_1.png"));
    if (progressBar) {
        progressBar->setType(eng::ProgressTimer::Type::Bar);
        // Grows from the left edge to the right, always at full height.
        progressBar->setMidpoint({0, 1});
        progressBar->setBarChangeRate({1, 0});
        progressBar->setPercentage(0);
        progressBar->setPosition(layout.at(512, 150));
        progressBar->setScale(s);
        addChild(progressBar, 0, "progressBar");
    }

    // The 60 is taken off after scaling, so it does not grow with the canvas: y is 480 at rY 1 and
    // 1020 at rY 2.
    moreGamesButton =
        addSprite(this, "Loading_More_Games.png", {1200 * rX, 540 * rY - 60}, s, "moreGamesButton");
    moreGamesButton->runAction(
        eng::EaseBackOut(eng::MoveTo::create(0.2f, {879 * rX, 540 * rY - 60})));
    // Parked outside the canvas at the right; it never comes in.
    rateUsButton = addSprite(this, "Loading_Rate_Us_Button.png", {1200 * rX, 390 * rY - 60}, s,
                             "rateUsButton");

    percentLabel =
        addHiddenLabel(this, "0%", 40, {704 * rX - 30, 70.800163f * rY}, s, "percentLabel");
    loadingLabel = addHiddenLabel(this, "Loading....", 50, {534.535217f * rX - 30, 70.400169f * rY},
                                  s, "loadingLabel");
}

void Loading_AD::progressbar_fill_start(float /*elapsed*/) {
    loadingLabel->setVisible(true);
    schedule([this](float elapsed) { progress_done(elapsed); }, "progress_done", 0.1f,
             eng::Node::kRepeatForever, 0.1f);
}

void Loading_AD::progress_done(float /*elapsed*/) {
    // Looked up again on every tick. Null when no room answers to Which_Level, and then the bar
    // fills without waiting for a package.
    const RoomEntry* next = roomForLevel(Which_Level);
    // The bar waits short of the end for a room still on its way, and decodes it once it is in.
    if (next && progressBar->getPercentage() >= 98 &&
        roomPackage(next->room, true) != RoomPackage::Ready) {
        // The percentage is left alone, so the next tick comes back here and asks again. Fetching
        // and Failed both wait, without a time limit.
        waitedForRoom = true;
        return;
    }
    // Clearing the flag makes this one request per wait; the same tick then goes on to move the
    // bar.
    if (waitedForRoom) {
        waitedForRoom = false;
        decodeRoomAhead(next->room, true);
    }
    // From 0, the first tick shows 2%, the 50th 100%, and the 51st falls through to leave the
    // screen: about 5 s of filling.
    if (progressBar->getPercentage() < 100) {
        percentLabel->setVisible(true);
        progressBar->setPercentage(progressBar->getPercentage() + 2);
        percentLabel->setString(percentText(progressBar->getPercentage()));
        return;
    }
    percentLabel->setVisible(false);
    loadingLabel->setVisible(false);
    switchToTopBanner();
    Pelmora::showInterstitialAds();
    // The schedule repeats forever, so without this a screen that stays, having no room to open,
    // would ask for an interstitial on every tick.
    unschedule("progress_done");
    // Any value no room answers to leaves this screen in place.
    if (next)
        if (eng::Scene* room = next->createScene()) eng::Director::instance().replaceScene(room);
}

bool Loading_AD::onTouchBegan(const eng::Touch& touch) {
    const eng::Vec2 point = touchPoint(this, touch);
    if (moreGamesButton->getBoundingBox().containsPoint(point)) {
        eng::AudioEngine::instance().playEffect("button_sound.mp3");
        openMoreApps(this);
    }
    if (rateUsButton->getBoundingBox().containsPoint(point))
        eng::AudioEngine::instance().playEffect("button_sound.mp3");
    return true;
}

void Loading_AD::onTouchMoved(const eng::Touch& /*touch*/) {}

void Loading_AD::onTouchEnded(const eng::Touch& /*touch*/) {}
