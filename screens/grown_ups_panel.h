#pragma once
// The grown-ups' panel, behind the gate from a long press on the title's top-right corner:
// sound on and off, and "Start again", which forgets the finished rooms' stars. While it is
// open the title is held; the close button or the back key close it.

#include "engine/input.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "shell/screen_hold.h"
#include "shell/screen_layout.h"

class Grown_Ups_Panel : public eng::Layer {
  public:
    static constexpr const char* kScreenName = "Grown_Ups_Panel";
    // Over `screen`; null when it cannot be made.
    static Grown_Ups_Panel* open(eng::Node* screen);
    static Grown_Ups_Panel* create();

    Grown_Ups_Panel() = default;
    bool init() override;
    bool onTouchBegan(const eng::Touch& touch);
    void onKeyReleased(eng::KeyCode key);

  protected:
    ~Grown_Ups_Panel() override;

  private:
    eng::Sprite* addButton(eng::Vec2 at, const char* name, eng::Label*& words);
    void showSound();
    void close();

    ScreenLayout layout;
    ScreenHold hold;
    eng::Sprite* soundButton = nullptr;
    eng::Sprite* startAgainButton = nullptr;
    eng::Sprite* closeButton = nullptr;
    eng::Label* soundWords = nullptr;
    eng::Label* startAgainWords = nullptr;
    bool closed = false;
};
