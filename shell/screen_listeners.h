#pragma once
// Binds a screen's handlers to listeners on the screen's own layer, with its scene-graph
// priority; a screen's listeners swallow nothing, so a touch also reaches what lies below,
// while a modal pop-up's swallow everything.

#include <utility>

#include "engine/input.h"

// The screen's onTouchBegan, onTouchMoved and onTouchEnded.
template <typename Screen>
void listenForTouches(Screen* screen) {
    eng::TouchListener touch;
    touch.began = [screen](const eng::Touch& t) { return screen->onTouchBegan(t); };
    touch.moved = [screen](const eng::Touch& t) { screen->onTouchMoved(t); };
    touch.ended = [screen](const eng::Touch& t) { screen->onTouchEnded(t); };
    screen->addTouchListener(std::move(touch));
}

// The screen's onKeyReleased.
template <typename Screen>
void listenForKeys(Screen* screen) {
    screen->addKeyListener({[screen](eng::KeyCode key) { screen->onKeyReleased(key); }});
}

// A modal pop-up's onTouchBegan and onKeyReleased: it swallows every touch and key, so that
// none reaches the screen it covers.
template <typename Popup>
void listenAsModal(Popup* popup) {
    eng::TouchListener touch;
    touch.began = [popup](const eng::Touch& t) { return popup->onTouchBegan(t); };
    touch.swallow = true;
    popup->addTouchListener(std::move(touch));
    popup->addKeyListener({[popup](eng::KeyCode key) { popup->onKeyReleased(key); }, true});
}
