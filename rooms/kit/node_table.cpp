/*
 * Turns a table row into a ready node: createFor picks the engine class, setUp places, scales and
 * shows it, and makeNode joins the two. Motion is separate, so a caller starts it with startMotion
 * on the finished node, giving the scale the node should rest at. makeNode does not attach the
 * node to a parent; that too is left to the caller.
 */
#include "rooms/kit/node_table.h"

#include "engine/actions.h"
#include "engine/layer.h"
#include "engine/node_grid.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "rooms/kit/pointer_hint.h"
#include "shell/pulse.h"

namespace node_table_detail {
namespace {

eng::Node* createFor(const Look& row) {
    switch (row.make) {
        case Make::Sprite:
            return eng::Sprite::create(row.file);
        case Make::Pointer:
            return eng::Sprite::create(kPointerImage);
        // The image only gives the area its size; setUp keeps the node hidden.
        case Make::HitArea:
            return eng::Sprite::create("CloseNormal.png");
        case Make::Popup:
            return eng::Layer::create();
        case Make::Particles:
            return eng::ParticleSystem::create(row.file);
        case Make::Jet: {
            // Water left behind by a moving tool would land where nothing is cleaned.
            eng::ParticleSystem* jet = eng::ParticleSystem::create(row.file);
            if (jet) jet->setPositionType(eng::ParticleSystem::PositionType::Relative);
            return jet;
        }
        case Make::Grid:
            return eng::NodeGrid::create();
        case Make::Progress:
            return eng::ProgressTimer::create(eng::Sprite::create(row.file));
    }
    return nullptr;
}

void setUp(eng::Node* node, const Look& row, const ScreenLayout& layout) {
    // A parked row's position is used as it stands, while others go through the layout.
    node->setPosition(row.place == Place::Parked ? row.at : layout.at(row.at));
    node->setScale(row.make == Make::Grid ? 1 : row.scale * layout.scale());
    // This must follow setScale, which sets both axes. With scale 1, a layout scale of 0.5,
    // widthRatio 1 and ratioX 0.6, the node ends 0.6 wide and 0.5 high; a widthRatio of 0 keeps
    // the width at 0.5.
    if (row.widthRatio != 0) node->setScaleX(row.widthRatio * layout.ratioX);
    // Layers and grids keep the anchors they are made with; particles centre on theirs.
    if (row.make != Make::Popup && row.make != Make::Grid) node->setAnchorPoint(row.anchor);
    node->setRotation(row.rotation);
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) sprite->setFlippedX(row.flipped);
    // A hit area stays hidden whatever its row says; inside() reads only the bounding box, so
    // touches still find it.
    node->setVisible(row.visible && row.make != Make::HitArea);
}

// The germs' idle halves: turn to `degrees` and scale to `scale` in 0.5 s, with a hop if asked.
eng::ActionPtr swayHalf(float degrees, float scale, bool hop) {
    if (hop)
        return eng::Spawn::create(eng::RotateTo::create(0.5f, degrees),
                                  eng::JumpBy::create(0.5f, {0, 0}, 10, 1),
                                  eng::ScaleTo::create(0.5f, scale));
    return eng::Spawn::create(eng::RotateTo::create(0.5f, degrees),
                              eng::ScaleTo::create(0.5f, scale));
}

// Leans to -10 degrees while growing to 1.1 times s, then to 10 degrees while shrinking to s, one
// second in all. Both halves aim at fixed values, so repeating them builds up no drift.
eng::ActionPtr sway(float s, bool hop) {
    const float grown = static_cast<float>(1.1 * s);
    return eng::RepeatForever::create(
        eng::Sequence::create(swayHalf(-10, grown, hop), swayHalf(10, s, hop)));
}

}  // namespace

void startMotion(eng::Node* node, Motion motion, float s) {
    switch (motion) {
        case Motion::None:
            return;
        case Motion::Pulse:
            node->runAction(makePulse(s));
            return;
        case Motion::BobDown:
            startBob(node, Bob::Down);
            return;
        case Motion::BobUp:
            startBob(node, Bob::Up);
            return;
        case Motion::BobLeft:
            startBob(node, Bob::Left);
            return;
        case Motion::BobRight:
            startBob(node, Bob::Right);
            return;
        case Motion::Rock:
            // The turns go to 10 and 0 degrees outright, so a rotation set by the row is lost once
            // this starts.
            node->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::RotateTo::create(0.3f, 10), eng::RotateTo::create(0.3f, 0))));
            return;
        case Motion::Sway:
            node->runAction(sway(s, false));
            return;
        case Motion::Hop:
            node->runAction(sway(s, true));
            return;
        case Motion::Waves:
            node->runAction(eng::RepeatForever::create(eng::Waves3D::create(10, 15, 15, 5, 10)));
            return;
        case Motion::Tilt:
            // Runs once, leaving the node tilted 30 degrees about the x axis.
            node->runAction(eng::RotateTo::create(0.1f, eng::Vec3{30, 0, 0}));
            return;
    }
}

// Returns null when the engine object could not be made, so callers must check before using it.
eng::Node* makeNode(const Look& look, const ScreenLayout& layout) {
    eng::Node* node = createFor(look);
    if (node) setUp(node, look, layout);
    return node;
}

}  // namespace node_table_detail
