/*
 * Feeds a table of byte strings to the UTF-8 check, with valid and invalid neighbours on both
 * sides of the encoding's limits.
 */
#include "engine/io/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct Utf8Case {
    const char* name;
    // A std::string rather than a char pointer, so the "Nul" case keeps its embedded zero byte.
    std::string bytes;
    bool valid;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, IsValid) {
    EXPECT_EQ(Utf8::IsValid(GetParam().bytes), GetParam().valid);
}

// ED 9F BF is U+D7FF and ED A0 80 is U+D800, the first surrogate; F4 8F BF BF is U+10FFFF and F4
// 90 80 80 is one past it. The three overlong rows spell U+0000 in two, three and four bytes. In
// "MissingContinuation" the z ends the hex escape and stands where a third byte is due.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Test,
    ::testing::Values(Utf8Case{"Empty", "", true}, Utf8Case{"Ascii", "hello", true},
                      Utf8Case{"Nul", std::string("a\0b", 3), true},
                      Utf8Case{"TwoThreeFourBytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8F\xB0", true},
                      Utf8Case{"LastBeforeSurrogates", "\xED\x9F\xBF", true},
                      Utf8Case{"FirstAfterSurrogates", "\xEE\x80\x80", true},
                      Utf8Case{"HighestCodePoint", "\xF4\x8F\xBF\xBF", true},
                      Utf8Case{"LoneContinuation", "\x80", false},
                      Utf8Case{"OverlongTwoByte", "\xC0\x80", false},
                      Utf8Case{"OverlongThreeByte", "\xE0\x80\x80", false},
                      Utf8Case{"OverlongFourByte", "\xF0\x80\x80\x80", false},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                      Utf8Case{"AboveHighestCodePoint", "\xF4\x90\x80\x80", false},
                      Utf8Case{"LeadF5", "\xF5\x80\x80\x80", false},
                      Utf8Case{"TruncatedAtEnd", "ok\xE2\x82", false},
                      Utf8Case{"MissingContinuation", "\xE2\x82z", false},
                      Utf8Case{"ByteFF", "\xFF", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
