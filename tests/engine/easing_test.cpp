/*
 * Checks the easing curves as plain functions from time 0..1 to progress, with no engine running.
 * One test compares chosen points, the other samples a whole curve for its extremes.
 */
#include <gtest/gtest.h>

#include "engine/easing.h"

using namespace eng;

TEST(Easing, ValuesAtChosenTimes) {
    struct Case {
        const char* name;
        // A plain function pointer, so curves with a second parameter are wrapped in lambdas
        // without captures, which convert to it.
        float (*curve)(float);
        float t, expected;
    };
    // The back curves mirror each other: backOut(0.5) is 1 - backIn(0.5), or 1 + 0.0876975. For
    // elasticOut, 2^-1 × sin(30°) + 1 = 1.25.
    const Case cases[] = {
        {"backInOut", ease::backInOut, 0.0f, 0.0f},
        {"backInOut", ease::backInOut, 0.25f, -0.0996818f},
        {"backInOut", ease::backInOut, 0.5f, 0.5f},
        {"backInOut", ease::backInOut, 0.75f, 1.0996818f},
        {"backInOut", ease::backInOut, 1.0f, 1.0f},
        {"backOut", ease::backOut, 0.5f, 1.0876975f},
        {"backOut", ease::backOut, 1.0f, 1.0f},
        {"backIn", ease::backIn, 0.5f, -0.0876975f},
        {"sineInOut", ease::sineInOut, 0.5f, 0.5f},
        {"elasticInOut(0.3)", [](float t) { return ease::elasticInOut(t, 0.3f); }, 0.5f, 0.5f},
        {"elasticInOut(0.3)", [](float t) { return ease::elasticInOut(t, 0.3f); }, 1.0f, 1.0f},
        {"elasticInOut(0.3)", [](float t) { return ease::elasticInOut(t, 0.3f); }, 0.0f, 0.0f},
        {"elasticOut(0.3)", [](float t) { return ease::elasticOut(t, 0.3f); }, 0.1f, 1.25f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve(c.t), c.expected, 1e-4f) << c.name << " at " << c.t;
}

TEST(Easing, BackInOutOvershootsBothEnds) {
    // Starting values lie on the wrong side of both limits, so only sampled values can satisfy the
    // checks.
    float low = 1, high = 0;
    for (int i = 0; i <= 100; ++i) {
        low = std::min(low, ease::backInOut(float(i) / 100));
        high = std::max(high, ease::backInOut(float(i) / 100));
    }
    EXPECT_LT(low, -0.09f);
    EXPECT_GT(high, 1.09f);
}
