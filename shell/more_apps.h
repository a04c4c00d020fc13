#pragma once
// The ways out of the game and the grown-ups' settings, behind the grown-ups' gate unless the
// host guards them with a gate of its own (LaunchSettings).

#include <functional>

#include "engine/node.h"

// `screen` is where the gate opens: the screen layer the button belongs to, or the pop-up.
void openMoreApps(eng::Node* screen);

// Any way out or grown-ups' setting: `then` runs once the gate is solved, or at once when the
// host has a gate of its own.
void openBehindGate(eng::Node* screen, std::function<void()> then);
