#pragma once
// The frame loop. Each frame: swap in a replaced scene, input events, actions, due callbacks,
// drawing. Time is an input: the platform calls mainLoop with the frame's seconds.

#include <deque>
#include <functional>
#include <string>

#include "engine/action_manager.h"
#include "engine/event_dispatcher.h"
#include "engine/geometry.h"
#include "engine/glview.h"
#include "engine/input.h"
#include "engine/picture_preloader.h"
#include "engine/scheduler.h"
#include "engine/texture_cache.h"

namespace eng {

// The game's frame: the director's interval unless the launch sets another, and what the
// loops step time by.
inline constexpr double kFrameSeconds = 1.0 / 60;

class Scene;

class Director {
  public:
    static Director& instance();

    GLView* getOpenGLView() const { return view_; }
    void setOpenGLView(GLView* view);
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }

    // The design size once the canvas is fixed, before that the frame size.
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Size frameSize() const;
    Vec2 convertToGL(Vec2 viewPoint) const;
    // The other way: a design point in the view pixels a platform reports touches in.
    Vec2 convertToView(Vec2 designPoint) const;

    void runWithScene(Scene* scene);
    // The old scene and its nodes are destroyed at the start of the next frame, with the
    // pictures no node shows any more; the new scene's pictures are decoded ahead.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_; }
    // The name the running screen (the scene's first layer) gives itself; "" without one.
    std::string runningScreenName() const;

    // Actions and callbacks stand still; input still arrives.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void end();
    bool hasEnded() const { return ended_; }
    // Stops and restarts the whole frame loop (background and foreground).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    void queueEvent(const InputEvent& event) { events_.push_back(event); }
    // Runs one frame of `dt` seconds.
    void mainLoop(double dt);
    // Game seconds the loop has run (paused frames included) and the frame count.
    double time() const { return time_; }
    unsigned long frames() const { return frames_; }

    ActionManager& actionManager() { return actions_; }
    Scheduler& scheduler() { return scheduler_; }
    EventDispatcher& eventDispatcher() { return dispatcher_; }
    TextureCache& textureCache() { return textures_; }
    PicturePreloader& picturePreloader() { return preloader_; }

    // Observed moments, for the program's event log.
    std::function<void(const std::string& screen)> onSceneChange;
    std::function<void(bool paused)> onLoopPause;
    std::function<void()> onEnd;

    // Drops every scene, node, timer and texture and starts afresh (tests, program exit).
    void reset();

  private:
    Director() = default;
    void swapScene();

    GLView* view_ = nullptr;
    Scene* running_ = nullptr;
    Scene* next_ = nullptr;
    bool displayStats_ = false;
    double interval_ = kFrameSeconds;
    bool paused_ = false;
    bool ended_ = false;
    bool animating_ = true;
    double time_ = 0;
    unsigned long frames_ = 0;
    std::deque<InputEvent> events_;
    ActionManager actions_;
    Scheduler scheduler_;
    EventDispatcher dispatcher_;
    TextureCache textures_;
    PicturePreloader preloader_;
};

}  // namespace eng
