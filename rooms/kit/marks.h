#pragma once
// Render properties that double as state marks. The dump and the checks from outside read them
// as they stand, so the values are exact; rooms test and set them only through these.

#include "engine/node.h"

// A piece of dirt finished by its tool, or a bubble rinsed, turns by this many degrees.
inline constexpr float kFinishedRotation = 1;
// A tool picked up once, or a bubble or germ already dealt with, drops to this opacity.
inline constexpr int kTouchedOpacity = 254;
// An item put where it belongs.
inline constexpr int kPlacedOpacity = 252;
// A pop-up's open mark (a node of the room that stays in view) once the pop-up has opened.
inline constexpr int kPopupOpenedOpacity = 250;
inline constexpr int kUntouchedOpacity = 255;

inline bool isMarkedFinished(const eng::Node* node) {
    return node->getRotation() == kFinishedRotation;
}
inline void markFinished(eng::Node* node) {
    node->setRotation(kFinishedRotation);
}

inline bool isUntouched(const eng::Node* node) {
    return node->getOpacity() == kUntouchedOpacity;
}
inline void markTouched(eng::Node* node) {
    node->setOpacity(kTouchedOpacity);
}

inline bool isMarkedPlaced(const eng::Node* node) {
    return node->getOpacity() == kPlacedOpacity;
}
inline void markPlaced(eng::Node* node) {
    node->setOpacity(kPlacedOpacity);
}

inline bool isMarkedOpened(const eng::Node* node) {
    return node->getOpacity() == kPopupOpenedOpacity;
}
inline void markOpened(eng::Node* node) {
    node->setOpacity(kPopupOpenedOpacity);
}
