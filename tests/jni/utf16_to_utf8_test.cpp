/*
 * Feeds a table of UTF-16 inputs to the converter and compares the exact UTF-8 bytes, with
 * malformed surrogates included.
 */
#include "utf16_to_utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
    const char* what;
    std::vector<std::uint16_t> units;
    std::string utf8;
};

TEST(Utf16ToUtf8, EncodesEveryLengthAndReplacesLoneSurrogates) {
    // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, four bytes. A lone
    // surrogate gives EF BF BD, and the unit after it is still read afresh. Literals are split
    // before an "a" because it would otherwise extend the hex escape.
    const Case cases[] = {
        {"empty", {}, ""},
        {"ascii", {'Y', 'E', 'S'}, "YES"},
        {"nul stays one byte", {'a', 0, 'b'}, std::string("a\0b", 3)},
        {"two bytes", {0x00E9}, "\xc3\xa9"},
        {"three bytes", {0x20AC}, "\xe2\x82\xac"},
        {"last below the surrogates", {0xD7FF}, "\xed\x9f\xbf"},
        {"first above the surrogates", {0xE000}, "\xee\x80\x80"},
        {"highest unit", {0xFFFF}, "\xef\xbf\xbf"},
        {"surrogate pair", {0xD83D, 0xDE00}, "\xf0\x9f\x98\x80"},
        {"highest code point", {0xDBFF, 0xDFFF}, "\xf4\x8f\xbf\xbf"},
        {"lone high at the end", {'a', 0xD83D}, "a\xef\xbf\xbd"},
        {"lone low",
         {0xDE00, 'a'},
         "\xef\xbf\xbd"
         "a"},
        {"high before a non-surrogate",
         {0xD83D, 'a'},
         "\xef\xbf\xbd"
         "a"},
        {"two highs then a low", {0xD83D, 0xD83D, 0xDE00}, "\xef\xbf\xbd\xf0\x9f\x98\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::utf16ToUtf8(c.units), c.utf8) << c.what;
}

}  // namespace
