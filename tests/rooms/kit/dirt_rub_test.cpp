// The rub routine on one piece of dirt under a tool that stays on it: how many contacts a piece
// takes for each step, the finished mark, the parked hint, and the tool's loop.

#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/sprite.h"
#include "game_fixture.h"
#include "rooms/kit/dirt_patch.h"
#include "rooms/kit/marks.h"
#include "rooms/kit/pointer_hint.h"

namespace {

// Calls rub() directly on loose sprites, with no room around them. Dirt, hint and tool share one
// position, so each call is a contact unless a test moves the tool away.
class DirtRubTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        dirt = eng::Sprite::create("tub_dust_1.png");
        hint = eng::Sprite::create("Bathroom_hand_Pointer.png");
        tool = eng::Sprite::create("brush.png");
        for (eng::Node* n : {static_cast<eng::Node*>(dirt), static_cast<eng::Node*>(hint),
                             static_cast<eng::Node*>(tool)})
            n->setPosition({300, 300});
        loop = eng::AudioEngine::instance().playEffect("brush.mp3", true);
        // Started and then paused, so that a loop found playing later must have been resumed by
        // rub().
        eng::AudioEngine::instance().pauseEffect(loop);
    }
    // Rubs until the piece finishes; the contacts it took, the finishing one included.
    int rubToFinish(const RubRule& rule) {
        // The limit lies above the 255 steps of opacity, so even a step of 1 has room to finish. A
        // piece that does not finish gives -1, which no real count can equal.
        for (int contact = 1; contact <= 300; ++contact)
            if (rub({dirt, hint}, tool, rule, loop) == Rubbed::Finished) return contact;
        return -1;
    }
    static eng::EffectState state(unsigned id) {
        return eng::AudioEngine::instance().effectState(id);
    }

    eng::Sprite* dirt = nullptr;
    eng::Sprite* hint = nullptr;
    eng::Sprite* tool = nullptr;
    unsigned loop = 0;
};

TEST_F(DirtRubTest, AStepOfTwoFinishesOnTheContactAfterTheHundredAndEighteenth) {
    // 118 contacts take off 236 and leave 19, the first value below 20. The next contact finds it
    // there and finishes the piece.
    EXPECT_EQ(rubToFinish({.step = 2}), 118 + 1);
    EXPECT_EQ(dirt->getOpacity(), 0);
    EXPECT_TRUE(isMarkedFinished(dirt));
    EXPECT_EQ(hint->getPosition(), kHintParked);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(state(loop), eng::EffectState::Paused);
    // A further contact must report WasFinished and not Finished, so a caller that rewards on
    // Finished does so once.
    EXPECT_EQ(rub({dirt, hint}, tool, {.step = 2}, loop), Rubbed::WasFinished)
        << "finished once only";
}

TEST_F(DirtRubTest, APieceThatKeepsItsOpacityStopsBelowTwenty) {
    const RubRule keep{.step = 3, .hideHint = OnContact::AtFinish, .clearAtFinish = false};
    EXPECT_EQ(rubToFinish(keep), 79 + 1);  // 255 - 3 x 79 = 18
    // The finishing contact takes nothing off: the piece stays at the 18 left by the 79th wipe,
    // because the rule does not clear it.
    EXPECT_EQ(dirt->getOpacity(), 18);
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(DirtRubTest, TheLoopSoundsWhileWipingAndTheHintWaitsAsTheRuleSays) {
    const RubRule wipe{.step = 1,
                       .resumeLoop = OnContact::WhileWiping,
                       .hideHint = OnContact::WhileWiping,
                       .pauseAtFinish = false};
    hint->setVisible(true);
    EXPECT_EQ(rub({dirt, hint}, tool, wipe, loop), Rubbed::Wiped);
    EXPECT_EQ(dirt->getOpacity(), 254);
    EXPECT_EQ(state(loop), eng::EffectState::Playing);
    EXPECT_FALSE(hint->isVisible());

    // The first contact was made above, so this brings the count to 236 and the opacity to 255 -
    // 236 = 19. The contact after the loop is then the finishing one.
    for (int contact = 2; contact <= 236; ++contact)
        ASSERT_EQ(rub({dirt, hint}, tool, wipe, loop), Rubbed::Wiped);
    // Shown again by hand, because the wipes have hidden it; otherwise the check below could not
    // tell whether the finish hides it.
    hint->setVisible(true);
    EXPECT_EQ(rub({dirt, hint}, tool, wipe, loop), Rubbed::Finished);
    EXPECT_TRUE(hint->isVisible()) << "parked, not hidden, when only a wipe hides it";
    EXPECT_EQ(hint->getPosition(), kHintParked);
    EXPECT_EQ(state(loop), eng::EffectState::Playing) << "the room's finish stops it";
}

TEST_F(DirtRubTest, ATouchApartRubsNothing) {
    // Far enough from the dirt at (300, 300) that the two sprites do not touch.
    tool->setPosition({900, 700});
    EXPECT_EQ(rub({dirt, hint}, tool, {.step = 2}, loop), Rubbed::Missed);
    EXPECT_EQ(dirt->getOpacity(), 255);
    EXPECT_EQ(state(loop), eng::EffectState::Paused);
}

}  // namespace
