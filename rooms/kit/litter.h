#pragma once
// Litter carried into a bin. Every piece under the finger is taken, so pieces lying on each other
// travel together; a held piece drops in on the move that brings it onto the bin's catching
// half, wherever the bin stands (also while it slides in); a piece let go short flies home. The
// room builds one on demand from its own fields, so the dump keeps the room's names. Arrays
// count from 1.
//
// A piece dropped in falls behind the bin's front half from the bin's mouth, jumps and spins out
// of sight while both halves bounce; touches unlock and a compliment plays 0.7 s later. Once the
// last piece is in, the count goes one past the number of pieces and, a second later, the
// halves leave the canvas at their own height.

#include "engine/sprite.h"

class Room;

// A piece on the floor is at rest (0), held (1), or in the bin.
inline constexpr int kLitterInBin = 2;

// The half of the bin a piece must meet to drop in; it also bounces and leaves first.
enum class Catches { Front, Back };

// What differs between rooms' bins, one row per room. Design units.
struct BinRule {
    eng::Vec2 mouth;  // where a piece falls in from
    float leaveX;     // off the canvas, where the halves go once the last piece is in
    Catches catches;
};

struct Litter {
    eng::Sprite* const* piece;
    int* state;
    const eng::Vec2* home;  // points: where a piece let go short flies back to
    int count;
    int* binned;  // the pieces in the bin
    eng::Sprite* binFront;
    eng::Sprite* binBack;
    eng::Sprite* hint;  // the bin's hint, gone with the first piece in
    BinRule rule;

    // Every piece at rest under the finger is taken, and touches lock.
    void pickUp(Room& room, eng::Vec2 point) const;
    // The held pieces follow the finger; true when this move put the last piece in (the room
    // brings on its next task).
    bool drag(Room& room, eng::Vec2 point) const;
    // Every piece still held flies home with "return_tool.mp3"; touches unlock as it lands.
    void release(Room& room) const;

  private:
    // True when it was the last.
    bool drop(Room& room, int i) const;
};
