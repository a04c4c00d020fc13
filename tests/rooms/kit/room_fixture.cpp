/*
 * Lets room tests find nodes by name, read where they stand and what the room's fields hold, and
 * drag a finger about. Lookups start at the running scene's first child, taken to be the room, so
 * a scene has to be started first. A missing node is reported as a test failure and comes back as
 * null, which leaves the test running. Positions come in two kinds: where() gives them in the
 * room's space, while expectAt() compares them in the space of the node's own parent.
 */
#include "room_fixture.h"

#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/scene_dump.h"
#include "headless_platform.h"
#include "particle_places.h"
#include "rooms/kit/marks.h"

namespace {

eng::Node* room() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    return scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
}

// Goes depth first: a child's whole subtree is searched before its next sibling. If two nodes
// share a name, the first one met that way wins. The parent itself is not looked at.
eng::Node* findBelow(eng::Node* parent, const std::string& name) {
    for (eng::Node* child : parent->getChildren()) {
        if (child->getName() == name) return child;
        if (eng::Node* found = findBelow(child, name)) return found;
    }
    return nullptr;
}

// Counts only direct children whose name is their own particle file, so a particle system named
// otherwise, or one lying deeper, is left out.
int countBursts(eng::Node* parent, const std::string& file) {
    int n = 0;
    for (eng::Node* child : parent->getChildren()) {
        auto* particles = dynamic_cast<eng::ParticleSystem*>(child);
        n += particles && particles->file() == file && child->getName() == file;
    }
    return n;
}

}  // namespace

void RoomTest::enterRoom(eng::Scene* scene, const std::string& screen) {
    start(scene);
    // A fatal failure leaves only this function; the calling test goes on unless it checks for
    // that itself.
    ASSERT_EQ(screenName(), screen);
}

eng::Node* RoomTest::find(const std::string& name) {
    return findIn(room(), name);
}

eng::Node* RoomTest::findIn(eng::Node* root, const std::string& name) {
    eng::Node* found = root ? findBelow(root, name) : nullptr;
    EXPECT_NE(found, nullptr) << "no node " << name;
    return found;
}

eng::Sprite* RoomTest::sprite(const std::string& name) {
    return dynamic_cast<eng::Sprite*>(find(name));
}

eng::Vec2 RoomTest::where(const std::string& name) {
    eng::Node* n = find(name);
    // A node's position is in its parent's space, so it goes out to the world and back into the
    // room. That makes nodes at different depths comparable.
    return room()->convertToNodeSpace(n->getParent()->convertToWorldSpace(n->getPosition()));
}

void RoomTest::expectAt(const std::string& name, eng::Vec2 p) {
    const eng::Node* n = find(name);
    if (!n) return;
    EXPECT_NEAR(n->getPositionX(), p.x, 1e-3) << name;
    EXPECT_NEAR(n->getPositionY(), p.y, 1e-3) << name;
}

bool RoomTest::finished(const std::string& name) {
    const eng::Node* n = find(name);
    return n && isMarkedFinished(n);
}

std::vector<int> RoomTest::fields(const std::string& name) {
    const nlohmann::json all = eng::dumpRunningScene()["fields"];
    EXPECT_TRUE(all.contains(name) && all[name].is_array()) << "no array field " << name;
    // A missing field has already failed the check above; the empty list merely lets the test
    // carry on.
    return all.value(name, std::vector<int>{});
}

int RoomTest::bursts(const std::string& file) {
    return countBursts(room(), file);
}

::testing::AssertionResult RoomTest::particlesInside(const std::string& jet,
                                                     const std::string& area) {
    auto* system = dynamic_cast<eng::ParticleSystem*>(find(jet));
    const eng::Node* box = find(area);
    if (!system || !box) return ::testing::AssertionFailure() << "no " << jet << " or " << area;
    // A jet with no particles would have none outside either and so pass unnoticed; it counts as a
    // failure instead.
    if (system->getParticleCount() == 0) return ::testing::AssertionFailure() << jet << " is dry";
    // The box in the room's space, from its corners through its parent.
    const eng::Rect local = box->getBoundingBox();
    // Read from right to left: from the space of the box's parent to the world, then from the
    // world into the room.
    const eng::Affine toRoom =
        room()->nodeToWorldTransform().inverted() * box->getParent()->nodeToWorldTransform();
    const eng::Rect inRoom = toRoom.applyToRect(local);
    int outside = 0;
    std::string first;
    for (const eng::Rect& square : particleBoxes(*system)) {
        // Only the middle of each particle is tested, so one may overhang the edge by half its
        // size and still count as inside.
        const eng::Vec2 at = room()->convertToNodeSpace({square.midX(), square.midY()});
        if (inRoom.containsPoint(at)) continue;
        // Counts every stray but keeps only the first one's place for the message.
        if (outside++ == 0) first = "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
    }
    if (outside == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << outside << " of " << system->getParticleCount() << " particles of " << jet
           << " outside " << area << " (" << inRoom.minX() << ".." << inRoom.maxX() << ", "
           << inRoom.minY() << ".." << inRoom.maxY() << "), first at " << first;
}

void RoomTest::expectJetInside(const std::string& jet, const std::string& area, eng::Vec2 from,
                               float toX) {
    // Forty moves on one spot, a frame each, give the jet time to fill before it is judged.
    rub(from, 40);
    EXPECT_TRUE(particlesInside(jet, area)) << "held still";
    // Sweeps to the left only, so toX must be less than from.x or nothing is swept. From 600 to
    // 555 it tries 600, 585 and 570; toX itself is not reached.
    for (float x = from.x; x > toX; x -= 15) {
        moveTo({x, from.y});
        EXPECT_TRUE(particlesInside(jet, area)) << "at x " << x;
    }
}

eng::EffectState RoomTest::sound(const std::string& idField) {
    return eng::AudioEngine::instance().effectState(unsigned(field(idField)));
}

// Each move also runs one frame, so game time passes: rub with 40 moves takes 40 frames.
void RoomTest::moveTo(eng::Vec2 p) {
    eng::HeadlessPlatform::touch(eng::TouchPhase::Moved, p.x, p.y);
    frames(1);
}

void RoomTest::rub(eng::Vec2 p, int moves) {
    for (int i = 0; i < moves; ++i) moveTo(p);
}

std::vector<std::string> RoomTest::childNames(const eng::Node* parent) {
    std::vector<std::string> names;
    for (const eng::Node* child : parent->getChildren()) names.push_back(child->getName());
    return names;
}

// A pattern such as "piece*3" stands for the entries 1 to 3 of "piece", named by entry(); one
// without a star is kept as it is. A number must follow the star, since std::stoi throws without
// one.
std::vector<std::string> RoomTest::expandNames(std::initializer_list<std::string> pattern) {
    std::vector<std::string> names;
    for (const std::string& p : pattern) {
        const size_t star = p.find('*');
        if (star == std::string::npos) {
            names.push_back(p);
            continue;
        }
        const int n = std::stoi(p.substr(star + 1));
        for (int i = 1; i <= n; ++i) names.push_back(entry(p.substr(0, star), i));
    }
    return names;
}
