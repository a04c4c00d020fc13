// Window events as the engine's single touch, keys and app hooks.
#include <gtest/gtest.h>

#include <vector>

#include "engine/layer.h"
#include "engine_fixture.h"
#include "sdl_input.h"

namespace {

using Kind = eng::sdl::HostEvent::Kind;
using eng::TouchPhase;

// SDL_Event is a union in which motion and button events lay out their fields differently, so the
// type picks the member to fill. Anything but a motion becomes a left-button event. `which` is the
// mouse's id; SDL_TOUCH_MOUSEID marks mouse events SDL makes up from a touch.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not in pixels as for the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Defaults to a release, which is when the back keys count; the window's own keys are tested with
// SDL_KEYDOWN. A non-zero `repeat` marks a key being held.
SDL_Event key(SDL_Keycode sym, Uint32 type = SDL_KEYUP, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// A host event flattened for comparison. Kinds other than touches keep the default phase and
// position.
struct Seen {
    Kind kind;
    TouchPhase phase = TouchPhase::Began;
    float x = 0, y = 0;
};

// A 1024 x 768 window with a backing store twice as large, the frame filling it.
constexpr eng::sdl::WindowGeometry kHighDpi{{1024, 768}, {2048, 1536}, {0, 0, 2048, 1536}};

std::vector<Seen> translate(const std::vector<SDL_Event>& events,
                            const eng::sdl::WindowGeometry& geometry = kHighDpi) {
    // One translator serves the whole list, since what it passes on depends on earlier events,
    // such as which finger is down. Each call starts afresh.
    eng::sdl::InputTranslator input;
    std::vector<Seen> seen;
    for (const SDL_Event& e : events) {
        const eng::sdl::HostEvent h = input.translate(e, geometry);
        // Ignored events leave no entry, so the expected lists hold only what gets through.
        if (h.kind == Kind::None) continue;
        Seen s{h.kind};
        // The variant's type alone does not say that the event carries input, so the kind is
        // checked as well.
        if (const auto* t = std::get_if<eng::TouchEvent>(&h.input); t && h.kind == Kind::Input)
            s = {h.kind, t->phase, t->x, t->y};
        seen.push_back(s);
    }
    return seen;
}

void expectTouches(const std::vector<Seen>& seen, const std::vector<Seen>& want) {
    // Stops this helper before the loop could index past the end of a shorter `seen`.
    ASSERT_EQ(seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(seen[i].kind, want[i].kind) << i;
        EXPECT_EQ(seen[i].phase, want[i].phase) << i;
        EXPECT_FLOAT_EQ(seen[i].x, want[i].x) << i;
        EXPECT_FLOAT_EQ(seen[i].y, want[i].y) << i;
    }
}

TEST(InputTranslator, MouseIsTheTouchInFramePixels) {
    // The backing store is twice the window, so (10, 20) becomes (20, 40). Motion before the press
    // and after the release yields nothing.
    expectTouches(translate({mouse(SDL_MOUSEMOTION, 1, 1), mouse(SDL_MOUSEBUTTONDOWN, 10, 20),
                             mouse(SDL_MOUSEMOTION, 30, 40), mouse(SDL_MOUSEBUTTONUP, 50, 60),
                             mouse(SDL_MOUSEMOTION, 70, 80)}),
                  {{Kind::Input, TouchPhase::Began, 20, 40},
                   {Kind::Input, TouchPhase::Moved, 60, 80},
                   {Kind::Input, TouchPhase::Ended, 100, 120}});
}

TEST(InputTranslator, SecondFingerAndMouseAreIgnoredWhileTheFirstFingerIsDown) {
    // Finger 7 owns the touch until it lifts: 0.25 * 2048 = 512 and 0.5 * 1536 = 768. Finger 8 and
    // both mouse presses are dropped meanwhile, and lifting finger 8 does not end the touch. Its
    // new press afterwards starts one at (204.8, 153.6).
    expectTouches(
        translate({finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),
                   mouse(SDL_MOUSEBUTTONDOWN, 5, 5),
                   mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID),
                   finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f), finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
                   finger(SDL_FINGERUP, 8, 0.8f, 0.8f), finger(SDL_FINGERUP, 7, 0.5f, 0.25f),
                   finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)}),
        {{Kind::Input, TouchPhase::Began, 512, 768},
         {Kind::Input, TouchPhase::Moved, 1024, 768},
         {Kind::Input, TouchPhase::Ended, 1024, 384},
         {Kind::Input, TouchPhase::Began, 204.8f, 153.6f}});
}

TEST(InputTranslator, BackKeysAreReleasesAndMinimisingIsTheBackground) {
    eng::sdl::InputTranslator input;
    // Returns Other both for a key reported as Other and for an event that is no key input at all.
    // The 1 x 1 geometry is a filler, as keys have no position.
    auto keyOf = [&](SDL_Keycode sym) {
        const eng::sdl::HostEvent h = input.translate(key(sym), {{1, 1}, {1, 1}, {0, 0, 1, 1}});
        const auto* k = std::get_if<eng::KeyEvent>(&h.input);
        return h.kind == Kind::Input && k ? k->key : eng::KeyCode::Other;
    };
    EXPECT_EQ(keyOf(SDLK_ESCAPE), eng::KeyCode::Escape);
    EXPECT_EQ(keyOf(SDLK_BACKSPACE), eng::KeyCode::Backspace);
    EXPECT_EQ(keyOf(SDLK_AC_BACK), eng::KeyCode::Back);
    EXPECT_EQ(keyOf(SDLK_a), eng::KeyCode::Other);

    // Four events give two results: the first restore has no minimise before it, and the second
    // minimise repeats a state already reported.
    const std::vector<Seen> seen =
        translate({window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_MINIMIZED),
                   window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED)});
    ASSERT_EQ(seen.size(), 2u);  // a restore without a minimise is no foreground
    EXPECT_EQ(seen[0].kind, Kind::Background);
    EXPECT_EQ(seen[1].kind, Kind::Foreground);
}

