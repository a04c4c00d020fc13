#pragma once
// How every screen is made, so that the title, the room selection, the loading screen, the
// exit pop-up and the rooms share one way of failing.

#include <cstring>
#include <new>

#include "engine/scene.h"

// Allocated without throwing and zero-filled before it is constructed, named by its class's
// kScreenName, then set up and handed to the autorelease pool; nullptr when there is no memory
// or the set-up fails.
template <typename Screen>
Screen* createScreen() {
    void* memory = ::operator new(sizeof(Screen), std::nothrow);
    if (!memory) return nullptr;
    std::memset(memory, 0, sizeof(Screen));
    Screen* screen = new (memory) Screen();
    screen->setScreenName(Screen::kScreenName);
    if (!screen->init()) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// A new scene holding a new screen as its only child; a screen that could not be made is not
// added, and the scene stays empty.
template <typename Screen>
eng::Scene* createScreenScene() {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    if (Screen* screen = Screen::create()) scene->addChild(screen);
    return scene;
}
