#pragma once
// The few process-wide values through which screens talk to each other. All zero at load and
// touched only on the engine's main thread.

#include "engine/geometry.h"

// Which room the loading screen opens: 2 bedroom, 3 kitchen, 4 bathroom, 5 hand care.
extern int Which_Level;
// 1 while an exit pop-up is on screen.
extern int open_check;
// The frame size in pixels at launch, before the design canvas was fixed.
extern eng::Size ResolutionSize;
extern float Device_Resosultion_Height;
