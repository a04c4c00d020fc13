#include "engine/director.h"
#include "engine/layer.h"
#include "engine/scene.h"

namespace eng {

namespace {
// Scenes and layers span the canvas with their corner at their position.
void coverCanvas(Node* node) {
    node->setIgnoreAnchorPointForPosition(true);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setContentSize(Director::instance().getWinSize());
}
}  // namespace

Scene* Scene::create() {
    return makeNode<Scene>();
}

bool Scene::init() {
    coverCanvas(this);
    return true;
}

Layer* Layer::create() {
    return makeNode<Layer>();
}

bool Layer::init() {
    coverCanvas(this);
    return true;
}

}  // namespace eng
