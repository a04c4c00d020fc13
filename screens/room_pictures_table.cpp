// Writes the C++ table behind screens/room_pictures.h: builds every registered room headless,
// runs its first frame and sorts the room's pictures into those that frame shows and the rest,
// by the rules the frame renderer draws by. Run by the build:
//   room_pictures_table ASSET_DIR OUTPUT.cpp

#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/particle_system.h"
#include "engine/picture_preloader.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "headless_platform.h"
#include "rooms/kit/room_navigation.h"
#include "screens/room_registry.h"

namespace {

// One room's picture names. Both lists are filled from sets, so they are sorted and free of
// duplicates, and no name is in both.
struct Sorted {
    std::vector<std::string> first, later;
};

// The texture the node itself draws, not its children's. A button gives the one for its present
// state, a progress bar that of its inner sprite, and kinds not listed give null.
const eng::Texture* shownTexture(eng::Node* node) {
    switch (node->kind()) {
        case eng::NodeKind::Sprite:
            return static_cast<eng::Sprite*>(node)->getTexture();
        case eng::NodeKind::Button:
            return static_cast<eng::Button*>(node)->currentTexture();
        case eng::NodeKind::Particles:
            return static_cast<eng::ParticleSystem*>(node)->getTexture();
        case eng::NodeKind::Progress: {
            eng::Sprite* s = static_cast<eng::ProgressTimer*>(node)->getSprite();
            return s ? s->getTexture() : nullptr;
        }
        default:
            return nullptr;
    }
}

// As the renderer: nothing below a hidden node or one at scale 0, no picture that is clear or
// wholly off the canvas.
void collectShown(eng::Node* node, const eng::Affine& parentToWorld, std::set<std::string>& out) {
    // Leaves the whole subtree out, whereas zero opacity below drops only the node's own picture
    // and its children are still visited.
    if (!node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return;
    const eng::Affine toWorld = parentToWorld * node->nodeToParentTransform();
    if (const eng::Texture* t = shownTexture(node); t && t->ok && node->getOpacity() > 0) {
        const eng::Size size = node->getContentSize();
        // The node's box in canvas coordinates. Touching an edge counts as shown: a picture 100
        // wide with its left side at -100 is in, at -101 it is out.
        const eng::Rect box = toWorld.applyToRect({0, 0, size.width, size.height});
        const eng::Size canvas = eng::Director::instance().getWinSize();
        if (box.maxX() >= 0 && box.maxY() >= 0 && box.minX() <= canvas.width &&
            box.minY() <= canvas.height)
            out.insert(t->name);
    }
    // Visited even when this node's own box is off the canvas, since a child may lie inside it.
    for (eng::Node* child : node->getChildren()) collectShown(child, toWorld, out);
}

// Drops what the previous room left in the director. Frame and design size are equal, so nothing
// is stretched and the canvas is 1024 x 768. It has to come before the room's scene is made, so
// that the room is laid out for this view.
void freshDirector() {
    eng::Director& d = eng::Director::instance();
    d.reset();
    eng::GLView* view = eng::GLView::create("table", {1024, 768});
    view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);
    d.setOpenGLView(view);
}

Sorted sortPictures(const RoomEntry& room) {
    freshDirector();
    eng::Director& d = eng::Director::instance();
    d.runWithScene(room.createScene());
    // Exactly one frame: a picture still waiting off the canvas for its entrance ends up in the
    // later list.
    d.mainLoop(d.getAnimationInterval());
    std::set<std::string> shown;
    collectShown(d.getRunningScene(), {}, shown);
    Sorted sorted{{shown.begin(), shown.end()}, {}};
    std::set<std::string> rest;
    // All the scene's textures, hidden nodes included, less those already shown. One that failed
    // to load goes into neither list.
    for (const eng::TextureRef& t : eng::texturesIn(d.getRunningScene()))
        if (t->ok && !shown.count(t->name)) rest.insert(t->name);
    sorted.later.assign(rest.begin(), rest.end());
    return sorted;
}

void writeNames(std::ostream& out, const std::vector<std::string>& names) {
    for (const std::string& name : names) out << "    \"" << name << "\",\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: room_pictures_table ASSET_DIR OUTPUT.cpp\n";
        return 2;
    }
    eng::HeadlessPlatform platform;
    eng::setPlatform(&platform);
    eng::FileUtils::instance().setAssetRoot(argv[1]);
    // Each room as the game shows it, its next button included.
    setRoomNavigation({.nextLevel = &nextLevelOf});
    // All rooms are run before the output file is opened, so the file is written from finished
    // lists.
    std::vector<Sorted> rooms;
    for (const RoomEntry& room : registeredRooms()) rooms.push_back(sortPictures(room));
    // The director lets go of the last room while the platform is still set, and only then is the
    // platform taken away.
    eng::Director::instance().reset();
    eng::setPlatform(nullptr);

    std::ofstream out(argv[2]);
    out << "// Made by room_pictures_table at build time from the rooms as they are.\n"
           "#include \"screens/room_pictures.h\"\n\n"
           "#include <cstddef>\n\n"
           "namespace {\n\n"
           "constexpr const char* kPictures[] = {\n";
    // Running index into the one flat array of names. Each room adds two bounds and the end adds
    // one, so five rooms give 11. A first room with 3 first and 4 later pictures gives 0, 3 and 7,
    // and the second room starts at 7.
    std::size_t at = 0;
    std::vector<std::size_t> bounds;
    for (const Sorted& room : rooms) {
        bounds.push_back(at);
        writeNames(out, room.first);
        at += room.first.size();
        bounds.push_back(at);
        writeNames(out, room.later);
        at += room.later.size();
    }
    bounds.push_back(at);
    // The closing null keeps the array legal when there are no names. It is not counted in the
    // bounds, so no span reaches it.
    out << "    nullptr,  // never empty\n};\n\n"
           "// Where each room's first and later pictures begin, in room order.\n"
           "constexpr std::size_t kBounds[] = {";
    for (std::size_t b : bounds) out << b << ", ";
    // The written lookup finds a room by its id: Bedroom is 1, so i is 2, its first pictures run
    // from kBounds[2] to kBounds[3] and its later ones on to kBounds[4]. This relies on the
    // registry listing rooms in id order.
    out << "};\n\n"
           "}  // namespace\n\n"
           "RoomPictures roomPictures(RoomId room) {\n"
           "    const std::size_t i = static_cast<std::size_t>(room) * 2;\n"
           "    return {{kPictures + kBounds[i], kPictures + kBounds[i + 1]},\n"
           "            {kPictures + kBounds[i + 1], kPictures + kBounds[i + 2]}};\n"
           "}\n";
    // Closed before the test so that buffered output is flushed and a failed last write is noticed
    // too. A file that could not be opened is also caught here.
    out.close();
    if (!out) {
        std::cerr << "room_pictures_table: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
