#pragma once
// One row of a bathroom layout table describes one node: what it is, where it stands, how it is
// scaled, turned and shown, and what it does for ever. buildNodes() makes a table's nodes in row
// order, names each after the field that keeps it and stores it there.

#include <span>
#include <type_traits>

#include "app/screen_layout.h"
#include "engine/node.h"
#include "rooms/bathroom_nodes.h"

enum class Make {
    Sprite,     // the row's image
    Pointer,    // the hand hint
    HitArea,    // an invisible box that only hit tests read
    Popup,      // a full-canvas layer; its table's nodes follow it at once
    Particles,  // the row's particle description
    Grid,       // a grid node spanning the canvas, at scale 1 whatever the ratios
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

using KeepNode = void (*)(BathroomNodes&, eng::Node*);

struct NodeRow;
using NodeTable = std::span<const NodeRow>;

struct NodeRow {
    KeepNode keep;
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
    bool inGrid = false;   // a child of the grid node made by an earlier row of the table
    NodeTable children{};  // a pop-up's own table
};

// Stores `node` in the field `member` (entry `index` of an array field).
template <auto member, int index = 0>
void keepNode(BathroomNodes& nodes, eng::Node* node) {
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
#define BATHROOM_FIELD(field) .keep = keepNode<&BathroomNodes::field>, .name = #field
#define BATHROOM_ENTRY(field, i) \
    .keep = keepNode<&BathroomNodes::field, i>, .name = #field "[" #i "]"

// Makes the rows' nodes under `parent` in order, each set up before it is added and its motion
// started after; a pop-up's table is made right after the pop-up.
void buildNodes(NodeTable rows, eng::Node* parent, const ScreenLayout& layout,
                BathroomNodes& nodes);
