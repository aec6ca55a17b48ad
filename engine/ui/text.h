// Text: a string drawn in the rect with a font size, alignment and colour, optionally with rich
// text markup (see rich_text.h). The parsed runs are kept until the text or the style changes, so
// the front end can read `runs()` every frame for free.
//
// Outline: with a visible `outlineColor` and an `outlineWidth` (canvas units) the front end draws
// the glyphs again around the text in that colour, under it, so light text reads over any scene.
//
// Auto sizing: with `enableAutoSizing` the front end fits the text between fontSizeMin and
// fontSizeMax and draws with that size; the model does not measure glyphs.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class Text : public Graphic {
public:
    enum class Overflow { Wrap, Overflow, Truncate, Ellipsis };

    std::string font;  // empty: the front end's default font
    TextAnchor alignment = TextAnchor::UpperLeft;
    Overflow overflow = Overflow::Wrap;
    /// Points (canvas units).
    float fontSize = 36.f;
    bool richText = true;
    bool enableAutoSizing = false;
    float fontSizeMin = 10.f;
    float fontSizeMax = 72.f;
    Color outlineColor{0.f, 0.f, 0.f, 0.f};
    float outlineWidth = 0.f;

    const std::string& text() const { return text_; }
    void SetText(std::string value);

    /// Styled runs of the text (the whole text as one run when richText is off), in the graphic's
    /// colour and font size; tint and group alpha are applied by the front end on top.
    const std::vector<TextRun>& runs() const;

private:
    std::string text_;
    mutable std::vector<TextRun> runs_;
    mutable TextStyle parsedWith_;
    mutable bool parsedRich_ = true;
    mutable bool parsed_ = false;
};

}  // namespace engine
