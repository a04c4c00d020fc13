#pragma once
// Everything a room is built from; a room's .cpp files include this. The guide for a room
// author is docs/room-kit.md.
//
// class X : public Room           the base: layout, header, touch lock, listeners, the shared
//                                 timed members, completion (kit/room.h)
// NodeRow<XNodes>, buildNodes     the room's layout tables (kit/node_table.h)
// HandTool                        a tool's state and looped sound (kit/hand_tool.h)
// DirtPatch, RubRule, rub         dirt rubbed away by opacity (kit/dirt_patch.h)
// Litter, BinRule                 litter carried into a bin (kit/litter.h)
// PuzzlePopup                     thumbs, pieces and targets in a pop-up (kit/puzzle_popup.h)
// inside, meets                   the two hit tests (kit/hit_test.h)
// marks                           render properties used as state marks (kit/marks.h)
// SCHEDULE_ONCE(member, delay)    a timed member scheduled by name (scheduled_member.h)
// SCHEDULE_REPEATED(member, {...}) the same, run a number of times (scheduled_member.h)

#include "rooms/kit/dirt_patch.h"
#include "rooms/kit/exit_popup_opener.h"
#include "rooms/kit/hand_tool.h"
#include "rooms/kit/hit_test.h"
#include "rooms/kit/litter.h"
#include "rooms/kit/marks.h"
#include "rooms/kit/node_table.h"
#include "rooms/kit/pointer_hint.h"
#include "rooms/kit/puzzle_popup.h"
#include "rooms/kit/room.h"
#include "rooms/kit/room_actions.h"
#include "rooms/kit/room_completion.h"
#include "rooms/kit/room_header.h"
#include "rooms/kit/room_setup.h"
#include "rooms/kit/room_sounds.h"
#include "rooms/kit/scheduled_member.h"
#include "rooms/kit/tool_handling.h"
#include "shell/node_helpers.h"
#include "shell/pulse.h"
#include "shell/screen_factory.h"
#include "shell/screen_layout.h"
#include "shell/touch_point.h"
