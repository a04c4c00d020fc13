/*
 * Walks the running scene's node tree depth first and lists the named nodes that touch the canvas.
 * Visibility is handed down from parent to child, so one hidden ancestor marks its whole subtree
 * as not shown without dropping it from the list. The list is a snapshot of copies, and a lookup
 * returns a pointer into the caller's vector.
 */
#include "scene_targets.h"

#include "engine/affine.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace soak {

namespace {

constexpr eng::Rect kCanvas{0, 0, 1024, 768};

void collect(const eng::Node* node, bool shown, std::vector<Target>& out) {
    shown = shown && node->isVisible() && node->getScaleX() != 0 && node->getScaleY() != 0;
    if (!node->getName().empty()) {
        const eng::Size size = node->getContentSize();
        const eng::Rect box =
            node->nodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
        const eng::Rect hitBox = node->getBoundingBox();
        auto onCanvas = [](const eng::Rect& r) {
            return r.size.width > 0 && r.size.height > 0 && r.intersectsRect(kCanvas);
        };
        if (onCanvas(box) || onCanvas(hitBox)) {
            const std::string& name = node->getName();
            // The area counts whole, even where it hangs off the canvas: the limit is about
            // 471,859 square units, so 1024 x 500 is a backdrop and 1024 x 400 is not.
            const bool backdrop =
                box.size.width * box.size.height > 0.6f * kCanvas.size.width * kCanvas.size.height;
            out.push_back({name, box, hitBox, shown && onCanvas(box),
                           name.find("Pointer") != std::string::npos, backdrop});
        }
    }
    for (const eng::Node* child : node->getChildren()) collect(child, shown, out);
}

}  // namespace

std::vector<Target> sceneTargets() {
    std::vector<Target> out;
    if (const eng::Scene* scene = eng::Director::instance().getRunningScene())
        collect(scene, true, out);
    return out;
}

const Target* findShown(const std::vector<Target>& targets, const std::string& name) {
    for (const Target& t : targets)
        if (t.shown && t.name == name) return &t;
    return nullptr;
}

}  // namespace soak
