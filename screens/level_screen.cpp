/*
 * Shows the room pictures with small looping scenes on them and opens the room that is tapped.
 * makeNodes() places the sprites and starts each scene once its sprites exist; actions and timers
 * then keep it running. The bedroom, kitchen, bathroom and hand scenes pair a moving sprite with a
 * fading one, in separate loops that must last equally long to stay in step. A tap goes from
 * onTouchBegan() through openRoom() to enterWhenReady(), while roomFlag blocks a second choice
 * until the room opens or its package fails.
 */
#include "screens/level_screen.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ads/pelmora.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "rooms/kit/finished_rooms.h"
#include "screens/main_screen.h"
#include "screens/room_packages.h"
#include "screens/room_pictures.h"
#include "shell/banner_keeper.h"
#include "shell/more_apps.h"
#include "shell/node_helpers.h"
#include "shell/pulse.h"
#include "shell/screen_factory.h"
#include "shell/screen_listeners.h"
#include "shell/touch_point.h"

namespace {

using eng::Vec2;

// Homes of the numbered families, indexed from 1 like their image names.
constexpr Vec2 kLitterHome[5] = {{},
                                 {152.33786f, 504.000397f},
                                 {182.985779f, 475.200378f},
                                 {130.704086f, 438.000336f},
                                 {184.788605f, 442.800354f}};
constexpr Vec2 kBedroomDustHome[3] = {{}, {765.295837f, 458.40033f}, {887.887512f, 448.800323f}};
// Tub dust 2 and 4 lie outside the canvas.
constexpr Vec2 kTubDustHome[6] = {{},
                                  {817.577515f, 208.800232f},
                                  {3240.506989f, 624.000427f},
                                  {887.887512f, 184.800201f},
                                  {4760.845062f, 373.200287f},
                                  {880.676208f, 213.600235f}};
constexpr Vec2 kGermHome[3] = {{}, {949.183289f, 213.600235f}, {910.422729f, 242.400223f}};

constexpr Vec2 kBinMouth{62.197014f, 505.200348f};
constexpr int kStarZ = 5;  // over the pictures and the little scenes on them
constexpr Vec2 kBinPuff{61.295601f, 492.000366f};
constexpr Vec2 kMopHome{966.310059f, 424.800354f};
constexpr Vec2 kMopA{776.112793f, 460.800323f}, kMopB{760.788879f, 441.600342f};
constexpr Vec2 kKitchenDustHome{163.154785f, 176.400208f};
constexpr Vec2 kTowelHome{58.591396f, 90.000191f};
constexpr Vec2 kTowelC{139.718185f, 164.400192f}, kTowelD{269.521027f, 168.000214f};
constexpr Vec2 kBrushHome{745.464905f, 78.000183f};
constexpr Vec2 kBrushE{791.436768f, 204.000244f}, kBrushF{897.802979f, 192.000244f};
constexpr Vec2 kIceCubeHome{414.647858f, 259.200256f};
constexpr Vec2 kIceG{505.690155f, 376.800293f}, kIceH{495.774658f, 452.40036f};

constexpr Vec2 kBottomMiddle{0.5f, 0.0f};

// `count` plain moves of `duration` each, to `first`, `second`, `first`, ...
void appendBackAndForth(std::vector<eng::ActionPtr>& steps, float duration, Vec2 first, Vec2 second,
                        int count) {
    // Even steps go to `first`, so an even count ends at `second` and an odd count at `first`.
    // That is where the caller's next move sets out from.
    for (int i = 0; i < count; ++i)
        steps.push_back(eng::MoveTo::create(duration, i % 2 == 0 ? first : second));
}

// For ever: waits, moves in 0.5 s to `a`, scrubs with six 0.3 s moves to `b`, `a`, `b`, ...,
// goes home in 0.5 s, waits 0.5 s and brings the dirt back.
eng::ActionPtr scrubCycle(float wait, Vec2 a, Vec2 b, Vec2 home,
                          std::function<void()> restoreDirt) {
    // After the wait come 0.5 + 1.8 + 0.5 + 0.5 s, so a round lasts `wait` + 3.3 s. The dirt's
    // fadeCycle() lasts its own wait + 2.8 s and therefore needs a wait 0.5 s longer than the
    // tool's; with any other difference the two loops drift further apart each round.
    std::vector<eng::ActionPtr> steps;
    steps.push_back(eng::DelayTime::create(wait));
    steps.push_back(eng::MoveTo::create(0.5f, a));
    // The tool already stands at `a`, so the scrub sets out for `b`, and the sixth move ends at
    // `a` again. Six moves of 0.3 s take 1.8 s, exactly as long as the dirt's fade.
    appendBackAndForth(steps, 0.3f, b, a, 6);
    steps.push_back(eng::MoveTo::create(0.5f, home));
    steps.push_back(eng::DelayTime::create(0.5f));
    steps.push_back(eng::CallFunc::create(std::move(restoreDirt)));
    return eng::RepeatForever::create(eng::Sequence::create(std::move(steps)));
}

// For ever: waits, fades out in 1.8 s, calls `faded` (if any), waits 1.0 s.
eng::ActionPtr fadeCycle(float wait, std::function<void()> faded) {
    std::vector<eng::ActionPtr> steps;
    steps.push_back(eng::DelayTime::create(wait));
    steps.push_back(eng::FadeOut(1.8f));
    // An empty `faded` adds no step. The call itself takes no time, so rounds with and without it
    // are equally long.
    if (faded) steps.push_back(eng::CallFunc::create(std::move(faded)));
    // The dirt stays invisible during this wait. This loop never makes it opaque again; the tool's
    // restoreDirt does, as the round ends.
    steps.push_back(eng::DelayTime::create(1.0f));
    return eng::RepeatForever::create(eng::Sequence::create(std::move(steps)));
}

// `pattern` must hold exactly one int conversion: "ls_dust_%d.png" with 2 gives "ls_dust_2.png". A
// result longer than 63 characters is cut short, not written past the buffer.
std::string numbered(const char* pattern, int number) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

}  // namespace

