#pragma once
// The base of every room: what each has and does the same way. A room derives from it, passes
// its id, builds its backdrops and header with beginRoom(), its own nodes from its tables, then
// finishRoom(); it writes only its three touch steps (its tools in touch order), its own timed
// members and its dump fields. See docs/room-kit.md.

#include <initializer_list>
#include <optional>
#include <string>

#include "engine/input.h"
#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "rooms/kit/room_header.h"
#include "rooms/kit/tool_arrival.h"
#include "shell/screen_layout.h"

// A picture behind everything else, at the uniform scale: at the window's centre, or at a
// design point.
struct Backdrop {
    const char* file;
    const char* name = "background";
    std::optional<eng::Vec2> at{};
};

class Room : public eng::Layer {
  public:
    // Bound to the listeners by finishRoom(). The header buttons answer first, whatever the
    // touch lock; then, unlocked, the room's own touchBegan(). The moves and the end reach the
    // room whatever the lock.
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    // Any key: the exit pop-up, unless one is open.
    void onKeyReleased(eng::KeyCode key);

    // The timed members every room shares, scheduled by name with SCHEDULE_ONCE; each ignores
    // the elapsed time. The tool arrival swoosh, a random compliment, the touch lock lifted,
    // and the completion (cheer, particles, the next button sliding in).
    void Tool_Come_Sound(float elapsed);
    void Appreciation_Sound(float elapsed);
    void Touch_Method(float elapsed);
    void View_Cmplt_Method(float elapsed);

    // Design units on this window, and the uniform scale s.
    eng::Vec2 at(eng::Vec2 design) const { return layout.at(design); }
    float s() const { return layout.scale(); }
    const ScreenLayout& screenLayout() const { return layout; }
    // The next tool sliding in, with its swoosh.
    void arrive(eng::Node* tool, const ToolArrival& arrival);
    // A particle effect on the room's layer at the uniform scale, named after its file.
    eng::ParticleSystem* burst(const char* file, eng::Vec2 where);
    // Sets the touch lock; Touch_Method lifts it.
    void lockTouches() { touchLock = 1; }

  protected:
    explicit Room(RoomId id);
    ~Room() override;

    // The first steps of set-up: the base layer (false when it fails), the banner keeper and
    // top banner, the layout, the backdrops (the first kept as `background`) and the header.
    bool beginRoom(std::initializer_list<Backdrop> backdrops);
    // The last step: the key and touch listeners. Returns true, for init() to return.
    bool finishRoom();

    // The room's own touch handling, in the order it offers a touch to its tools and targets.
    virtual void touchBegan(eng::Vec2 point) = 0;
    virtual void touchMoved(eng::Vec2 point) = 0;
    virtual void touchEnded(eng::Vec2 point) = 0;

    // An audio engine id in the dump, read through its signed counterpart.
    void exposeSoundId(std::string name, const unsigned& id);

    ScreenLayout layout;
    RoomHeader header;
    eng::Sprite* background = nullptr;
    eng::ParticleSystem* completionParticles = nullptr;
    int touchLock = 0;

  private:
    RoomId roomId;
};
