/*
 * Lays out short strings with a made-up fixed-pitch measure and compares the resulting pieces,
 * their text and rectangles, with positions worked out by hand. A test makes settings from an
 * area, adjusts them and builds the layout, then reads the pieces of that latest build. Wrapping,
 * alignment, the overflow modes, mixed font sizes and automatic sizing are covered. Rectangles
 * have y growing upwards, so the first line has the highest y.
 */
#include "engine/app/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

// Every character (not byte: "…" is one) is as wide as half the font size and every line as tall
// as the size, so expected positions can be worked out by hand.
Vector2 FixedPitch(std::string_view text, const TextStyle&, float size) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the three bytes of "…"
    // (E2 80 A6) count once, for the E2.
    const auto characters =
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return {static_cast<float>(characters) * size * 0.5f, size};
}

class TextLayoutTest : public ::testing::Test {
protected:
    // Lays `text` out as a single run whose style takes its size from the settings, so the two
    // can't disagree. It returns only the texts; the rectangles stay in `layout` for pieces()
    // until the next build.
    std::vector<std::string> Lay(const std::string& text, TextLayout::Settings settings) {
        runs.assign(1, TextRun{text, TextStyle{settings.fontSize}});
        layout.Build(runs, settings, FixedPitch);
        std::vector<std::string> texts;
        for (const auto& piece : layout.pieces()) texts.push_back(piece.text);
        return texts;
    }
    // Leaves overflow and alignment at their defaults, which wrap at word ends and start at the
    // upper left.
    static TextLayout::Settings In(Rect area, float fontSize = 10.f) {
        TextLayout::Settings settings;
        settings.area = area;
        settings.fontSize = fontSize;
        return settings;
    }
    const std::vector<TextLayout::Piece>& pieces() const { return layout.pieces(); }

    std::vector<TextRun> runs;
    TextLayout layout;
};

TEST_F(TextLayoutTest, WrapsAtWordEndsAndStacksLinesFromTheTop) {
    // 5 units a character: "one two " is 40 wide, so "three" goes to a second line.
    EXPECT_EQ(Lay("one two three", In({0.f, 0.f, 50.f, 100.f})),
              (std::vector<std::string>{"one two", "three"}));
    // y is the bottom edge of a line: 100 - 10 = 90 for the first, then 10 lower for the second.
    EXPECT_FLOAT_EQ(pieces()[0].rect.y, 90.f);
    EXPECT_FLOAT_EQ(pieces()[1].rect.y, 80.f);
    EXPECT_FLOAT_EQ(pieces()[1].rect.x, 0.f);
}

TEST_F(TextLayoutTest, NewlinesBreakEvenWithoutWrapping) {
    auto settings = In({0.f, 0.f, 20.f, 100.f});
    settings.overflow = Text::Overflow::Overflow;
    EXPECT_EQ(Lay("a long line\nb", settings), (std::vector<std::string>{"a long line", "b"}));
    EXPECT_FLOAT_EQ(pieces()[0].rect.width, 55.f);  // runs past the 20 wide rect
}

