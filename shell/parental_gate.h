#pragma once
// The grown-ups' gate in front of every way out of the game: a small pop-up over a dimmed
// screen with a picture of a grown-up, a spoken "Ask a grown-up!", and for the adult a task in
// words (tap three digits in order). While it is open the screen behind it is held as under the
// exit pop-up: no touch or key reaches it, its loop and its sounds are paused. Only the solved
// task lets the call through, once; a wrong digit, the close button or the back key close it
// quietly. The log says "shown", "solved" or "closed" (tag "gate").

#include <array>
#include <functional>

#include "engine/input.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "shell/gate_task.h"
#include "shell/screen_hold.h"
#include "shell/screen_layout.h"

class Parental_Gate : public eng::Layer {
  public:
    static constexpr const char* kScreenName = "Parental_Gate";
    // A gate over `screen` (added to it above everything it shows); `onSolved` runs once the
    // gate has gone, if the task was solved. Null when it cannot be made.
    static Parental_Gate* open(eng::Node* screen, std::function<void()> onSolved);
    static Parental_Gate* create();

    Parental_Gate() = default;
    bool init() override;
    bool onTouchBegan(const eng::Touch& touch);
    void onKeyReleased(eng::KeyCode key);

    const GateTask& task() const { return task_; }
    // The tile that shows `digit`.
    eng::Sprite* tileOf(int digit) const;
    eng::Sprite* closeButton() const { return closeButton_; }

  protected:
    ~Parental_Gate() override;

  private:
    void close(bool solved);

    ScreenLayout layout;
    GateTask task_;
    std::function<void()> onSolved_;
    std::array<eng::Sprite*, 9> tiles_{};
    eng::Sprite* closeButton_ = nullptr;
    unsigned prompt_ = 0;  // the spoken line's effect id
    int step = 0;          // digits tapped right so far
    ScreenHold hold;
    bool closed = false;
};
