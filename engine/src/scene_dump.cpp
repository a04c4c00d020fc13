/*
 * Turns the running scene into JSON. dumpRunningScene() writes the director's state, then the
 * state fields of the scene's first layer through fieldsOf(), then the node tree through
 * describeNode(), which calls itself for the children. It works on the live nodes, so the tree
 * must not change during the call.
 */
#include "engine/scene_dump.h"

#include "engine/button.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace eng {

namespace {

const char* kindName(NodeKind k) {
    switch (k) {
        case NodeKind::Node:
            return "node";
        case NodeKind::Scene:
            return "scene";
        case NodeKind::Layer:
            return "layer";
        case NodeKind::Sprite:
            return "sprite";
        case NodeKind::Label:
            return "label";
        case NodeKind::Progress:
            return "progress";
        case NodeKind::Particles:
            return "particles";
        case NodeKind::Grid:
            return "grid";
        case NodeKind::Button:
            return "button";
    }
    // Reached only for a value outside the listed kinds.
    return "node";
}

// Gives an empty object when there is no layer.
nlohmann::json fieldsOf(const Layer* screen) {
    nlohmann::json fields = nlohmann::json::object();
    if (!screen) return fields;
    for (const Layer::Field& f : screen->stateFields()) {
        // A lone value is written as a plain number, a longer field as a list. A name containing
        // '[' stays a list even with one value, so its shape does not depend on its length.
        if (f.count == 1 && f.name.find('[') == std::string::npos && f.values) {
            fields[f.name] = *f.values;
            continue;
        }
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < f.count; ++i) list.push_back(f.values[i]);
        fields[f.name] = list;
    }
    return fields;
}

}  // namespace

// The node must not be null, as it is read at once. Common keys are written for every kind; the
// switch adds the one that tells what this kind shows.
nlohmann::json describeNode(Node* node) {
    nlohmann::json j;
    j["name"] = node->getName();
    j["kind"] = kindName(node->kind());
    switch (node->kind()) {
        // The casts in this switch are unchecked and rely on kind() matching the real class. A new
        // kind needs its own name in kindName() and, if it has content, a case here.
        case NodeKind::Sprite:
            j["image"] = static_cast<Sprite*>(node)->imageFile();
            break;
        case NodeKind::Button:
            j["image"] = static_cast<Button*>(node)->imageFile();
            break;
        case NodeKind::Label:
            j["text"] = static_cast<Label*>(node)->getString();
            break;
        case NodeKind::Progress:
            j["percent"] = static_cast<ProgressTimer*>(node)->getPercentage();
            break;
        case NodeKind::Particles:
            j["file"] = static_cast<ParticleSystem*>(node)->file();
            break;
        default:
            break;
    }
    j["x"] = node->getPositionX();
    j["y"] = node->getPositionY();
    j["sx"] = node->getScaleX();
    j["sy"] = node->getScaleY();
    j["rot"] = node->getRotation();
    j["opacity"] = node->getOpacity();
    j["visible"] = node->isVisible();
    j["z"] = node->getLocalZOrder();
    j["anchor"] = {node->getAnchorPoint().x, node->getAnchorPoint().y};
    // Present for all nodes, but false for anything that is not a sprite; the kind is tested
    // before the cast.
    j["flipX"] = node->kind() == NodeKind::Sprite && static_cast<Sprite*>(node)->isFlippedX();
    const Rect box = node->getBoundingBox();
    j["box"] = {box.origin.x, box.origin.y, box.size.width, box.size.height};
    j["actions"] = node->getNumberOfRunningActions();
    nlohmann::json children = nlohmann::json::array();
    // Uses the sorted order rather than the order of getChildren(), so the list can differ from
    // the order in which children were added.
    for (Node* child : node->sortedChildren()) children.push_back(describeNode(child));
    // Moved, since copying would duplicate the whole subtree again at each level up.
    j["children"] = std::move(children);
    return j;
}

nlohmann::json dumpRunningScene() {
    Director& d = Director::instance();
    nlohmann::json j;
    j["t"] = d.time();
    j["screen"] = d.runningScreenName();
    j["paused"] = d.isPaused();
    const Layer* screen = nullptr;
    // Only direct children are searched, and the first layer wins; layers deeper down do not
    // supply fields.
    if (Scene* s = d.getRunningScene())
        for (Node* child : s->getChildren())
            if (child->kind() == NodeKind::Layer) {
                screen = static_cast<const Layer*>(child);
                break;
            }
    j["fields"] = fieldsOf(screen);
    // Without a running scene the root is JSON null, while the fields are an empty object.
    j["root"] = d.getRunningScene() ? describeNode(d.getRunningScene()) : nlohmann::json();
    return j;
}

}  // namespace eng
