#pragma once
// Dirt that a tool rubs away by opacity, and the one rub routine every room's tools share.
// A piece loses `step` opacity on every move in which the tool's box meets it; a move that
// finds it below kDirtLeft finishes it instead, once: it is marked finished (a turn of one
// degree), its hint parks and the tool's paused loop pauses again. The room adds its own reward
// (sound, particles, compliment) when told a piece finished.

#include "engine/sprite.h"

// Dirt below this opacity is finished by the next contact.
inline constexpr int kDirtLeft = 20;

struct DirtPatch {
    eng::Sprite* dirt;
    eng::Sprite* hint = nullptr;  // its pointer, if it has one
};

// When, in a contact, the tool's loop resumes or the patch's hint hides.
enum class OnContact { Always, WhileWiping, AtFinish, Never };

struct RubRule {
    int step;  // opacity off per contact
    OnContact resumeLoop = OnContact::Always;
    OnContact hideHint = OnContact::Always;
    bool pauseAtFinish = true;  // false when the room stops every effect instead
    bool clearAtFinish = true;  // opacity 0 when finished, else it keeps the last
    // false for dirt that is finished without the turn: its tool's task ends with it, so it is
    // never rubbed again
    bool markAtFinish = true;
};

enum class Rubbed {
    Missed,       // the boxes do not meet
    Wiped,        // opacity lowered
    Finished,     // finished by this contact
    WasFinished,  // met, but finished before
};

// One move's contact of `tool` with the patch; `soundId` is the tool's looped effect (0: none).
Rubbed rub(const DirtPatch& patch, const eng::Node* tool, const RubRule& rule, unsigned soundId);
