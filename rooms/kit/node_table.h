#pragma once
// A room's layout tables: one row describes one node (what it is, where it stands, how it is
// scaled, turned and shown, and what it does for ever) and names the field of the room's nodes
// struct that keeps it. buildNodes() makes a table's nodes in row order, names each after its
// field and stores it there, so the scene dump shows every node under its field's name.
//
//   struct KitchenNodes { eng::Sprite* mop = nullptr; eng::Sprite* stain[4] = {}; };
//   #define F(field) ROOM_NODE(KitchenNodes, field)
//   #define E(field, i) ROOM_NODE_ENTRY(KitchenNodes, field, i)
//   constexpr NodeRow<KitchenNodes> kRoomRows[] = {
//       {F(mop), .make = Make::Sprite, .file = "mop.png", .at = {58.6f, 220.8f}},
//       {E(stain, 1), .make = Make::Sprite, .file = "stain_1.png", .at = {300, 120}},
//   };

#include <span>
#include <type_traits>

#include "engine/node.h"
#include "shell/screen_layout.h"

enum class Make {
    Sprite,     // the row's image
    Pointer,    // the hand hint
    HitArea,    // an invisible box that only hit tests read
    Popup,      // a full-canvas layer; its table's nodes follow it at once
    Particles,  // the row's particle description
    Jet,        // the same, its particles carried along with it: a held tool's water or mist
    Grid,       // a grid node spanning the canvas, at scale 1 whatever the ratios
    Progress,   // a radial reveal of the row's image from its middle, at 0 % until it runs
};

enum class Motion {
    None,
    Pulse,    // 1.1 x s and back, 0.5 s each
    BobDown,  // the pointer bobs 20 points from where it stands
    BobUp,
    BobLeft,
    BobRight,
    Rock,   // to 10 degrees and back, 0.3 s each
    Sway,   // to -10 degrees growing to 1.1 x s, then to 10 shrinking back, 0.5 s each
    Hop,    // the sway with a 10-point hop on the spot in each half
    Waves,  // 3-D waves over the grid: 10 s, 15 x 15 cells, 5 waves, amplitude 10
    Tilt,   // tips back 30 degrees about x in 0.1 s, once
};

// Parked nodes stand outside the canvas in points, never scaled by the ratios.
enum class Place { Scaled, Parked };

template <typename Nodes>
using KeepNode = void (*)(Nodes&, eng::Node*);

template <typename Nodes>
struct NodeRow;
template <typename Nodes>
using NodeTable = std::span<const NodeRow<Nodes>>;

template <typename Nodes>
struct NodeRow {
    KeepNode<Nodes> keep;
    const char* name;  // the field's name, "item[1]" for an array's entry
    Make make;
    const char* file = nullptr;  // image or particle description
    eng::Vec2 at{};              // design units (points when parked)
    Place place = Place::Scaled;
    float scale = 1;       // times s
    float widthRatio = 0;  // not 0: the x-scale becomes widthRatio x ratioX
    eng::Vec2 anchor{0.5f, 0.5f};
    float rotation = 0;
    bool flipped = false;
    bool visible = true;
    Motion motion = Motion::None;
    bool inGrid = false;          // a child of the grid node made by an earlier row of the table
    NodeTable<Nodes> children{};  // a pop-up's own table
    int z = 0;                    // local z-order among its siblings
};

// Stores `node` in the field `member` (entry `index` of an array field).
template <auto member, int index = 0, typename Nodes>
void keepNode(Nodes& nodes, eng::Node* node) {
    auto& field = nodes.*member;
    using Field = std::remove_reference_t<decltype(field)>;
    if constexpr (std::is_array_v<Field>) {
        static_assert(index >= 1 && index < int(std::extent_v<Field>), "arrays count from 1");
        field[index] = dynamic_cast<std::remove_reference_t<decltype(field[0])>>(node);
    } else {
        field = dynamic_cast<Field>(node);
    }
}

// A plain field's row and an array entry's row begin with these: the store and the name agree.
#define ROOM_NODE(Nodes, field) .keep = keepNode<&Nodes::field, 0, Nodes>, .name = #field
#define ROOM_NODE_ENTRY(Nodes, field, i) \
    .keep = keepNode<&Nodes::field, i, Nodes>, .name = #field "[" #i "]"

namespace node_table_detail {

// What every row's node is made from and set up with, whatever struct keeps it.
struct Look {
    Make make;
    const char* file;
    eng::Vec2 at;
    Place place;
    float scale;
    float widthRatio;
    eng::Vec2 anchor;
    float rotation;
    bool flipped;
    bool visible;
};

// A new node set up as the row says, or nullptr when it cannot be made.
eng::Node* makeNode(const Look& look, const ScreenLayout& layout);
// Started once the node is in the scene, so that it runs from its set-up values.
void startMotion(eng::Node* node, Motion motion, float s);

}  // namespace node_table_detail

// Makes the rows' nodes under `parent` in order, each set up before it is added and its motion
// started after; a pop-up's table is made right after the pop-up.
template <typename Nodes>
void buildNodes(NodeTable<Nodes> rows, eng::Node* parent, const ScreenLayout& layout,
                Nodes& nodes) {
    namespace detail = node_table_detail;
    eng::Node* grid = nullptr;
    for (const NodeRow<Nodes>& row : rows) {
        eng::Node* node =
            detail::makeNode({row.make, row.file, row.at, row.place, row.scale, row.widthRatio,
                              row.anchor, row.rotation, row.flipped, row.visible},
                             layout);
        if (!node) continue;
        eng::Node* into = row.inGrid && grid ? grid : parent;
        into->addChild(node, row.z, row.name);
        row.keep(nodes, node);
        detail::startMotion(node, row.motion, layout.scale());
        if (row.make == Make::Grid) grid = node;
        if (!row.children.empty()) buildNodes(row.children, node, layout, nodes);
    }
}
