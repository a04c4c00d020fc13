/*
 * Creates a node from a file and hands it to one shared template that positions, scales and adds
 * it to the parent.
 */
#include "shell/node_helpers.h"

namespace {
template <typename NodeType>
NodeType* place(eng::Node* parent, NodeType* node, eng::Vec2 position, float scale,
                std::string_view name, int z) {
    // A file that yields no node gives the caller null and leaves the parent unchanged.
    if (!node) return nullptr;
    node->setPosition(position);
    node->setScale(scale);
    parent->addChild(node, z, name);
    return node;
}
}  // namespace

eng::Sprite* addSprite(eng::Node* parent, const std::string& file, eng::Vec2 position, float scale,
                       std::string_view name, int z) {
    return place(parent, eng::Sprite::create(file), position, scale, name, z);
}

eng::ParticleSystem* addParticles(eng::Node* parent, const std::string& file, eng::Vec2 position,
                                  float scale, std::string_view name) {
    return place(parent, eng::ParticleSystem::create(file), position, scale, name, 0);
}
