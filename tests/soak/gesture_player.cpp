#include "gesture_player.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/director.h"
#include "scene_targets.h"

namespace soak {

namespace {

constexpr double kFrame = eng::kFrameSeconds;
// How near a pointer hint a node must be to count as what it points at.
constexpr float kPointerReach = 160;

float distance(eng::Vec2 a, eng::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

eng::Vec2 middle(const eng::Rect& r) {
    return {r.midX(), r.midY()};
}

std::string screen() {
    return eng::Director::instance().runningScreenName();
}

}  // namespace

GesturePlayer::GesturePlayer(std::uint64_t seed, eng::script::Scenario& scenario)
    : rng_(seed), scenario_(scenario) {}

int GesturePlayer::between(int least, int most) {
    return std::uniform_int_distribution<int>(least, most)(rng_);
}

bool GesturePlayer::chance(double p) {
    return std::bernoulli_distribution(p)(rng_);
}

eng::Vec2 GesturePlayer::anywhere(float margin) {
    std::uniform_real_distribution<float> x(-margin, 1024 + margin), y(-margin, 768 + margin);
    return {x(rng_), y(rng_)};
}

eng::Vec2 GesturePlayer::inside(const eng::Rect& box) {
    // The middle of a box, where a child would aim, more often than its corners.
    std::uniform_real_distribution<float> f(0.2f, 0.8f);
    return {box.minX() + box.size.width * f(rng_), box.minY() + box.size.height * f(rng_)};
}

eng::Vec2 GesturePlayer::offCanvas() {
    const eng::Vec2 p = anywhere(0);
    const float out = float(between(1, 80));
    switch (between(0, 3)) {
        case 0:
            return {p.x, -out};
        case 1:
            return {p.x, 768 + out};
        case 2:
            return {-out, p.y};
        default:
            return {1024 + out, p.y};
    }
}

void GesturePlayer::frames(int n) {
    scenario_.wait(n * kFrame);
}

eng::Vec2 GesturePlayer::aim(const eng::Vec2* held) {
    const std::vector<Target> targets = sceneTargets();
    std::vector<const Target*> pointers, touchable;
    for (const Target& t : targets) {
        if (!t.shown || t.backdrop) continue;
        if (held && t.box.containsPoint(*held)) continue;  // what the finger already has
        (t.pointer ? pointers : touchable).push_back(&t);
    }
    if (touchable.empty() && pointers.empty()) return anywhere(0);
    std::vector<double> weights;
    for (const Target* t : touchable) {
        double w = 1;
        for (const Target* hint : pointers)
            if (distance(middle(t->box), middle(hint->box)) < kPointerReach) w = 8;
        // Leaving the screen ends what is going on in it; a child does it now and then.
        for (const char* away : {"levelButton", "yesButton", "homeButton", "nextButton"})
            if (t->name == away) w = 0.03;
        weights.push_back(w);
    }
    for (size_t i = 0; i < pointers.size(); ++i) weights.push_back(0.5);
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    const size_t i = pick(rng_);
    return inside(i < touchable.size() ? touchable[i]->box : pointers[i - touchable.size()]->box);
}

bool GesturePlayer::emptyPoint(eng::Vec2& out) {
    const std::vector<Target> targets = sceneTargets();
    for (int attempt = 0; attempt < 50; ++attempt) {
        const eng::Vec2 p = anywhere(0);
        auto near = [p](const eng::Rect& r) {
            return eng::Rect{r.minX() - 12, r.minY() - 12, r.size.width + 24, r.size.height + 24}
                .containsPoint(p);
        };
        const bool onSomething = std::any_of(targets.begin(), targets.end(), [&](const Target& t) {
            const bool backdropHit = t.hitBox.size.width * t.hitBox.size.height > 0.6f * 1024 * 768;
            return (!t.backdrop && near(t.box)) || (!backdropHit && near(t.hitBox));
        });
        if (!onSomething) {
            out = p;
            return true;
        }
    }
    return false;
}

void GesturePlayer::drag(eng::Vec2 from, int steps, bool rub) {
    // Press, then nudge the finger: a tool's hit box follows it at its own offset, and the
    // scene shows which box moved with the nudge.
    constexpr eng::Vec2 kNudge{6, 4};
    scenario_.down(from.x, from.y);
    frames(1);
    scenario_.move(from.x, from.y);
    frames(1);
    const std::vector<Target> before = sceneTargets();
    const eng::Vec2 finger{from.x + kNudge.x, from.y + kNudge.y};
    scenario_.move(finger.x, finger.y);
    frames(1);
    events_ += 2;
    eng::Vec2 offset{0, 0};
    for (const Target& now : sceneTargets()) {
        if (!now.name.ends_with("Hit")) continue;
        for (const Target& was : before)
            if (was.name == now.name &&
                distance(middle(now.box),
                         {middle(was.box).x + kNudge.x, middle(was.box).y + kNudge.y}) < 0.5f)
                offset = {finger.x - now.box.midX(), finger.y - now.box.midY()};
    }
    // Once something is in hand, the scene shows where it goes (a shadow, dirt, a hint).
    eng::Vec2 to = chance(0.8) ? aim(&finger) : anywhere(0);
    to = {to.x + offset.x, to.y + offset.y};
    drag(finger, to, steps, rub, false);
}

void GesturePlayer::drag(eng::Vec2 from, eng::Vec2 to, int steps, bool rub, bool press) {
    if (press) {
        scenario_.down(from.x, from.y);
        frames(1);
    }
    for (int i = 1; i <= steps; ++i) {
        const float f = float(i) / float(steps);
        scenario_.move(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
        frames(1);
    }
    const int rubs = rub ? between(20, 120) : 0;
    for (int i = 0; i < rubs; ++i) {
        const float swing = 30 * std::sin(float(i) * 0.4f);
        scenario_.move(to.x + swing, to.y + swing * 0.3f);
        frames(1);
    }
    scenario_.up(to.x, to.y);
    frames(1);
    events_ += 2 + steps + rubs;
}

void GesturePlayer::tap(eng::Vec2 at) {
    scenario_.tap(at.x, at.y);
    frames(1);
    events_ += 2;
}

void GesturePlayer::longPress(eng::Vec2 at) {
    scenario_.down(at.x, at.y);
    const int hold = between(30, 120);
    frames(hold / 2);
    scenario_.move(at.x + 2, at.y - 2);
    frames(hold - hold / 2);
    scenario_.up(at.x + 2, at.y - 2);
    frames(1);
    events_ += 3;
}

void GesturePlayer::backAndNo() {
    frames(1);
    // Only a room answers the back key with a question; the other screens leave.
    const std::string name = screen();
    if (name.empty() || name == "Main_Screen" || name == "Level_Screen" || name == "Loading_AD")
        return;
    scenario_.keyBack();
    frames(20);
    ++events_;
    const std::vector<Target> targets = sceneTargets();
    if (const Target* no = findShown(targets, "noButton")) {
        tap(middle(no->box));
        frames(40);
    }
}

void GesturePlayer::awayAndBack() {
    scenario_.background();
    frames(between(5, 60));
    scenario_.foreground();
    frames(2);
    events_ += 2;
}

void GesturePlayer::anyGesture() {
    const int kind = between(0, 99);
    if (kind < 40) {
        drag(aim(), between(4, 40), chance(0.4));
    } else if (kind < 62) {
        tap(aim());
    } else if (kind < 70) {
        longPress(aim());
    } else if (kind < 78) {
        // A finger, or a mouse, anywhere: off the canvas too.
        if (chance(0.5)) {
            tap(anywhere(60));
        } else {
            drag(anywhere(60), anywhere(120), between(2, 30), false, true);
        }
    } else if (kind < 83) {
        // The back key on the title ends the game; everywhere else it is fair. The frame
        // first lets a scene that is on its way come in.
        frames(1);
        if (screen() != "Main_Screen") {
            scenario_.keyBack();
            ++events_;
        }
        frames(between(1, 30));
    } else if (kind < 86) {
        awayAndBack();
    } else {
        frames(between(1, 150));
    }
}

void GesturePlayer::harmlessGesture() {
    const int kind = between(0, 99);
    eng::Vec2 at, to;
    if (kind < 70 && emptyPoint(at)) {
        if (kind < 35) {
            tap(at);
        } else if (kind < 50) {
            longPress(at);
        } else if (emptyPoint(to)) {
            drag(at, to, between(2, 20), false, true);
        }
    } else if (kind < 80) {
        tap(offCanvas());
    } else if (kind < 90) {
        backAndNo();
    } else {
        awayAndBack();
    }
    frames(between(1, 20));
}

bool leaveToRoomSelection(eng::script::Scenario& scenario, int steps) {
    scenario.wait(kFrame);  // a scene on its way comes in
    for (int i = 0; i < steps; ++i) {
        const std::string name = screen();
        if (name == "Level_Screen") return true;
        const std::vector<Target> targets = sceneTargets();
        const Target* yes = findShown(targets, "yesButton");
        const Target* play = findShown(targets, "playButton");
        if (yes) {
            scenario.tap(yes->box.midX(), yes->box.midY());
        } else if (name == "Main_Screen" && play) {
            scenario.tap(play->box.midX(), play->box.midY());
        } else if (name != "Loading_AD" && name != "Main_Screen" && !name.empty()) {
            scenario.keyBack();  // in a room: the exit pop-up, answered next time round
        }
        scenario.wait(1.0);
    }
    return screen() == "Level_Screen";
}

}  // namespace soak
