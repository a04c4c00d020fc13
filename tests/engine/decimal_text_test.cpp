// Numbers in scripts, particle descriptions and action times are read the same way whatever the
// standard library offers.
#include <gtest/gtest.h>

#include <string>

#include "engine/decimal_text.h"

namespace {

// `value` counts only when `ok` is true; refused words carry a 0 that is not compared.
struct Word {
    const char* text;
    bool ok;
    double value;
};

// The whole word must be a number, so a blank at either end or trailing letters refuse it, as do a
// leading plus, hex, inf and nan.
TEST(DecimalText, ReadsPlainDecimalsOnly) {
    const Word words[] = {
        {"12", true, 12},    {"-0.5", true, -0.5}, {"1e3", true, 1000}, {"0.25", true, 0.25},
        {".5", true, 0.5},   {"", false, 0},       {"+1", false, 0},    {" 1", false, 0},
        {"1 ", false, 0},    {"0x10", false, 0},   {"inf", false, 0},   {"nan", false, 0},
        {"1e999", false, 0}, {"1.2.3", false, 0},  {"12abc", false, 0}, {"-", false, 0},
    };
    for (const Word& w : words) {
        // -7 is no word's value, so finding it afterwards proves that a refusal did not write to
        // the output.
        double asDouble = -7;
        float asFloat = -7;
        EXPECT_EQ(eng::parseDecimal(w.text, asDouble), w.ok) << '"' << w.text << '"';
        EXPECT_EQ(eng::parseDecimal(w.text, asFloat), w.ok) << '"' << w.text << '"';
        if (w.ok) {
            EXPECT_DOUBLE_EQ(asDouble, w.value) << w.text;
            EXPECT_FLOAT_EQ(asFloat, float(w.value)) << w.text;
        } else {
            EXPECT_EQ(asDouble, -7) << "left untouched: " << w.text;
            EXPECT_EQ(asFloat, -7) << "left untouched: " << w.text;
        }
    }
}

// The largest float is about 3.4e38, so 1e39 is refused for a float but fits a double. Length is
// limited too: 64 characters pass, 65 do not.
TEST(DecimalText, RefusesAFloatOverflowAndAnOverlongWord) {
    float f = 0;
    EXPECT_FALSE(eng::parseDecimal("1e39", f)) << "beyond a float";
    double d = 0;
    EXPECT_TRUE(eng::parseDecimal("1e39", d));
    EXPECT_FALSE(eng::parseDecimal(std::string(65, '1'), d));
    EXPECT_TRUE(eng::parseDecimal(std::string(64, '1'), d));
}

// The results are doubles compared exactly. Plain widening of 0.1f would give 0.100000001490116
// and fail.
TEST(DecimalText, ShortestDecimalIsTheNumberAsWritten) {
    // 0.1f is 0.100000001490116...: the shortest text that reads back as it is "0.1".
    EXPECT_EQ(eng::shortestDecimal(0.1f), 0.1);
    EXPECT_EQ(eng::shortestDecimal(1.0f / 60), 0.016666668);
    EXPECT_EQ(eng::shortestDecimal(2.5f), 2.5);
    EXPECT_EQ(eng::shortestDecimal(-1e-7f), -1e-7);
}

}  // namespace