eng::Scene* Level_Screen::createScene() {
    return createScreenScene<Level_Screen>();
}

Level_Screen* Level_Screen::create() {
    return createScreen<Level_Screen>();
}

Level_Screen::Level_Screen() {
    exposeField("roomFlag", roomFlag);
    exposeField("roomNumber", roomNumber);
}

Level_Screen::~Level_Screen() = default;

bool Level_Screen::init() {
    if (!Layer::init()) return false;
    startBannerScreen(this);
    layout = ScreenLayout::read();
    makeNodes();
    // The finished rooms are looked up once, while the screen is being made; a change after that
    // shows when the screen is next created.
    addFinishedStars();
    // Whichever room is tapped shows its first frame at once.
    for (const RoomEntry& room : registeredRooms()) decodeRoomAhead(room.room, false);

    listenForKeys(this);
    listenForTouches(this);
    return true;
}

// Each start...Scene() call uses its sprites without a null test, so it has to come after the
// lines that create them.
void Level_Screen::makeNodes() {
    const float s = layout.scale();
    const float pictureScale = 0.9f * s;

    background = addSprite(this, "leval_screen_bg.png", layout.centre(), s, "background");
    homeButton =
        addSprite(this, "home_button.png", layout.at(500.281677f, 619.200378f), s, "homeButton");
    moreButton =
        addSprite(this, "more_button.png", layout.at(500.281677f, 96.000198f), s, "moreButton");
    moreButton->runAction(makePulse(s));

    // Drawn in this order; the registry says where each goes.
    for (RoomId room :
         {RoomId::Bathroom, RoomId::Kitchen, RoomId::Garden, RoomId::Bedroom, RoomId::HandCare}) {
        // Pictures are stored by the RoomId's value, and the touch code finds them the same way.
        // Every room in registeredRooms() must also be in this list, because onTouchBegan() uses
        // each one's picture without testing it.
        const RoomEntry& entry = roomEntry(room);
        roomPicture[static_cast<std::size_t>(room)] = addSprite(
            this, entry.picture, layout.at(entry.pictureAt), pictureScale, entry.pictureNode);
    }

    dustbinBack =
        addSprite(this, "ls_dustbin_back.png", layout.at(56.78857f, 429.600342f), s, "dustbinBack");
    dustbinBack->setAnchorPoint(kBottomMiddle);
    dustbinFront = addSprite(this, "ls_dustbin_up.png", layout.at(56.78857f, 429.600342f), s,
                             "dustbinFront", 2);
    dustbinFront->setAnchorPoint(kBottomMiddle);

    for (int i = 1; i <= 4; ++i) {
        // Depth 4 draws the litter over the bin's front, which is at 2. So it is the Hide step in
        // Garden_View_Action(), not the bin, that makes a piece disappear.
        gardenLitter[i] = addSprite(this, numbered("ls_g_dust_%d.png", i),
                                    layout.at(kLitterHome[i]), s, numbered("gardenLitter%d", i), 4);
        gardenLitter[i]->runAction(makePulse(s));
    }
    // First called after 0.5 s, then every 4.3 s. The period must stay longer than the slower
    // litter sequence, which takes 2.5 + 0.5 + 0.5 + 0.1 + 0.5 = 4.1 s; otherwise a new sequence
    // would start on a piece still moving.
    schedule([this](float elapsed) { Garden_View_Action(elapsed); }, "Garden_View_Action", 4.3f,
             10000001, 0.5f);

    for (int i = 1; i <= 2; ++i)
        bedroomDust[i] = addSprite(this, numbered("ls_dust_%d.png", i),
                                   layout.at(kBedroomDustHome[i]), s, numbered("bedroomDust%d", i));
    mop = addSprite(this, "ls_Mob.png", layout.at(kMopHome), s, "mop", 2);
    // With the anchor at the bottom middle, the mop's home and scrub points say where its foot
    // goes, not its centre.
    mop->setAnchorPoint(kBottomMiddle);
    startBedroomScene();

    kitchenDust =
        addSprite(this, "ls_kitchen_view_dust.png", layout.at(kKitchenDustHome), s, "kitchenDust");
    towel = addSprite(this, "ls_towel.png", layout.at(kTowelHome), s, "towel", 2);
    startKitchenScene();

    for (int i = 1; i <= 5; ++i)
        tubDust[i] = addSprite(this, numbered("tub_dust_%d.png", i), layout.at(kTubDustHome[i]), s,
                               numbered("tubDust%d", i));
    for (int i = 1; i <= 2; ++i)
        germ[i] = addSprite(this, numbered("ls_jums_%d.png", i), layout.at(kGermHome[i]), s,
                            numbered("germ%d", i));
    germ[1]->runAction(makePulse(s));
    // The germ tilts to -10 degrees while growing to 1.1 times its size, then to 10 degrees while
    // shrinking back. Both are absolute targets, so nothing adds up over the rounds.
    germ[2]->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Spawn::create(eng::RotateTo::create(0.5f, -10), eng::ScaleTo::create(0.5f, 1.1f * s)),
        eng::Spawn::create(eng::RotateTo::create(0.5f, 10), eng::ScaleTo::create(0.5f, s)))));
    brush = addSprite(this, "ls_brush.png", layout.at(kBrushHome), s, "brush", 2);
    startBathroomScene();

    iceFinger1 = addSprite(this, "ls_ice-finger-1.png", layout.at(577.802856f, 342.000336f), s,
                           "iceFinger1");
    iceFinger2 = addSprite(this, "ls_ice-finger-2.png", layout.at(497.577454f, 421.200317f), s,
                           "iceFinger2");
    iceCube = addSprite(this, "ls_ice-use.png", layout.at(kIceCubeHome), s, "iceCube");
    startHandScene();
}

