#include "shell/gate_task.h"

#include <numeric>
#include <utility>

#include "engine/random.h"

namespace {

constexpr const char* kWords[] = {"zero", "one", "two",   "three", "four",
                                  "five", "six", "seven", "eight", "nine"};

// A uniform pick below `n` (n at most 9: the bias of the modulo is below 3e-9).
int below(int n) {
    return int(eng::random() % std::uint32_t(n));
}

}  // namespace

std::string GateTask::prompt() const {
    std::string text = "Tap ";
    for (int i = 0; i < kSteps; ++i) {
        if (i > 0) text += ", then ";
        text += kWords[order[size_t(i)]];
    }
    return text;
}

GateTask drawGateTask() {
    GateTask task;
    std::iota(task.tiles.begin(), task.tiles.end(), 1);
    for (size_t i = task.tiles.size() - 1; i > 0; --i)
        std::swap(task.tiles[i], task.tiles[size_t(below(int(i) + 1))]);
    // The first three of a second shuffle: three different digits.
    std::array<int, 9> digits{};
    std::iota(digits.begin(), digits.end(), 1);
    for (size_t i = 0; i < task.order.size(); ++i) {
        std::swap(digits[i], digits[i + size_t(below(int(digits.size() - i)))]);
        task.order[i] = digits[i];
    }
    return task;
}
