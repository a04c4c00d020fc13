#pragma once
// The pick-up, drag and return of a hand-held tool. A room calls these from its touch handlers
// in its own order of tools; dragging is the room's: the tool and its companions are placed at
// the finger on every move.

#include "engine/node.h"

// A tool let go is home after this long, and the room lifts its touch lock then:
// SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds).
inline constexpr float kToolReturnSeconds = 0.5f;

// The tool is in hand, touches lock until it is home again, and its hint (if any) hides.
void pickUpTool(int& inHand, int& touchLock, eng::Node* pointer);

enum class ReturnSound { Play, None };

// The in-hand flag cleared, "return_tool.mp3" unless `sound` is None, and the tool flies home
// with back-in-out easing. Its looped sound is the room's to stop or pause first.
void returnTool(int& inHand, eng::Node* tool, eng::Vec2 home,
                ReturnSound sound = ReturnSound::Play);
