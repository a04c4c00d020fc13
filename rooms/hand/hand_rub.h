#pragma once
// The one rule the hand's five rubbing tools (shower, cotton bud, cotton, ice, spray) follow,
// each with its own values. On every move in which the tool's hit box meets a mark, the mark
// loses `step` opacity while it is at least `finishedBelow`; what finishes it depends on how the
// mark ends:
// - Turned (shower, cotton bud): the next contact that finds it below finishes it and turns it
//   one degree, so 255 - 3k ends 30, 27, finished;
// - Faded (cotton, ice, spray): the contact that takes it below finishes it at once, so a step of
//   3 ends 12, 9, finished.
// A finished mark is clear (opacity 0), its hint parks, and rubbing it again changes nothing.

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace handcare {

enum class MarkEnd { Turned, Faded };

struct HandRub {
    eng::Vec2 hitOffset;  // the hit's centre from the finger, design units times the ratios
    bool hitAtScaleS;     // false: the shower washes with the hit as set up (3 x s)
    int step;             // opacity off per contact
    int finishedBelow;    // a mark below this opacity is done
    MarkEnd end;
    bool soundsWhileWiping;  // the loop resumes on a wipe and pauses at the finish
    eng::Vec2 hintParked;    // points, outside the canvas
    bool markLeaves;         // the finished mark slips off the canvas after 0.1 s
};

struct HandMark {
    eng::Sprite* mark;
    eng::Sprite* hint;
};

enum class Contact { Missed, Wiped, Finished, Unchanged };

// One move's contact of `hit` with a mark. `loop` is the tool's looped effect; `jet`, when not
// null, is shown while the tool wipes and hidden when the mark finishes (the spray's mist). The
// room adds the reward when told the mark finished.
Contact rubMark(const HandRub& rule, const HandMark& mark, const eng::Node* hit, unsigned loop,
                eng::Node* jet);

// The task's end, tested after the marks on every move: every mark finished, and not yet told.
bool allMarksFinished(const HandRub& rule, eng::Sprite* const* marks, int count);
// Marks the task as told, on its first mark (turned 2 degrees, or hidden), so it ends once.
void markTaskOver(const HandRub& rule, eng::Sprite* first);

}  // namespace handcare
