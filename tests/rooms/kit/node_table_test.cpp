// Rows that the table reader makes into something other than a plain sprite.

#include <gtest/gtest.h>

#include "engine/layer.h"
#include "engine/progress_timer.h"
#include "game_fixture.h"
#include "rooms/kit/node_table.h"

namespace {

// buildNodes fills the pointer through the row's ROOM_NODE entry, which also gives the node its
// name, "liquid".
struct RevealNodes {
    eng::ProgressTimer* liquid = nullptr;
};

constexpr NodeRow<RevealNodes> kRows[] = {
    {ROOM_NODE(RevealNodes, liquid), .make = Make::Progress, .file = "CloseNormal.png",
     .at = {528, 307}},
};

class NodeTableTest : public GameTest {};

TEST_F(NodeTableTest, AProgressRowIsARadialRevealOfItsImageFromItsMiddleAtNothing) {
    eng::Layer* room = eng::Layer::create();
    RevealNodes nodes;
    buildNodes(NodeTable<RevealNodes>(kRows), room, ScreenLayout::read(), nodes);

    // Fatal, since the checks below go through the pointer.
    ASSERT_NE(nodes.liquid, nullptr);
    EXPECT_EQ(nodes.liquid->getName(), "liquid");
    EXPECT_EQ(nodes.liquid->getType(), eng::ProgressTimer::Type::Radial);
    EXPECT_EQ(nodes.liquid->getMidpoint(), (eng::Vec2{0.5f, 0.5f}));
    // At 0 percent none of the image shows, yet the sprite and the content size must already be
    // there.
    EXPECT_EQ(nodes.liquid->getPercentage(), 0);
    ASSERT_NE(nodes.liquid->getSprite(), nullptr);
    EXPECT_EQ(nodes.liquid->getContentSize().width, 40);
    // The layout read in this test leaves the row's point as written.
    EXPECT_EQ(nodes.liquid->getPosition(), (eng::Vec2{528, 307}));
}

}  // namespace