// One cycle: 3.8 s.
void Level_Screen::startBedroomScene() {
    // The mop reaches the dust at 0.5 + 0.5 = 1.0 s, just when the dust starts to fade, and both
    // finish at 2.8 s. The dust is opaque again at 3.8 s, when both loops restart.
    mop->runAction(scrubCycle(0.5f, layout.at(kMopA), layout.at(kMopB), layout.at(kMopHome),
                              [this] { bedroomDust[1]->setOpacity(255); }));
    bedroomDust[1]->runAction(fadeCycle(1.0f, [this] {
        scheduleOnce([this](float elapsed) { Water_Particle_Method(elapsed); }, 0,
                     "Water_Particle_Method");
    }));
}

// One cycle: 4.3 s.
void Level_Screen::startKitchenScene() {
    // The same timing as the bedroom's, 0.5 s later: the towel arrives and the fade starts at 1.5
    // s, and both end at 3.3 s.
    towel->runAction(scrubCycle(1.0f, layout.at(kTowelC), layout.at(kTowelD), layout.at(kTowelHome),
                                [this] { kitchenDust->setOpacity(255); }));
    kitchenDust->runAction(fadeCycle(1.5f, [this] {
        scheduleOnce([this](float elapsed) { Kitchen_Dust_Particle_Method(elapsed); }, 0,
                     "Kitchen_Dust_Particle_Method");
    }));
}

