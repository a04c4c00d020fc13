#pragma once
// The grown-ups' task: three different digits to tap in order among the nine digits, shuffled,
// and asked for in words. A child who cannot read yet cannot do it, and since it is drawn
// afresh every time it cannot be learnt by heart.

#include <array>
#include <string>

struct GateTask {
    static constexpr int kSteps = 3;
    std::array<int, kSteps> order{};  // the digits to tap, 1 to 9, all different
    std::array<int, 9> tiles{};       // the digit on each tile, row by row from the top left

    // "Tap seven, then two, then nine".
    std::string prompt() const;
};

// From the game's random source.
GateTask drawGateTask();
