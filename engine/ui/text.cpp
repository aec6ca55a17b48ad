/*
 * Caches the styled runs: a new string only clears a flag, and the next read parses again if that
 * flag, the size, the colour or the rich text setting no longer matches.
 */
#include "engine/ui/text.h"

namespace engine {

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    parsed_ = false;
}

const std::vector<TextRun>& Text::runs() const {
    TextStyle base;
    base.size = fontSize;
    base.color = color;
    if (parsed_ && base == parsedWith_ && parsedRich_ == richText) return runs_;
    parsed_ = true;
    parsedWith_ = base;
    parsedRich_ = richText;
    if (richText)
        ParseRichText(text_, base, runs_);
    else
        runs_.assign(1, TextRun{text_, base});
    return runs_;
}

}  // namespace engine
