#pragma once
// A tool the child picks up, drags and lets go: its state field and, for a tool with a working
// sound, the id of its looped effect. The room keeps one per tool, exposes both in the dump
// under its own names, and calls these from its touch steps in its own order of tools.

#include "engine/node.h"
#include "rooms/kit/hit_test.h"
#include "rooms/kit/room_sounds.h"
#include "rooms/kit/tool_handling.h"

// Every tool's state starts at rest and is 1 while held; each room gives its own finished
// values (2 or 3), and a finished tool is never taken again.
inline constexpr int kToolAtRest = 0;
inline constexpr int kToolInHand = 1;

enum class Loop { Playing, Paused };

struct HandTool {
    int state = kToolAtRest;
    unsigned soundId = 0;

    bool held() const { return state == kToolInHand; }
    // At rest and under the finger.
    bool takes(const eng::Node* tool, eng::Vec2 point) const {
        return state == kToolAtRest && inside(tool, point);
    }
    // In hand; touches lock until it is home again.
    void pickUp(int& touchLock) { pickUpTool(state, touchLock, nullptr); }
    // In hand, touches left free.
    void pickUpUnlocked() { state = kToolInHand; }

    // The working sound, looped, paused at once for a tool that sounds only while it scrubs.
    // A loop the field still holds is stopped first: a second pick-up leaves none behind.
    void startLoop(const char* file, Loop start) {
        startToolSound(soundId, file, start == Loop::Paused);
    }
    void resumeLoop() const;
    void pauseLoop() const;
    void stopLoop() { stopToolSound(soundId); }

    // Let go short: back to rest, "return_tool.mp3" unless told otherwise, home in 0.5 s with
    // back-in-out easing. `home` is in points.
    void goHome(eng::Node* tool, eng::Vec2 home, ReturnSound sound = ReturnSound::Play) {
        returnTool(state, tool, home, sound);
    }
    void finish(int finishedState) { state = finishedState; }
};