// EngineTest supplies the `scene` and `frames()` used below; the translator tests above need no
// engine.
class LetterboxedFrame : public EngineTest {};

TEST_F(LetterboxedFrame, TakesTouchesInsideAndTheGameHoldsThemAtItsEdge) {
    // A 1600 x 900 window round a 4:3 frame: 200-pixel borders left and right.
    const eng::sdl::WindowGeometry wide{{1600, 900}, {1600, 900}, {200, 0, 1200, 900}};
    // The press at x = 100 and the finger at 0.05 * 1600 = 80 fall in the left border, so they
    // start no touch, and the first release ends none. The press at 800 lies inside, at 800 - 200
    // = 600. From then on points may leave the frame: 1500 gives 1300, and 10 gives -190.
    const std::vector<SDL_Event> events{
        mouse(SDL_MOUSEBUTTONDOWN, 100, 450),   mouse(SDL_MOUSEBUTTONUP, 100, 450),
        finger(SDL_FINGERDOWN, 3, 0.05f, 0.5f), mouse(SDL_MOUSEBUTTONDOWN, 800, 450),
        mouse(SDL_MOUSEMOTION, 1500, -20),      mouse(SDL_MOUSEBUTTONUP, 10, 10),
        finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f),  finger(SDL_FINGERUP, 4, 1, 1)};
    // In frame pixels; a point of a touch already down is passed on off the frame too.
    expectTouches(translate(events, wide), {{Kind::Input, TouchPhase::Began, 600, 450},
                                            {Kind::Input, TouchPhase::Moved, 1300, -20},
                                            {Kind::Input, TouchPhase::Ended, -190, 10},
                                            {Kind::Input, TouchPhase::Began, 600, 450},
                                            {Kind::Input, TouchPhase::Ended, 1400, 900}});

    // The game over that frame sees them in design units, held at the frame's edge.
    eng::Director& director = eng::Director::instance();
    // The frame without its borders, matching the translator's output, whose origin is the frame's
    // corner.
    director.getOpenGLView()->setFrameSize({1200, 900});
    std::vector<eng::Vec2> seen;
    auto record = [&seen](const eng::Touch& t) { seen.push_back(t.getLocation()); };
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    // The began callback has to return a bool, so it wraps `record`, which returns nothing and
    // serves directly for moves and ends.
    layer->addTouchListener({[&](const eng::Touch& t) {
                                 record(t);
                                 return true;
                             },
                             record, record, nullptr, false});
    // Kept across the loop, so that moves and releases are matched to their press.
    eng::sdl::InputTranslator input;
    for (const SDL_Event& e : events) {
        const eng::sdl::HostEvent h = input.translate(e, wide);
        if (h.kind == Kind::Input) director.queueEvent(h.input);
        // A frame after each event, ignored ones too, lets the touches reach the layer one by one.
        frames(1);
    }
    // Design units are 1024 x 768 with y pointing up. (600, 450) in the 1200 x 900 frame is its
    // middle, (512, 384). (1300, -20) is held at (1200, 0), the top right corner, so (1024, 768).
    // (-190, 10) is held at x = 0, with y = 768 * (900 - 10) / 900.
    const std::vector<eng::Vec2> want{
        {512, 384}, {1024, 768}, {0, 768 * 890.0f / 900}, {512, 384}, {1024, 0}};
    ASSERT_EQ(seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_FLOAT_EQ(seen[i].x, want[i].x) << i;
        EXPECT_FLOAT_EQ(seen[i].y, want[i].y) << i;
    }
}

TEST(InputTranslator, FullScreenAndMuteKeysAreTheWindowsOwn) {
    struct Case {
        const char* what;
        SDL_Event event;
        Kind kind;
    };
    const Case cases[] = {
        {"F11", key(SDLK_F11, SDL_KEYDOWN), Kind::ToggleFullscreen},
        {"Alt+Enter", key(SDLK_RETURN, SDL_KEYDOWN, KMOD_LALT), Kind::ToggleFullscreen},
        {"AltGr+keypad Enter", key(SDLK_KP_ENTER, SDL_KEYDOWN, KMOD_RALT), Kind::ToggleFullscreen},
        {"Enter alone", key(SDLK_RETURN, SDL_KEYDOWN), Kind::None},
        {"a held F11 repeats nothing", key(SDLK_F11, SDL_KEYDOWN, KMOD_NONE, 1), Kind::None},
        {"M", key(SDLK_m, SDL_KEYDOWN), Kind::ToggleMute},
        {"Shift+M", key(SDLK_m, SDL_KEYDOWN, KMOD_LSHIFT), Kind::ToggleMute},
        {"Ctrl+M is not mute", key(SDLK_m, SDL_KEYDOWN, KMOD_LCTRL), Kind::None},
        {"releasing F11", key(SDLK_F11), Kind::None},
        {"releasing M", key(SDLK_m), Kind::None},
    };
    for (const Case& c : cases) {
        // A new translator for each case, so no key state carries over from the one before.
        eng::sdl::InputTranslator input;
        EXPECT_EQ(input.translate(c.event, kHighDpi).kind, c.kind) << c.what;
    }
}

}  // namespace
