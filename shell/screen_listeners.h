#pragma once
// Binds a screen's handlers to listeners on the screen's own layer, with its scene-graph
// priority; neither listener swallows, so a touch also reaches what lies below.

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
