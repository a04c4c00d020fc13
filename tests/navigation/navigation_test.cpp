// The whole navigation graph once, by touches alone, from launch:
// title -> play -> each room -> level button -> No -> level button -> Yes -> home -> title.

#include <gtest/gtest.h>

#include <string>

#include "engine/director.h"
#include "game_fixture.h"
#include "shell/app_delegate.h"
#include "shell/app_globals.h"

namespace {

class NavigationTest : public GameTest {
  protected:
    // Touches the centre of a named node of the running screen.
    void tapNode(const std::string& name) {
        eng::Node* n = node(name);
        // A fatal assertion leaves just this helper, not the test. After a missed tap it is the
        // test's next ASSERT on the screen name that ends the run.
        ASSERT_NE(n, nullptr) << name << " on " << screenName();
        const eng::Rect box = n->getBoundingBox();
        tap(box.midX(), box.midY());
    }
    // Touches the centre of a named button of the exit pop-up over the room.
    void tapPopupButton(const std::string& name) {
        eng::Node* popup = nullptr;
        // The room is taken to be the first child of the running scene, and the pop-up a direct
        // child of that room. If several children bore the name, the last would be used.
        eng::Node* room = eng::Director::instance().getRunningScene()->getChildren().front();
        for (eng::Node* child : room->getChildren())
            if (child->getName() == "exitPopup") popup = child;
        ASSERT_NE(popup, nullptr) << "no exit pop-up on " << screenName();
        eng::Node* button = popup->getChildByName(name);
        ASSERT_NE(button, nullptr) << name;
        // The button's box is measured in the pop-up's own coordinates, while a touch needs world
        // coordinates. Without the conversion the tap would miss whenever the pop-up is moved or
        // scaled.
        const eng::Vec2 centre = popup->convertToWorldSpace(
            {button->getBoundingBox().midX(), button->getBoundingBox().midY()});
        tap(centre.x, centre.y);
    }

    AppDelegate app;
};

struct Visit {
    const char* picture;
    const char* room;
};

TEST_F(NavigationTest, EveryRoomAndBackByTouchesAlone) {
    eng::Director::instance().setOpenGLView(nullptr);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    frames(1);
    ASSERT_EQ(screenName(), "Main_Screen");

    const Visit visits[] = {
        {"gardenPicture", "Garden_Clean_View"},
        {"bedroomPicture", "Bedroom_Cleaning_View"},
        {"kitchenPicture", "Kitchen_Cleaning_View"},
        {"bathroomPicture", "BathRoom_Cleaning_View"},
        {"handPicture", "Hand_View"},
    };
    // A pass starts and ends on Main_Screen, so the rooms do not depend on each other's order. The
    // first failed ASSERT ends the whole tour, because later taps would land on the wrong screen.
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.room);
        advance(2.5);  // the play button has risen
        tapNode("playButton");
        advance(1.2);
        ASSERT_EQ(screenName(), "Level_Screen");

        tapNode(v.picture);
        frames(2);
        ASSERT_EQ(screenName(), v.room);

        advance(1.0);
        tapNode("levelButton");
        frames(1);
        EXPECT_EQ(open_check, 1);
        EXPECT_TRUE(eng::Director::instance().isPaused());
        // No comes before Yes so that one visit covers both: cancelling must reset open_check and
        // resume the director, and the same level button must then open the pop-up a second time.
        tapPopupButton("noButton");
        frames(1);
        EXPECT_EQ(open_check, 0);
        EXPECT_FALSE(eng::Director::instance().isPaused());
        EXPECT_EQ(screenName(), v.room);

        tapNode("levelButton");
        frames(1);
        tapPopupButton("yesButton");
        frames(2);
        ASSERT_EQ(screenName(), "Level_Screen");
        // Leaving through Yes must also lift the pause, or the level screen would stand still.
        EXPECT_FALSE(eng::Director::instance().isPaused());

        tapNode("homeButton");
        frames(2);
        ASSERT_EQ(screenName(), "Main_Screen");
    }
    // Five visits give five interstitials. The total is checked at the end, so it does not tell
    // which step of a visit asked for one.
    EXPECT_EQ(count("ad:interstitialAd"), 5);
}

}  // namespace
