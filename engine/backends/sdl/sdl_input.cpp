/*
 * Turns one SDL event into at most one HostEvent; whatever does not matter comes back as
 * Kind::None. Mouse and finger share a single touch, and owner_ records which of them holds it
 * from press to release. Positions are scaled to drawable pixels first, then made relative to the
 * frame. Because owner_, finger_ and background_ carry over between calls, one translator has to
 * see the events in order.
 */
#include "sdl_input.h"

namespace eng::sdl {

namespace {

bool isLeftButton(const SDL_Event& e) {
    // A finger also reaches SDL as a mouse; it is taken as a finger instead.
    return e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID;
}

}  // namespace

// Off the frame too: the director holds a touch on the frame, whoever reports it.
HostEvent InputTranslator::touch(TouchPhase phase, Vec2 drawable, const Rect& frame) {
    // With the frame's left edge at 100, a pointer at 350 gives 250, and one dragged out to 60
    // gives -40; nothing is clamped here.
    return {HostEvent::Kind::Input,
            TouchEvent{phase, drawable.x - frame.minX(), drawable.y - frame.minY()}};
}

HostEvent InputTranslator::keyDown(const SDL_KeyboardEvent& key) {
    // SDL repeats key-down while a key is held; without this, holding F11 would keep toggling full
    // screen.
    if (key.repeat) return {};
    const Uint16 mod = key.keysym.mod;
    const SDL_Keycode sym = key.keysym.sym;
    const bool alt = (mod & KMOD_ALT) != 0;
    if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)))
        return {HostEvent::Kind::ToggleFullscreen, {}};
    // Shift and Caps Lock do not matter, but M with Ctrl, Alt or GUI is left alone.
    if (sym == SDLK_m && (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0)
        return {HostEvent::Kind::ToggleMute, {}};
    return {};
}

HostEvent InputTranslator::goBackground(bool background) {
    // Minimising and the app's own background event can both report one change; only the first
    // gets through.
    if (background == background_) return {};
    background_ = background;
    return {background ? HostEvent::Kind::Background : HostEvent::Kind::Foreground, {}};
}

HostEvent InputTranslator::translate(const SDL_Event& e, const WindowGeometry& g) {
    const Size window = g.window, drawable = g.drawable;
    // Mouse positions come in window units: with a window 800 wide and a drawable of 1600, x 300
    // becomes 600. An empty window falls back to 1 to avoid dividing by zero.
    const float mouseX = window.width > 0 ? drawable.width / window.width : 1;
    const float mouseY = window.height > 0 ? drawable.height / window.height : 1;
    auto mouseAt = [&](Sint32 x, Sint32 y) { return Vec2{float(x) * mouseX, float(y) * mouseY}; };
    // SDL gives finger positions as fractions of the window, so they scale by the drawable alone.
    auto fingerAt = [&] {
        return Vec2{e.tfinger.x * drawable.width, e.tfinger.y * drawable.height};
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            const Vec2 at = mouseAt(e.button.x, e.button.y);
            // With no touch held, a press outside the frame leaves owner_ at None, so dragging
            // inside afterwards starts nothing.
            if (!isLeftButton(e) || owner_ != Owner::None || !g.frame.containsPoint(at)) return {};
            owner_ = Owner::Mouse;
            return touch(TouchPhase::Began, at, g.frame);
        }
        case SDL_MOUSEMOTION:
            if (owner_ != Owner::Mouse || e.motion.which == SDL_TOUCH_MOUSEID) return {};
            return touch(TouchPhase::Moved, mouseAt(e.motion.x, e.motion.y), g.frame);
        case SDL_MOUSEBUTTONUP:
            // The position is not checked: a release outside the frame must still end the touch,
            // or owner_ would block later presses.
            if (!isLeftButton(e) || owner_ != Owner::Mouse) return {};
            owner_ = Owner::None;
            return touch(TouchPhase::Ended, mouseAt(e.button.x, e.button.y), g.frame);
        case SDL_FINGERDOWN:
            if (owner_ != Owner::None || !g.frame.containsPoint(fingerAt())) return {};
            owner_ = Owner::Finger;
            finger_ = e.tfinger.fingerId;
            return touch(TouchPhase::Began, fingerAt(), g.frame);
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Lifting a second finger must not end the first one's touch.
            if (owner_ != Owner::Finger || e.tfinger.fingerId != finger_) return {};
            const bool up = e.type == SDL_FINGERUP;
            if (up) owner_ = Owner::None;
            return touch(up ? TouchPhase::Ended : TouchPhase::Moved, fingerAt(), g.frame);
        }
        case SDL_KEYDOWN:
            return keyDown(e.key);
        case SDL_KEYUP:
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                    return {HostEvent::Kind::Input, KeyEvent{KeyCode::Escape}};
                case SDLK_BACKSPACE:
                    return {HostEvent::Kind::Input, KeyEvent{KeyCode::Backspace}};
                case SDLK_AC_BACK:
                    return {HostEvent::Kind::Input, KeyEvent{KeyCode::Back}};
                default:
                    return {};
            }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    return goBackground(true);
                case SDL_WINDOWEVENT_RESTORED:
                    return goBackground(false);
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return {HostEvent::Kind::Resized, {}};
                default:
                    return {};
            }
        case SDL_APP_WILLENTERBACKGROUND:
            return goBackground(true);
        case SDL_APP_DIDENTERFOREGROUND:
            return goBackground(false);
        case SDL_QUIT:
            return {HostEvent::Kind::Quit, {}};
        default:
            return {};
    }
}

}  // namespace eng::sdl