// One cycle: 4.8 s.
void Level_Screen::startBathroomScene() {
    brush->runAction(
        scrubCycle(1.5f, layout.at(kBrushE), layout.at(kBrushF), layout.at(kBrushHome), [this] {
            // All five pieces come back together, since their own loops only fade them out.
            for (int i = 1; i <= 5; ++i) tubDust[i]->setOpacity(255);
        }));
    tubDust[1]->runAction(fadeCycle(2.0f, [this] {
        scheduleOnce([this](float elapsed) { Bathroom_Dust_Particle_Method(elapsed); }, 0,
                     "Bathroom_Dust_Particle_Method");
    }));
    // The other pieces fade in time with the first but call nothing, so each round has one sparkle
    // instead of five.
    for (int i = 2; i <= 5; ++i) tubDust[i]->runAction(fadeCycle(2.0f, nullptr));
}

// One cycle: 5.0 s.
void Level_Screen::startHandScene() {
    std::vector<eng::ActionPtr> steps;
    steps.push_back(eng::DelayTime::create(0.5f));
    // Seven moves of 0.5 s run from 0.5 s to 4.0 s. The count is odd, so the cube ends at kIceG
    // and goes home from there.
    appendBackAndForth(steps, 0.5f, layout.at(kIceG), layout.at(kIceH), 7);
    steps.push_back(eng::MoveTo::create(0.5f, layout.at(kIceCubeHome)));
    steps.push_back(eng::DelayTime::create(0.5f));
    iceCube->runAction(eng::RepeatForever::create(eng::Sequence::create(std::move(steps))));

    // This must add up to the cube's 5.0 s: 1.5 + 2.5 + 0.8 + 0.2. The fade ends at 4.0 s, as the
    // rubbing stops, and the finger is opaque again just before the next round.
    iceFinger2->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(1.5f), eng::FadeOut(2.5f),
                              eng::DelayTime::create(0.8f), eng::FadeTo::create(0.2f, 255))));
}

void Level_Screen::Garden_View_Action(float /*elapsed*/) {
    // Litter 1 lands at 1.5 s, litter 2 at 3.5 s, each with a puff from the bin.
    for (const auto& [number, wait] : {std::pair{1, 0.5f}, std::pair{2, 2.5f}}) {
        // The piece glides to the bin's mouth, hops 100 units high on the spot and is hidden. It
        // moves home while hidden, so the way back is not seen, and half a second later it shows
        // again.
        gardenLitter[number]->runAction(eng::Sequence::create(
            eng::DelayTime::create(wait), eng::MoveTo::create(0.5f, layout.at(kBinMouth)),
            eng::JumpTo::create(0.5f, layout.at(kBinMouth), 100, 1), eng::Hide::create(),
            eng::MoveTo::create(0.1f, layout.at(kLitterHome[number])), eng::DelayTime::create(0.5f),
            eng::Show::create()));
    }
    // Runs at 1.5 s and, with one repeat 2.0 s later, at 3.5 s, matching the two landings. If a
    // wait above changes, these times must change with it. The second puff is over before the next
    // 4.3 s round schedules this again.
    schedule([this](float elapsed) { Dust_Particle_Method(elapsed); }, "Dust_Particle_Method", 2.0f,
             1, 1.5f);
}

void Level_Screen::Dust_Particle_Method(float /*elapsed*/) {
    binPuff =
        addParticles(this, "dust_bin_pa.plist", layout.at(kBinPuff), vignetteScale(), "binPuff");
}

void Level_Screen::Water_Particle_Method(float /*elapsed*/) {
    // Faded dust is only transparent and keeps its place, so its position still says where the
    // sparkle belongs.
    bedroomSparkle = addParticles(this, "night.plist", bedroomDust[1]->getPosition(),
                                  vignetteScale(), "bedroomSparkle");
}

void Level_Screen::Kitchen_Dust_Particle_Method(float /*elapsed*/) {
    kitchenFlowers = addParticles(this, "flower_right.plist", kitchenDust->getPosition(),
                                  vignetteScale(), "kitchenFlowers");
}

void Level_Screen::Bathroom_Dust_Particle_Method(float /*elapsed*/) {
    bathroomSparkle = addParticles(this, "night.plist", tubDust[1]->getPosition(), vignetteScale(),
                                   "bathroomSparkle");
}

