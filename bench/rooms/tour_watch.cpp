/*
 * Lays the whole tour out as a flat list of steps, then plays at most one step per beforeFrame()
 * call by queueing touches and keys as input events. A tap spans two calls, the press in one and
 * the lift in the next. After a tap that opens a room the list stands still until presented() sees
 * another running scene and notes the entry time. Memory peaks are folded into a running maximum
 * before each reset, so the figure for the whole run survives the resets.
 */
#include "tour_watch.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/scene.h"
#include "headless_platform.h"
#include "resident_memory.h"

namespace {

eng::Node* screenLayer() {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    return scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
}

// Centre of a named node of the running screen, in design units.
bool centreOf(const std::string& name, eng::Vec2& at) {
    eng::Node* screen = screenLayer();
    eng::Node* node = screen ? screen->getChildByName(name) : nullptr;
    if (!node) return false;
    const eng::Rect box = node->getBoundingBox();
    at = screen->convertToWorldSpace({box.midX(), box.midY()});
    return true;
}

// Centre of a named button of the newest exit pop-up over the room.
bool popupButtonCentre(const std::string& name, eng::Vec2& at) {
    eng::Node* screen = screenLayer();
    eng::Node* popup = nullptr;
    // The search does not stop at the first match, so of two pop-ups the later child wins.
    if (screen)
        for (eng::Node* child : screen->getChildren())
            if (child->getName() == "exitPopup") popup = child;
    eng::Node* button = popup ? popup->getChildByName(name) : nullptr;
    if (!button) return false;
    const eng::Rect box = button->getBoundingBox();
    at = popup->convertToWorldSpace({box.midX(), box.midY()});
    return true;
}

}  // namespace

TourWatch::TourWatch(const std::vector<RoomStop>& rooms, int tours, double playSeconds) {
    using Kind = Step::Kind;
    steps_.push_back({Kind::TapNode, "Main_Screen", 2.5, "playButton"});
    for (int tour = 1; tour <= tours; ++tour)
        for (const RoomStop& room : rooms) {
            // This index ties the steps to their figures. With 10 rooms, the fourth room of the
            // second tour is visit 13, that is 3 + 10.
            const int visit = int(visits_.size());
            visits_.push_back({room.screen, tour});
            steps_.push_back({Kind::TapNode, "Level_Screen", 1.5, room.picture, visit});
            steps_.push_back({Kind::BackKey, room.screen, playSeconds, ""});
            steps_.push_back({Kind::TapPopupButton, room.screen, 1.0, "yesButton", -1, visit});
        }
    steps_.push_back({Kind::TapNode, "Level_Screen", 1.5, "homeButton"});
}

double TourWatch::secondsSince(Clock::time_point t) const {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

void TourWatch::notePeak() {
    peakSoFar_ = std::max(peakSoFar_, peakResidentMb());
}

double TourWatch::wholePeakMb() const {
    return std::max(peakSoFar_, peakResidentMb());
}

bool TourWatch::beforeFrame() {
    // The lift comes before the wait below: a tap that opens a room would otherwise wait for a new
    // scene with the finger still down.
    if (liftPending_) {
        eng::HeadlessPlatform::touch(eng::TouchPhase::Ended, lift_.x, lift_.y);
        liftPending_ = false;
        return true;
    }
    if (entering_ >= 0) return true;  // the room's first frame is not shown yet
    if (next_ == steps_.size()) return false;
    const Step& step = steps_[next_];
    const std::string screen = eng::Director::instance().runningScreenName();
    if (screen != shownScreen_) {
        shownScreen_ = screen;
        shownSince_ = Clock::now();
    }
    // Counts from the later of the screen's appearance and the last step, so a second step on the
    // same screen waits too: Yes is tapped 1 second after the back key, not at once.
    if (screen != step.screen || secondsSince(std::max(shownSince_, lastStep_)) < step.settle)
        return true;
    if (!run(step)) {
        failure_ = "no " + step.node + " on " + screen;
        return false;
    }
    lastStep_ = Clock::now();
    ++next_;
    return true;
}

bool TourWatch::run(const Step& step) {
    eng::Vec2 at;
    switch (step.kind) {
        case Step::Kind::BackKey:
            eng::HeadlessPlatform::keyBack();
            return true;
        case Step::Kind::TapNode:
            if (!centreOf(step.node, at)) return false;
            break;
        case Step::Kind::TapPopupButton:
            if (!popupButtonCentre(step.node, at)) return false;
            break;
    }
    // Read before the press is queued, so the visit's peak covers the time from the opening tap up
    // to this one.
    if (step.closes >= 0) {
        notePeak();
        visits_[size_t(step.closes)].peakMb = peakResidentMb();
    }
    if (step.opens >= 0) {
        notePeak();
        resetPeakResident();
        entering_ = step.opens;
        sceneAtTap_ = eng::Director::instance().getRunningScene();
        tapAt_ = Clock::now();
    }
    eng::HeadlessPlatform::touch(eng::TouchPhase::Began, at.x, at.y);
    liftPending_ = true;
    lift_ = at;
    return true;
}

void TourWatch::presented() {
    if (entering_ < 0 || eng::Director::instance().getRunningScene() == sceneAtTap_) return;
    visits_[size_t(entering_)].entryMs = secondsSince(tapAt_) * 1000;
    entering_ = -1;
}
