#pragma once
// Holds the screen behind a modal pop-up as a room is held under the exit pop-up: its effects,
// its music and then its loop paused (touches and keys still arrive, for the pop-up). Under a
// pop-up that holds the screen already it holds nothing, and leaves the lifting to that one.

class ScreenHold {
  public:
    void hold();
    void release();

  private:
    bool held_ = false;
};
