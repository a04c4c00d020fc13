#pragma once
// What the five rooms share. Each room is its own layer class and calls these pieces:
//
// init:               if (!Layer::init()) return false;
//                     layout = beginRoomSetUp(this);
//                     the backgrounds (addSprite), then header.build(this, layout, RoomId::X);
//                     the room's own nodes; listenToRoomInput(this); return true;
// onTouchBegan:       header.touchBegan(touchPoint(this, touch));
//                     if (touchLock) return true;
//                     the room's tools in its order (pickUpTool, startToolSound); return true;
// onTouchEnded:       per tool in hand: stopToolSound, returnTool,
//                     SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
// onKeyReleased:      roomKeyReleased(this);
// Tool_Come_Sound:    playEffectOnce(kToolComeSound);
// Appreciation_Sound: playCompliment();
// Touch_Method:       touchLock = 0;
// View_Cmplt_Method:  completionParticles = completeRoom(header);

#include "app/node_helpers.h"
#include "app/pulse.h"
#include "app/screen_factory.h"
#include "app/screen_layout.h"
#include "app/touch_point.h"
#include "rooms/exit_popup_opener.h"
#include "rooms/pointer_hint.h"
#include "rooms/room_completion.h"
#include "rooms/room_header.h"
#include "rooms/room_setup.h"
#include "rooms/room_sounds.h"
#include "rooms/scheduled_member.h"
#include "rooms/tool_handling.h"