void Level_Screen::addFinishedStars() {
    // Inside the top-right corner of the picture (324 x 270 at its 0.9 scale): on the right-hand
    // cards a star on the corner itself would stand past the canvas edge.
    constexpr eng::Vec2 kCorner{116, 98};
    // `pictureAt` is the picture's middle and half its size is 162 x 135, so an offset of (116,
    // 98) puts the star's middle 46 units in from the right edge and 37 below the top.
    for (const RoomEntry& room : registeredRooms()) {
        if (!isFinished(room.room)) continue;
        const std::string name = std::string(finishedName(room.room)) + "Star";
        addSprite(this, "finished_star.png",
                  layout.at(room.pictureAt.x + kCorner.x, room.pictureAt.y + kCorner.y),
                  layout.scale(), name, kStarZ);
    }
}

bool Level_Screen::onTouchBegan(const eng::Touch& touch) {
    const Vec2 point = touchPoint(this, touch);
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    // The more and home buttons are tested before roomFlag, so they still answer while a chosen
    // room is being fetched.
    if (moreButton->getBoundingBox().containsPoint(point)) {
        audio.playEffect("button_touch.mp3");
        openMoreApps(this);
    }
    if (homeButton->getBoundingBox().containsPoint(point)) {
        audio.playEffect("button_touch.mp3");
        eng::Director::instance().replaceScene(Main_Screen::createScene());
    }
    // A room has already been chosen; further taps on the pictures must not start a second entry.
    if (roomFlag == 1) return true;

    // Where pictures overlap, the first in room order wins.
    for (const RoomEntry& room : registeredRooms()) {
        if (!roomPicture[static_cast<std::size_t>(room.room)]->getBoundingBox().containsPoint(
                point))
            continue;
        openRoom(room);
        break;
    }
    return true;
}

void Level_Screen::openRoom(const RoomEntry& room) {
    const eng::Sprite* picture = roomPicture[static_cast<std::size_t>(room.room)];
    eng::AudioEngine::instance().playEffect("coloring_selected.mp3");
    // Has to be set before enterWhenReady(), which may clear it at once when the package has
    // failed. Set afterwards, it would stay at 1 and the pictures would take no more taps.
    roomFlag = 1;
    // Counts from 1, so the RoomId with value 0 becomes room 1.
    roomNumber = static_cast<int>(room.room) + 1;
    selectionSparkle = addParticles(this, "cleanParticles.plist", picture->getPosition(),
                                    layout.scale(), "selectionSparkle");
    Pelmora::showInterstitialAds();
    enterWhenReady(room);
}

// A room still on its way is entered once it is in; should it fail, the pictures take taps
// again while the host tries once more.
void Level_Screen::enterWhenReady(const RoomEntry& room) {
    // The tap passes true here, while the repeated check below and decodeRoomAhead() pass false.
    switch (roomPackage(room.room, true)) {
        case RoomPackage::Ready:
            eng::Director::instance().replaceScene(room.createScene());
            return;
        case RoomPackage::Failed:
            roomFlag = 0;
            return;
        case RoomPackage::Fetching:
            break;
    }
    // An interval of 0 checks again on every frame. The lambda keeps a pointer to the RoomEntry it
    // was given, not a copy, so that entry must outlive the wait.
    schedule(
        [this, entry = &room](float /*elapsed*/) {
            const RoomPackage state = roomPackage(entry->room, false);
            if (state == RoomPackage::Fetching) return;
            // Either outcome ends the checking, and it stops before the scene is replaced so that
            // the room is not entered twice. After a failure a new tap starts it again under the
            // same key.
            unschedule("enterWhenReady");
            if (state == RoomPackage::Ready)
                eng::Director::instance().replaceScene(entry->createScene());
            else
                roomFlag = 0;
        },
        "enterWhenReady", 0.0f, eng::Node::kRepeatForever, 0.0f);
}

void Level_Screen::onTouchMoved(const eng::Touch& /*touch*/) {}

void Level_Screen::onTouchEnded(const eng::Touch& /*touch*/) {}

// Any key leads back to the main screen, whatever roomFlag says, so a player can also leave while
// a room is being fetched.
void Level_Screen::onKeyReleased(eng::KeyCode /*key*/) {
    eng::Director::instance().replaceScene(Main_Screen::createScene());
}
