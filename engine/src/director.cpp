#include "engine/director.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/layer.h"
#include "engine/platform.h"
#include "engine/ref.h"
#include "engine/scene.h"

namespace eng {

namespace {

// A finger is always on the frame; a script, or a mouse dragged out of the window, need not
// be. A touch that begins off the frame is dropped; a later point is held at the frame's edge.
bool holdOnFrame(TouchEvent& t, Size frame) {
    if (t.x >= 0 && t.y >= 0 && t.x <= frame.width && t.y <= frame.height) return true;
    if (t.phase == TouchPhase::Began) return false;
    t.x = t.x > 0 ? std::min(t.x, frame.width) : 0;
    t.y = t.y > 0 ? std::min(t.y, frame.height) : 0;
    return true;
}

}  // namespace

Director& Director::instance() {
    static Director director;
    return director;
}

void Director::setOpenGLView(GLView* view) {
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size{};
}

Size Director::frameSize() const {
    return view_ ? view_->getFrameSize() : Size{};
}

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    return view_ ? view_->viewToDesign(viewPoint) : viewPoint;
}

Vec2 Director::convertToView(Vec2 designPoint) const {
    return view_ ? view_->designToView(designPoint) : designPoint;
}

void Director::runWithScene(Scene* scene) {
    if (!scene || running_) return;
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    scene->retain();
    if (next_) next_->release();
    next_ = scene;
}

void Director::swapScene() {
    Scene* incoming = next_;
    next_ = nullptr;
    if (running_) {
        dispatcher_.reset();
        running_->onExit();
        running_->cleanup();
        running_->release();
    }
    running_ = incoming;
    running_->onEnter();
    // The old scene's nodes go now, and with them the pictures only they showed; what the new
    // scene shows later (hidden pop-ups, tools waiting off the canvas) is decoded meanwhile.
    drainAutoreleasePool();
    preloader_.preload(texturesIn(running_), PicturePreloader::Order::Next);
    preloader_.sceneReplaced();
    textures_.releaseUnused();
    if (onSceneChange) onSceneChange(runningScreenName());
}

std::string Director::runningScreenName() const {
    if (!running_) return "";
    for (Node* child : running_->getChildren())
        if (child->kind() == NodeKind::Layer) return static_cast<Layer*>(child)->screenName();
    return "";
}

void Director::pause() {
    if (paused_) return;
    paused_ = true;
    if (onLoopPause) onLoopPause(true);
}

void Director::resume() {
    if (!paused_) return;
    paused_ = false;
    if (onLoopPause) onLoopPause(false);
}

void Director::end() {
    if (ended_) return;
    ended_ = true;
    if (onEnd) onEnd();
}

void Director::mainLoop(double dt) {
    if (ended_) return;
    // Objects let go of during the last frame, and a replaced scene, go now: no handler of
    // theirs can be on the stack.
    drainAutoreleasePool();
    if (next_) swapScene();
    preloader_.handOver();
    time_ += dt;
    ++frames_;
    while (!events_.empty()) {
        InputEvent e = events_.front();
        events_.pop_front();
        Vec2 design;
        if (auto* touch = std::get_if<TouchEvent>(&e)) {
            if (view_ && !holdOnFrame(*touch, view_->getFrameSize())) continue;
            design = convertToGL({touch->x, touch->y});
        }
        if (running_) dispatcher_.dispatch(running_, e, design);
    }
    if (animating_ && !paused_) {
        actions_.update(dt);
        scheduler_.update(dt);
    }
    AudioEngine::instance().collectFinished();
    if (animating_ && running_) platform().draw(running_);
}

void Director::reset() {
    dispatcher_.reset();
    events_.clear();
    if (next_) {
        next_->release();
        next_ = nullptr;
    }
    if (running_) {
        running_->onExit();
        running_->cleanup();
        running_->release();
        running_ = nullptr;
    }
    drainAutoreleasePool();
    preloader_.clear();
    textures_.clear();
    AudioEngine::instance().reset();
    setOpenGLView(nullptr);
    paused_ = false;
    ended_ = false;
    animating_ = true;
    displayStats_ = false;
    interval_ = kFrameSeconds;
    time_ = 0;
    frames_ = 0;
    onSceneChange = nullptr;
    onLoopPause = nullptr;
    onEnd = nullptr;
}

}  // namespace eng
