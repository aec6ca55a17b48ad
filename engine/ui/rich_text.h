// Rich text: splits a string with markup into runs of one style each, for the front end to draw.
//
// Tags: <b>..</b>, <i>..</i>, <u>..</u>, <size=N>..</size> (N in points, or N% of the current
// size), <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>..</color> (red, green, blue, white,
// black, yellow, cyan, magenta, grey/gray, clear). Tags nest; a closing tag ends the innermost open
// tag of its kind. Anything that is not a well-formed known tag (including an unmatched closing
// tag) is kept as literal text. Adjacent text of the same style forms one run; empty runs are left
// out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

struct TextStyle {
    float size = 14.f;
    Color color = Color::white;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const TextStyle& a, const TextStyle& b) {
        return a.size == b.size && a.color == b.color && a.bold == b.bold && a.italic == b.italic &&
               a.underline == b.underline;
    }
};

struct TextRun {
    std::string text;
    TextStyle style;
};

/// Appends the runs of `text` to `out` (cleared first), starting from `base`.
void ParseRichText(std::string_view text, const TextStyle& base, std::vector<TextRun>& out);

/// The text with the markup taken out.
std::string StripRichText(std::string_view text);

}  // namespace engine
