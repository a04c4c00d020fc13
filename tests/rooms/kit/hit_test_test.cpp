// The room kit's two hit tests on the edge cases: edges, corners, and boxes emptied by scale 0,
// which a touch never lands in but a tool's box meets at their point.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/node.h"
#include "game_fixture.h"
#include "rooms/kit/hit_test.h"

namespace {

// A 60 x 40 box centred on (100, 100), or an empty one there at scale 0.
eng::Node* box(float scale = 1, eng::Vec2 at = {100, 100}) {
    eng::Node* node = eng::Node::create();
    node->setContentSize({60, 40});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(at);
    node->setScale(scale);
    return node;
}

struct PointCase {
    const char* what;
    float scale;
    eng::Vec2 point;
    bool inside;
};

void PrintTo(const PointCase& c, std::ostream* out) {
    *out << c.what;
}

// On a fresh game, so that the nodes go back to the engine's pool.
class PointInBox : public GameTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointInBox, AnswersAsTheCaseSays) {
    const PointCase& c = GetParam();
    EXPECT_EQ(inside(box(c.scale), c.point), c.inside);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PointInBox,
    ::testing::Values(PointCase{"centre", 1, {100, 100}, true},
                      PointCase{"left edge", 1, {70, 100}, true},
                      PointCase{"top right corner", 1, {130, 120}, true},
                      PointCase{"just outside", 1, {130.01f, 100}, false},
                      PointCase{"empty box, on its point", 0, {100, 100}, false},
                      PointCase{"empty box, near it", 0, {100.5f, 100}, false}));

struct MeetCase {
    const char* what;
    float scaleA;
    eng::Vec2 atA;
    float scaleB;
    eng::Vec2 atB;
    bool meet;
};

void PrintTo(const MeetCase& c, std::ostream* out) {
    *out << c.what;
}

class BoxMeetsBox : public GameTest, public ::testing::WithParamInterface<MeetCase> {};

TEST_P(BoxMeetsBox, AnswersAsTheCaseSaysEitherWayRound) {
    const MeetCase& c = GetParam();
    eng::Node* a = box(c.scaleA, c.atA);
    eng::Node* b = box(c.scaleB, c.atB);
    EXPECT_EQ(meets(a, b), c.meet);
    EXPECT_EQ(meets(b, a), c.meet);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, BoxMeetsBox,
    ::testing::Values(MeetCase{"overlapping", 1, {100, 100}, 1, {120, 110}, true},
                      MeetCase{"sharing an edge", 1, {100, 100}, 1, {160, 100}, true},
                      MeetCase{"sharing a corner", 1, {100, 100}, 1, {160, 140}, true},
                      MeetCase{"apart", 1, {100, 100}, 1, {160.01f, 100}, false},
                      MeetCase{"an empty box inside", 1, {100, 100}, 0, {110, 90}, true},
                      MeetCase{"an empty box on the edge", 1, {100, 100}, 0, {130, 100}, true},
                      MeetCase{"an empty box outside", 1, {100, 100}, 0, {131, 100}, false},
                      MeetCase{"two empty boxes at one point", 0, {100, 100}, 0, {100, 100}, true},
                      MeetCase{"two empty boxes apart", 0, {100, 100}, 0, {101, 100}, false}));

}  // namespace
