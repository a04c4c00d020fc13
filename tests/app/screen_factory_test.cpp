// The shared screen factories when a screen cannot be set up.

#include <gtest/gtest.h>

#include "engine/layer.h"
#include "game_fixture.h"
#include "shell/screen_factory.h"

namespace {

// Fails in init, the step that createScreen has to check before it hands the object out.
class FailingScreen : public eng::Layer {
  public:
    static constexpr const char* kScreenName = "FailingScreen";
    static FailingScreen* create() { return createScreen<FailingScreen>(); }
    bool init() override { return false; }
};

// Leaves init to the Layer base, so this is the plain success path of the same two factories.
class WorkingScreen : public eng::Layer {
  public:
    static constexpr const char* kScreenName = "WorkingScreen";
    static WorkingScreen* create() { return createScreen<WorkingScreen>(); }
};

using ScreenFactoryTest = GameTest;

TEST_F(ScreenFactoryTest, AScreenThatFailsToSetUpIsNullAndNeverAdded) {
    EXPECT_EQ(FailingScreen::create(), nullptr);
    // A failed screen still yields a scene, only an empty one, so a caller gets no null here and
    // has to look at the children to notice.
    eng::Scene* scene = createScreenScene<FailingScreen>();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(ScreenFactoryTest, AWorkingScreenIsTheSceneOnlyChildAndLivesUntilThePoolDrains) {
    eng::Scene* scene = createScreenScene<WorkingScreen>();
    // Calling front() on an empty list is undefined, so a wrong count has to end the test here.
    ASSERT_EQ(scene->getChildren().size(), 1u);
    eng::Node* screen = scene->getChildren().front();
    EXPECT_NE(dynamic_cast<WorkingScreen*>(screen), nullptr);
    EXPECT_EQ(screen->getContentSize(), (eng::Size{1024, 768}));
    // Held by the scene and by the pool until the next frame.
    EXPECT_EQ(screen->referenceCount(), 2);
    // Starting the scene lets the pool give up its reference. The scene's own one remains, which
    // keeps the pointer valid for the last check.
    start(scene);
    EXPECT_EQ(screen->referenceCount(), 1);
}

}  // namespace
