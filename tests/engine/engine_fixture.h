/*
 * Sets up the engine around a headless platform and lets tests move time forward by frames or
 * seconds.
 */
#pragma once
// A fresh engine for each test: empty director, 1024 x 768 canvas, a running scene.

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/scene.h"
#include "headless_platform.h"

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The platform comes first, ahead of the director and view that are set up on it.
        eng::setPlatform(&platform);
        eng::Director& d = eng::Director::instance();
        d.reset();
        eng::GLView* view = eng::GLView::create("test", {1024, 768});
        view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);
        d.setOpenGLView(view);
        eng::FileUtils::instance().setAssetRoot(SN_TEST_DATA);
        // Keeps missing() limited to files the current test asked for.
        eng::FileUtils::instance().clearRecord();
        scene = eng::Scene::create();
        d.runWithScene(scene);
        frames(1);  // the scene is running from here on
    }
    void TearDown() override {
        // Resets the director while the platform is still set, then withdraws the pointer before
        // the member it refers to is destroyed.
        eng::Director::instance().reset();
        eng::setPlatform(nullptr);
    }

    static void frames(int n) { eng::HeadlessPlatform::advanceFrames(n); }
    static void seconds(double s) { eng::HeadlessPlatform::advance(s); }

    eng::HeadlessPlatform platform;
    eng::Scene* scene = nullptr;
};
