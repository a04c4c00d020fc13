#include "scene_entry_watch.h"

#include "engine/director.h"

bool SceneEntryWatch::beforeFrame() {
    lastFrame_ = thisFrame_;
    thisFrame_ = Clock::now();
    return true;
}

void SceneEntryWatch::afterFrame() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (scene == running_) return;
    // The scene came in at the start of this frame: the frame before asked for it.
    running_ = scene;
    entering_ = true;
    askedAt_ = lastFrame_;
}

void SceneEntryWatch::presented() {
    if (!entering_) return;
    entering_ = false;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - askedAt_).count();
    entries_.push_back({eng::Director::instance().runningScreenName(), ms});
}
