/*
 * Checks the geometry of nodes: bounding boxes, conversion between node and world space, and the
 * edge rules of Rect. Positions are in design units with y pointing up, and rotation is clockwise
 * in degrees. Expected values follow from the image size, 40 x 20, and the node's anchor, scale
 * and position.
 */
#include <gtest/gtest.h>

#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

using namespace eng;

class GeometryTest : public EngineTest {};

// The box starts at position - anchor × scaled size: for "scaled per axis" that is 100 - 0.5 × 80
// = 60 and 200 - 0.5 × 10 = 195. A quarter turn swaps the sides to 20 x 40, and a negative scale
// must still give a positive width.
TEST_F(GeometryTest, BoundingBoxesFromAnchorScaleAndRotation) {
    struct Case {
        const char* what;
        Vec2 anchor;
        float sx, sy, rotation;
        Rect expected;
    };
    // box.png is 40 x 20 design units; every sprite sits at (100, 200).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, 1, 1, 0, {80, 190, 40, 20}},
        {"corner anchor", {0, 0}, 1, 1, 0, {100, 200, 40, 20}},
        {"top-right anchor", {1, 1}, 1, 1, 0, {60, 180, 40, 20}},
        {"scaled per axis", {0.5f, 0.5f}, 2, 0.5f, 0, {60, 195, 80, 10}},
        {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {90, 180, 20, 40}},
        {"scale 0 is empty at its position", {0.5f, 0.5f}, 0, 0, 0, {100, 200, 0, 0}},
        {"flipped by negative scale", {0.5f, 0.5f}, -1, 1, 0, {80, 190, 40, 20}},
    };
    for (const Case& c : cases) {
        Sprite* s = Sprite::create("box.png");
        scene->addChild(s);
        s->setPosition(100, 200);
        s->setAnchorPoint(c.anchor);
        s->setScale(c.sx, c.sy);
        s->setRotation(c.rotation);
        const Rect box = s->getBoundingBox();
        EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3f) << c.what;
        EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3f) << c.what;
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3f) << c.what;
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3f) << c.what;
    }
}

// Positive angles turn clockwise, so -90 turns the pointer anticlockwise, from left (-1, 0) to
// down (0, -1).
TEST_F(GeometryTest, ClockwiseRotationTurnsALeftPointerDownAtMinusNinety) {
    Node* n = Node::create();
    scene->addChild(n);
    n->setRotation(-90);
    const Vec2 tip = n->nodeToParentTransform().apply({-1, 0});
    EXPECT_NEAR(tip.x, 0, 1e-6f);
    EXPECT_NEAR(tip.y, -1, 1e-6f);
}

TEST_F(GeometryTest, ChildBoxIsInItsParentsSpaceAndIgnoresItsScale) {
    Sprite* parent = Sprite::create("box.png");
    scene->addChild(parent);
    parent->setScale(3);
    Sprite* child = Sprite::create("box.png");
    parent->addChild(child);
    child->setPosition(20, 10);
    // The corner is (20 - 20, 10 - 10). The parent's scale of 3 would matter only outside the
    // parent's own space.
    EXPECT_EQ(child->getBoundingBox(), Rect(0, 0, 40, 20));
}

TEST_F(GeometryTest, LayerCollapsesOntoItsCentreAndItsAnchorDoesNotMoveIt) {
    Layer* popup = Layer::create();
    scene->addChild(popup);
    popup->setPosition(-1000, 0);
    popup->setScale(0);
    // At scale 0 each point lands on the layer's centre, (512, 384), shifted by the position. The
    // input point (10, 700) therefore has no influence.
    const Vec2 collapsed = popup->convertToWorldSpace({10, 700});
    EXPECT_EQ(collapsed, (Vec2{-1000 + 512, 384}));

    Layer* room = Layer::create();
    scene->addChild(room);
    room->setAnchorPoint({0.5f, 0});
    EXPECT_EQ(room->getBoundingBox(), Rect(0, 0, 1024, 768));
    // Squeezed under a 90-pixel banner of a 1080-pixel frame: the finger still hits what it is on.
    room->setScaleY(1.0f - 90.0f / 1080.0f);
    const Vec2 world = room->convertToWorldSpace({300, 600});
    const Vec2 back = room->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 300, 1e-3f);
    EXPECT_NEAR(back.y, 600, 1e-3f);
    EXPECT_NEAR(world.y, 600 * (1 - 90.0f / 1080.0f), 1e-3f);
}

// The far edges are at 10 + 20 = 30 and belong to the rectangle. Touching at a single corner
// counts as intersecting, and so does an empty rectangle lying inside.
TEST_F(GeometryTest, RectangleEdgesCount) {
    const Rect r(10, 10, 20, 20);
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_TRUE(r.containsPoint({30, 30}));
    EXPECT_FALSE(r.containsPoint({30.01f, 30}));
    EXPECT_TRUE(r.intersectsRect(Rect(30, 30, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(30.5f, 30, 5, 5)));
    EXPECT_TRUE(r.intersectsRect(Rect(15, 15, 0, 0)));
}

// A missing picture gives a usable sprite of size 0 rather than null, and its name is recorded.
// The closing frames make the loop run with such a sprite in the scene.
TEST_F(GeometryTest, UnreadableImageGivesAnEmptySprite) {
    Sprite* s = Sprite::create("no such picture.png");
    ASSERT_NE(s, nullptr);
    scene->addChild(s);
    s->setPosition(50, 60);
    EXPECT_FALSE(s->getTexture()->ok);
    EXPECT_EQ(s->getBoundingBox(), Rect(50, 60, 0, 0));
    EXPECT_EQ(FileUtils::instance().missing().count("no such picture.png"), 1u);
    frames(2);
}
