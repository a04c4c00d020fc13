#include "sdl_input.h"

namespace eng::sdl {

namespace {

bool isLeftButton(const SDL_Event& e) {
    // A finger also reaches SDL as a mouse; it is taken as a finger instead.
    return e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID;
}

}  // namespace

HostEvent InputTranslator::touch(TouchPhase phase, float x, float y) {
    return {HostEvent::Kind::Input, TouchEvent{phase, x, y}};
}

HostEvent InputTranslator::goBackground(bool background) {
    if (background == background_) return {};
    background_ = background;
    return {background ? HostEvent::Kind::Background : HostEvent::Kind::Foreground, {}};
}

HostEvent InputTranslator::translate(const SDL_Event& e, Size window, Size frame) {
    const float mouseX = window.width > 0 ? frame.width / window.width : 1;
    const float mouseY = window.height > 0 ? frame.height / window.height : 1;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (!isLeftButton(e) || owner_ != Owner::None) return {};
            owner_ = Owner::Mouse;
            return touch(TouchPhase::Began, float(e.button.x) * mouseX, float(e.button.y) * mouseY);
        case SDL_MOUSEMOTION:
            if (owner_ != Owner::Mouse || e.motion.which == SDL_TOUCH_MOUSEID) return {};
            return touch(TouchPhase::Moved, float(e.motion.x) * mouseX, float(e.motion.y) * mouseY);
        case SDL_MOUSEBUTTONUP:
            if (!isLeftButton(e) || owner_ != Owner::Mouse) return {};
            owner_ = Owner::None;
            return touch(TouchPhase::Ended, float(e.button.x) * mouseX, float(e.button.y) * mouseY);
        case SDL_FINGERDOWN:
            if (owner_ != Owner::None) return {};
            owner_ = Owner::Finger;
            finger_ = e.tfinger.fingerId;
            return touch(TouchPhase::Began, e.tfinger.x * frame.width, e.tfinger.y * frame.height);
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (owner_ != Owner::Finger || e.tfinger.fingerId != finger_) return {};
            const bool up = e.type == SDL_FINGERUP;
            if (up) owner_ = Owner::None;
            return touch(up ? TouchPhase::Ended : TouchPhase::Moved, e.tfinger.x * frame.width,
                         e.tfinger.y * frame.height);
        }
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
