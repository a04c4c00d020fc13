/*
 * Builds a modal pop-up that asks for three digits in a given order and runs a callback once they
 * are tapped. The set-up draws the task, holds the screen behind, lays out the sprites and starts
 * listening; right taps then advance `step` through the task's order. Solving the task, a wrong
 * digit, the close button and a key release all end in close(), which lifts the hold, removes the
 * gate and only then runs the callback.
 */
#include "shell/parental_gate.h"

#include <string>
#include <utility>

#include "engine/audio.h"
#include "engine/label.h"
#include "engine/log.h"
#include "shell/node_helpers.h"
#include "shell/screen_factory.h"
#include "shell/screen_listeners.h"
#include "shell/touch_point.h"

namespace {

// Above a room's exit pop-up (100) and everything a screen shows.
constexpr int kGateZ = 300;
constexpr const char* kFont = "fonts/Marker Felt.ttf";
constexpr const char* kPromptSound = "ask_grown_up.mp3";
constexpr const char* kTapSound = "button_touch.mp3";

// Design points; the tiles' 3 x 3 grid fills the panel's right half below the task's words.
constexpr eng::Vec2 kPanel{512, 384};
constexpr eng::Vec2 kGrownUp{260, 330};
constexpr eng::Vec2 kTask{630, 500};
constexpr eng::Vec2 kClose{866, 618};
constexpr eng::Vec2 kFirstTile{536, 410};  // the top-left tile
constexpr float kTileStep = 104;
constexpr float kTileSize = 92;
constexpr int kDoneOpacity = 120;  // a digit already tapped
const eng::Color3B kInk{0x3d, 0x2c, 0x4d};

void say(const char* what) {
    eng::log(eng::LogPriority::Info, "gate", what);
}

}  // namespace

Parental_Gate* Parental_Gate::open(eng::Node* screen, std::function<void()> onSolved) {
    Parental_Gate* gate = create();
    if (!gate) return nullptr;
    gate->onSolved_ = std::move(onSolved);
    screen->addChild(gate, kGateZ, "parentalGate");
    return gate;
}

Parental_Gate* Parental_Gate::create() {
    return createScreen<Parental_Gate>();
}

Parental_Gate::~Parental_Gate() = default;

bool Parental_Gate::init() {
    if (!Layer::init()) return false;
    layout = ScreenLayout::read();
    task_ = drawGateTask();
    exposeField("step", step);

    // Held before the prompt is played, because hold() pauses all effects and would silence the
    // prompt too.
    hold.hold();
    prompt_ = eng::AudioEngine::instance().playEffect(kPromptSound);

    const float s = layout.scale();
    addSprite(this, "Exit_Black_Screen.png", layout.centre(), s, "backdrop");
    addSprite(this, "gate_panel.png", layout.at(kPanel), s, "panel");
    addSprite(this, "gate_grown_up.png", layout.at(kGrownUp), s, "grownUp");
    eng::Label* words = eng::Label::createWithTTF(task_.prompt(), kFont, 32);
    words->setPosition(layout.at(kTask));
    words->setScale(s);
    words->setColor(kInk);
    addChild(words, 0, "task");
    for (size_t i = 0; i < tiles_.size(); ++i) {
        // The column is i % 3 and the row i / 3, with y falling row by row: i = 5 gives x = 536 +
        // 2 * 104 = 744 and y = 410 - 104 = 306.
        const eng::Vec2 at{kFirstTile.x + float(i % 3) * kTileStep,
                           kFirstTile.y - float(i / 3) * kTileStep};
        eng::Sprite* tile =
            addSprite(this, "gate_digit.png", layout.at(at), s, "tile" + std::to_string(i + 1));
        eng::Label* digit = eng::Label::createWithTTF(std::to_string(task_.tiles[i]), kFont, 56);
        digit->setPosition({kTileSize / 2, kTileSize / 2});
        digit->setColor(kInk);
        tile->addChild(digit, 0, "digit");
        tiles_[i] = tile;
    }
    closeButton_ = addSprite(this, "gate_close.png", layout.at(kClose), s, "closeButton");

    listenAsModal(this);
    say("shown");
    return true;
}

eng::Sprite* Parental_Gate::tileOf(int digit) const {
    for (size_t i = 0; i < tiles_.size(); ++i)
        if (task_.tiles[i] == digit) return tiles_[i];
    return nullptr;
}

bool Parental_Gate::onTouchBegan(const eng::Touch& touch) {
    // A touch that arrives after closing is swallowed without reading the order, where `step` may
    // already be 3, one past the last index.
    if (closed) return true;
    const eng::Vec2 point = touchPoint(this, touch);
    if (closeButton_->getBoundingBox().containsPoint(point)) {
        close(false);
        return true;
    }
    for (size_t i = 0; i < tiles_.size(); ++i) {
        if (!tiles_[i]->getBoundingBox().containsPoint(point)) continue;
        // Only the digit due at `step` counts. With the order 7, 2, 9 and `step` at 1, tapping 2
        // goes on, while tapping 7 again closes the gate unsolved.
        if (task_.tiles[i] != task_.order[size_t(step)]) {
            close(false);
            return true;
        }
        eng::AudioEngine::instance().playEffect(kTapSound);
        tiles_[i]->setOpacity(kDoneOpacity);
        // The digit label is the tile's only child, so front() is that label; it is dimmed
        // separately from its sprite.
        tiles_[i]->getChildren().front()->setOpacity(kDoneOpacity);
        if (++step == GateTask::kSteps) close(true);
        return true;
    }
    return true;  // the panel and the dimmed screen: nothing, and nothing behind
}

void Parental_Gate::onKeyReleased(eng::KeyCode /*key*/) {
    if (!closed) close(false);
}

void Parental_Gate::close(bool solved) {
    closed = true;
    eng::AudioEngine::instance().stopEffect(prompt_);
    hold.release();
    say(solved ? "solved" : "closed");
    // The touch or key in progress keeps the gate alive until its handler is done.
    const std::function<void()> then = solved ? std::move(onSolved_) : nullptr;
    // The callback is already in a local, so it can run after the hold is lifted and the gate has
    // left the screen. For an unsolved gate it is empty and the test below skips it.
    removeFromParent();
    if (then) then();
}