TEST_F(TextLayoutTest, AlignsEachLineInTheArea) {
    struct Case {
        TextAnchor anchor;
        float x, y;
    };
    // "ab" is 10 wide and 10 tall in a 100 x 50 area at (10, 20).
    for (const Case& c :
         {Case{TextAnchor::UpperLeft, 10.f, 60.f}, Case{TextAnchor::MiddleCenter, 55.f, 40.f},
          Case{TextAnchor::LowerRight, 100.f, 20.f}}) {
        auto settings = In({10.f, 20.f, 100.f, 50.f});
        settings.alignment = c.anchor;
        Lay("ab", settings);
        ASSERT_EQ(pieces().size(), 1u);
        EXPECT_FLOAT_EQ(pieces()[0].rect.x, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(pieces()[0].rect.y, c.y) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextLayoutTest, TrailingSpacesDoNotShiftCentredLines) {
    auto settings = In({0.f, 0.f, 50.f, 100.f});
    settings.alignment = TextAnchor::UpperCenter;
    Lay("abc  ", settings);
    EXPECT_EQ(pieces()[0].text, "abc");
    // Only "abc" counts, 15 wide: (50 - 15) / 2 = 17.5. With the two spaces it would be 25 wide
    // and start at 12.5.
    EXPECT_FLOAT_EQ(pieces()[0].rect.x, 17.5f);
}

TEST_F(TextLayoutTest, TruncateAndEllipsisDropLinesBelowTheArea) {
    // Four characters fit across, so each word gets its own line, and 25 units hold two lines of
    // 10 but not a third.
    auto settings = In({0.f, 0.f, 20.f, 25.f});
    settings.overflow = Text::Overflow::Truncate;
    EXPECT_EQ(Lay("aa bb cc", settings), (std::vector<std::string>{"aa", "bb"}));
    settings.overflow = Text::Overflow::Ellipsis;
    // The mark goes on the last line kept, though that line itself was not cut: "bb…" is 15 wide
    // and still fits in 20.
    EXPECT_EQ(Lay("aa bb cc", settings), (std::vector<std::string>{"aa", "bb\xE2\x80\xA6"}));
    settings.overflow = Text::Overflow::Wrap;
    EXPECT_EQ(Lay("aa bb cc", settings).size(), 3u);
}

TEST_F(TextLayoutTest, TruncateAndEllipsisCutAWordWiderThanTheArea) {
    struct Case {
        Text::Overflow overflow;
        std::string text;
        std::vector<std::string> expected;
    };
    // 5 units a character in a 30 wide, one line tall area: six characters fit.
    const Case cases[] = {
        {Text::Overflow::Ellipsis, "Bartholomew", {"Barth\xE2\x80\xA6"}},
        {Text::Overflow::Truncate, "Bartholomew", {"Bartho"}},
        {Text::Overflow::Ellipsis, "Bartholomew 12", {"Barth\xE2\x80\xA6"}},  // wrapped, dropped
        {Text::Overflow::Ellipsis,
         "B\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         {"B\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xE2\x80\xA6"}},  // whole characters go
        {Text::Overflow::Ellipsis, "Bart", {"Bart"}},
        {Text::Overflow::Wrap, "Bartholomew", {"Bartholomew"}},  // runs past the side
    };
    for (const Case& c : cases) {
        auto settings = In({0.f, 0.f, 30.f, 10.f});
        settings.overflow = c.overflow;
        EXPECT_EQ(Lay(c.text, settings), c.expected) << c.text;
        // Wrap is left out because it keeps the whole word, 11 characters or 55 units in a width
        // of 30.
        if (c.overflow != Text::Overflow::Wrap) {
            EXPECT_LE(pieces().back().rect.xMax(), 30.f + 1e-3f) << c.text;
        }
    }
}

TEST_F(TextLayoutTest, RunsOfOneLineShareItsBottomAndTakeTheTallestHeight) {
    // Built directly, since Lay() would replace these with one run of one size.
    runs = {TextRun{"small ", TextStyle{10.f}}, TextRun{"BIG", TextStyle{20.f}}};
    layout.Build(runs, In({0.f, 0.f, 200.f, 100.f}), FixedPitch);
    ASSERT_EQ(pieces().size(), 2u);
    // The line is as tall as its larger run, so both bottoms sit at 100 - 20 = 80. The space
    // ending the first run is kept because more text follows it: 6 * 5 = 30 is where "BIG" starts.
    EXPECT_FLOAT_EQ(pieces()[0].rect.y, 80.f);
    EXPECT_FLOAT_EQ(pieces()[1].rect.y, 80.f);
    EXPECT_FLOAT_EQ(pieces()[1].rect.x, 30.f);
    EXPECT_EQ(pieces()[1].run, 1u);
}

TEST_F(TextLayoutTest, AutoSizingPicksTheLargestSizeThatFits) {
    auto settings = In({0.f, 0.f, 100.f, 100.f});
    settings.autoSize = true;
    settings.fontSizeMin = 5.f;
    settings.fontSizeMax = 80.f;
    Lay("abcd", settings);  // 4 characters fit 100 wide up to size 50
    // Four characters are 2 * size wide, which reaches 100 at size 50. The size may miss that by
    // half a unit, but the width must not pass the area.
    EXPECT_NEAR(pieces()[0].size, 50.f, 0.5f);
    EXPECT_LE(pieces()[0].rect.width, 100.f);

    Lay(std::string(60, 'x'), settings);  // one word too wide even at the minimum
    // Even at size 5 the word is 60 * 2.5 = 150 wide, so the minimum is used although it doesn't
    // fit.
    EXPECT_FLOAT_EQ(pieces()[0].size, 5.f);
}

}  // namespace
}  // namespace engine
