/*
 * Checks rich text parsing by flattening the parsed runs into one readable string per row and
 * comparing it with the expected one.
 */
#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Writes each run as [text|size|flags]. The size is cut to a whole number, and the colour flag
// says only that the colour isn't white, not which one it is.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& run : runs) {
        out += "[" + run.text + "|" + std::to_string(static_cast<int>(run.style.size));
        if (run.style.bold) out += "|b";
        if (run.style.italic) out += "|i";
        if (run.style.underline) out += "|u";
        if (run.style.color != Color::white) out += "|c";
        out += "]";
    }
    return out;
}

TEST(RichText, SplitsIntoStyledRuns) {
    // Closing tags may come out of order, and tags that can't be applied stay as text. 50% of the
    // default 14 gives 7.
    const struct {
        const char* text;
        const char* runs;
    } rows[] = {
        {"plain", "[plain|14]"},
        {"a<b>b</b>c", "[a|14][b|14|b][c|14]"},
        {"<size=30>big <u>line</u></size>", "[big |30][line|30|u]"},
        {"<size=50%>half</size>", "[half|7]"},
        {"<color=#FF0000>red</color> <color=red>too</color>", "[red|14|c][ |14][too|14|c]"},
        {"<b><i>x</b>y</i>", "[x|14|b|i][y|14|i]"},
        {"<b>x<b>y</b>z</b>", "[xyz|14|b]"},
        {"1 < 2 and </b> <color=nope>", "[1 < 2 and </b> <color=nope>|14]"},
        {"<size=abc>x", "[<size=abc>x|14]"},
        {"<u>", ""},
    };
    for (const auto& row : rows) {
        std::vector<TextRun> runs;
        ParseRichText(row.text, TextStyle{}, runs);
        EXPECT_EQ(Describe(runs), row.runs) << row.text;
    }
    EXPECT_EQ(StripRichText("<b>Hi</b> <size=3>there</size>"), "Hi there");
}

}  // namespace
}  // namespace engine
