/*
 * Carries one tool through a whole touch: a press on the mop picks it up, moves drag it, and
 * letting go stops its sound and sends it home. mopState says whether the finger has the mop, and
 * moves and releases do nothing unless it is 1. touchLock outlasts the drag: it is cleared by
 * Touch_Method, scheduled at the release, so no new touch takes the mop while it flies. The layout
 * has to be read before anything is placed, because every position and scale comes from it.
 */
#pragma once
// A room made the way every room makes itself from the skeleton pieces, with one tool: a mop that
// waits at home under a bobbing hint, sounds looped while it is dragged and flies home when let go.

#include "engine/audio.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "rooms/kit/room_kit.h"

class Probe_Room : public eng::Layer {
  public:
    static constexpr const char* kScreenName = "Probe_Room";
    static constexpr eng::Vec2 kMopHome{500, 150};
    static constexpr eng::Vec2 kHint{500, 300};

    static eng::Scene* createScene() { return createScreenScene<Probe_Room>(); }
    static Probe_Room* create() { return createScreen<Probe_Room>(); }

    Probe_Room() {
        exposeField("touchLock", touchLock);
        exposeField("mopState", mopState);
    }

    bool init() override {
        if (!Layer::init()) return false;
        layout = beginRoomSetUp(this);
        addSprite(this, "bathroom_bg.png", layout.centre(), layout.scale(), "background");
        header.build(this, layout, RoomId::Bathroom);
        mop =
            addSprite(this, "ls_Mob.png", layout.at(kMopHome.x, kMopHome.y), layout.scale(), "mop");
        mopPointer =
            addPointer(this, layout.at(kHint.x, kHint.y), layout.scale(), -90, "mopPointer");
        mopPointer->setVisible(true);
        startBob(mopPointer, Bob::Down);
        listenToRoomInput(this);
        return true;
    }

    bool onTouchBegan(const eng::Touch& touch) {
        const eng::Vec2 point = touchPoint(this, touch);
        // The header gets the touch before the lock is looked at, so it hears of presses even
        // while the mop is held or flying home.
        header.touchBegan(point);
        if (touchLock != 0) return true;
        if (mopState == 0 && mop->getBoundingBox().containsPoint(point)) {
            pickUpTool(mopState, touchLock, mopPointer);
            startToolSound(mopSoundId, "woosh.mp3", true);
        }
        return true;
    }

    void onTouchMoved(const eng::Touch& touch) {
        if (mopState != 1) return;
        mop->setPosition(touchPoint(this, touch));
        // Goes by the id kept at pick-up, so a long drag keeps to one loop instead of starting
        // another at each move.
        eng::AudioEngine::instance().resumeEffect(mopSoundId);
    }

    void onTouchEnded(const eng::Touch& /*touch*/) {
        // A touch that never took the mop stops here, so it neither sends the mop home nor
        // schedules an unlocking.
        if (mopState != 1) return;
        stopToolSound(mopSoundId);
        returnTool(mopState, mop, layout.at(kMopHome.x, kMopHome.y));
        SCHEDULE_ONCE(Touch_Method, kToolReturnSeconds);
    }

    void onKeyReleased(eng::KeyCode /*key*/) { roomKeyReleased(this); }
    void Touch_Method(float /*elapsed*/) { touchLock = 0; }

    unsigned mopSoundId = 0;

  protected:
    // Protected, so a room can be neither made on the stack nor deleted from outside.
    ~Probe_Room() override = default;

  private:
    ScreenLayout layout;
    RoomHeader header;
    eng::Sprite* mop = nullptr;
    eng::Sprite* mopPointer = nullptr;
    int touchLock = 0;
    int mopState = 0;
};
