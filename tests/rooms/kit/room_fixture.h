#pragma once
// What every room test needs on top of a fresh game: the running room's nodes by their field
// names, where they stand, the dump's fields, the particle bursts and the tools' sounds, and a
// finger that holds, moves, rubs and lets go. A room's own fixture derives from it, enters the
// room in SetUp() and adds its task drivers, so that a test reads like the room's task list.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "game_fixture.h"

class RoomTest : public GameTest {
  protected:
    // Runs `scene` as the first scene and checks that `screen` is running.
    void enterRoom(eng::Scene* scene, const std::string& screen);

    // A node of the room by the name of the field that keeps it ("item[2]"), pop-ups included.
    static eng::Node* find(const std::string& name);
    // The same below `root`.
    static eng::Node* findIn(eng::Node* root, const std::string& name);
    static eng::Sprite* sprite(const std::string& name);
    // Where a node stands in the room's own space (a pop-up's child through its pop-up).
    static eng::Vec2 where(const std::string& name);
    // The node's own position, within a thousandth.
    static void expectAt(const std::string& name, eng::Vec2 p);
    static int opacity(const std::string& name) { return find(name)->getOpacity(); }
    static bool shown(const std::string& name) { return find(name)->isVisible(); }
    // The dirt's finished mark.
    static bool finished(const std::string& name);
    // An array field, entries 1.. as the dump shows them.
    static std::vector<int> fields(const std::string& name);
    static int field(const std::string& name, int i) { return fields(name).at(size_t(i - 1)); }
    using GameTest::field;
    // The particle effects made during play from `file`, on the room's own layer.
    static int bursts(const std::string& file);
    // Whether every live particle of the effect `jet` stands inside the box of `area` (both in
    // the room's own space); fails when none is alive.
    static ::testing::AssertionResult particlesInside(const std::string& jet,
                                                      const std::string& area);
    // The held tool rubs at `from` until its jet is full, then sweeps left to `toX`; every live
    // particle of `jet` stays inside `area` all the while.
    static void expectJetInside(const std::string& jet, const std::string& area, eng::Vec2 from,
                                float toX);
    // The state of the looped effect whose id the field `idField` holds.
    static eng::EffectState sound(const std::string& idField);

    // Touches, one frame each.
    static void hold(eng::Vec2 p) { press(p.x, p.y); }
    static void moveTo(eng::Vec2 p);
    static void letGo(eng::Vec2 p) { release(p.x, p.y); }
    static void tapAt(eng::Vec2 p) { tap(p.x, p.y); }
    // `moves` move events at the same place, as a finger rubbing on one spot.
    static void rub(eng::Vec2 p, int moves);
    // Rubs at `p` until `done` holds, at most `limit` moves; the number of moves it took.
    template <typename Done>
    static int rubUntil(eng::Vec2 p, Done done, int limit = 400) {
        int moves = 0;
        while (!done() && moves < limit) {
            moveTo(p);
            ++moves;
        }
        return moves;
    }
    // Rubs on the dirt `name` itself until it carries the finished mark.
    static int rubUntilFinished(const std::string& name, int limit = 400) {
        return rubUntil(
            where(name), [&] { return finished(name); }, limit);
    }
    // Node names from a pattern: "dirt*4" stands for dirt[1] to dirt[4], other words for
    // themselves.
    static std::vector<std::string> expandNames(std::initializer_list<std::string> pattern);
    // The names of a node's children, in the order they were added.
    static std::vector<std::string> childNames(const eng::Node* parent);
    // "name[i]", as array entries are named.
    static std::string entry(const std::string& name, int i) {
        return name + "[" + std::to_string(i) + "]";
    }
};
