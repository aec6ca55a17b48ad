/*
 * Turns styled runs into positioned pieces of text. `Build` drives the work: `Flow` splits the
 * runs into pieces and lines, several times over when a font size is being searched for, `Cut`
 * trims what overflows in the modes that cut, and `Place` assigns coordinates. A line stores only
 * the index of its first piece and ends where the next line begins, so code that removes pieces
 * must keep later indices in step. The helpers reach the runs and the measuring function through
 * pointers set by `Build`, so both arguments must outlive the call.
 */
#include "engine/app/text_layout.h"

#include <algorithm>

namespace engine {

TextLayout::Settings TextLayout::Settings::Of(const Text& text, Vector2 size) {
    Settings settings;
    settings.area = {0.f, 0.f, size.x, size.y};
    settings.alignment = text.alignment;
    settings.overflow = text.overflow;
    settings.fontSize = text.fontSize;
    settings.autoSize = text.enableAutoSizing;
    settings.fontSizeMin = text.fontSizeMin;
    settings.fontSizeMax = text.fontSizeMax;
    return settings;
}
namespace {

constexpr float kSlack = 1e-3f;  // measuring rounds; don't wrap or cut for a rounding error
// Eight halvings narrow a range of 10 to 72 from 62 units to about 0.24.
constexpr int kFitSteps = 8;
constexpr const char* kEllipsis = "\xE2\x80\xA6";

bool Wraps(Text::Overflow overflow) {
    return overflow != Text::Overflow::Overflow;
}

}  // namespace

void TextLayout::Build(const std::vector<TextRun>& runs, const Settings& settings,
                       const Measure& measure) {
    runs_ = &runs;
    measure_ = &measure;
    settings_ = settings;
    // Sizes are divided by this to get a scale, so a font size of 0 or less is replaced by 1.
    const float base = settings.fontSize > 0.f ? settings.fontSize : 1.f;
    if (settings.autoSize) {
        // Bisect on the size; `low` always ends as a size that fits (or the minimum).
        float low = settings.fontSizeMin;
        // A maximum below the minimum is raised to it, so the range is never inverted.
        float high = std::max(settings.fontSizeMax, low);
        if (Flow(runs, high / base)) {
            low = high;
        } else {
            for (int step = 0; step < kFitSteps; ++step) {
                const float middle = (low + high) * 0.5f;
                (Flow(runs, middle / base) ? low : high) = middle;
            }
        }
        // The last size tried may be one that did not fit, so the pieces and lines are rebuilt at
        // the chosen size.
        Flow(runs, low / base);
    } else {
        Flow(runs, 1.f);
    }
    if (settings.overflow == Text::Overflow::Truncate ||
        settings.overflow == Text::Overflow::Ellipsis)
        Cut();
    Place();
}

// Starts with one empty line, so `AddWord` has a line to add to. Each call discards the previous
// pieces and lines, which is what lets `Build` try one scale after another.
bool TextLayout::Flow(const std::vector<TextRun>& runs, float scale) {
    pieces_.clear();
    lines_.assign(1, Line{});
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const std::string& text = runs[run].text;
        const float size = runs[run].style.size * scale;
        std::size_t at = 0;
        while (at < text.size()) {
            if (text[at] == '\n') {
                NewLine();
                ++at;
                continue;
            }
            // A word with the spaces after it.
            std::size_t end = text.find_first_of(" \n", at);
            // First the end of the word, then the end of its spaces: "ab  cd" gives "ab  " and
            // "cd". A newline ends the word as well and is left for the next pass.
            end = end == std::string::npos ? text.size() : text.find_first_not_of(' ', end);
            end = end == std::string::npos ? text.size() : end;
            AddWord(run, runs[run].style, size, std::string_view(text).substr(at, end - at));
            at = end;
        }
    }
    bool fits = true;
    float height = 0.f;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        MeasureLine(i);
        height += lines_[i].height;
        fits = fits && lines_[i].width <= settings_.area.width + kSlack;
    }
    return fits && height <= settings_.area.height + kSlack;
}

// A word moves to a new line only if the current one already holds something; on an empty line it
// stays whatever its width, as another line would give it no more room.
void TextLayout::AddWord(std::size_t run, const TextStyle& style, float size,
                         std::string_view word) {
    const std::size_t line = lines_.size() - 1;
    if (LineEnd(line) > lines_[line].firstPiece && Wraps(settings_.overflow)) {
        // Trailing spaces are left out of the test, so they alone do not push a word down. For a
        // word of spaces only, npos + 1 wraps to 0 and `bare` is empty.
        const std::string_view bare = word.substr(0, word.find_last_not_of(' ') + 1);
        const float width = (*measure_)(bare, style, size).x;
        MeasureLine(line);
        if (lines_[line].width + width > settings_.area.width + kSlack) {
            NewLine();
            // A word that begins with a space is all spaces, given how `Flow` splits. The search
            // then gives npos, `min` turns that into the full length, and nothing is left to add.
            word.remove_prefix(std::min(word.find_first_not_of(' '), word.size()));
        }
    }
    if (word.empty()) return;
    // Neighbouring words of one run on one line share a piece. The first test keeps a word from
    // joining the last piece of the line before.
    if (pieces_.size() > lines_.back().firstPiece && pieces_.back().run == run) {
        pieces_.back().text += word;
    } else {
        pieces_.push_back({run, std::string(word), size, {}});
    }
    // The joined text is measured as a whole, since kerning can make it differ from the sum of its
    // words.
    Remeasure(pieces_.back());
}

void TextLayout::NewLine() {
    lines_.push_back({pieces_.size(), 0.f, 0.f});
}

void TextLayout::Remeasure(Piece& piece) {
    const Vector2 size = (*measure_)(piece.text, (*runs_)[piece.run].style, piece.size);
    piece.rect.width = size.x;
    piece.rect.height = size.y;
}

std::size_t TextLayout::LineEnd(std::size_t line) const {
    return line + 1 < lines_.size() ? lines_[line + 1].firstPiece : pieces_.size();
}

void TextLayout::MeasureLine(std::size_t index) {
    Line& line = lines_[index];
    const std::size_t end = LineEnd(index);
    line.width = 0.f;
    // An empty line keeps the height of the text's base size.
    line.height =
        (*measure_)("", runs_->empty() ? TextStyle{} : (*runs_)[0].style, settings_.fontSize).y;
    if (end > line.firstPiece) line.height = 0.f;
    for (std::size_t i = line.firstPiece; i < end; ++i) {
        line.width += pieces_[i].rect.width;
        line.height = std::max(line.height, pieces_[i].rect.height);
    }
}

// Keeps leading lines while their summed height fits: an area 50 high takes two lines of 20, as a
// third would reach 60.
void TextLayout::Cut() {
    float height = 0.f;
    std::size_t kept = 0;
    while (kept < lines_.size() && height + lines_[kept].height <= settings_.area.height + kSlack)
        height += lines_[kept++].height;
    if (kept < lines_.size()) {
        // Pieces and lines are cut at the same boundary, so no remaining line refers to a dropped
        // piece.
        const std::size_t firstDropped = lines_[kept].firstPiece;
        pieces_.resize(firstDropped);
        lines_.resize(kept);
        if (settings_.overflow == Text::Overflow::Ellipsis && !pieces_.empty()) {
            Piece& last = pieces_.back();
            last.text.erase(last.text.find_last_not_of(' ') + 1);
            last.text += kEllipsis;
            Remeasure(last);
        }
        for (std::size_t i = 0; i < lines_.size(); ++i) MeasureLine(i);
    }
    // Goes from the last line up, so the lines whose indices a call lowers have already been cut.
    for (std::size_t i = lines_.size(); i-- > 0;) CutWidth(i);
}

float TextLayout::PiecesWidth(std::size_t first, std::size_t end) const {
    float width = 0.f;
    for (std::size_t i = first; i < end; ++i) width += pieces_[i].rect.width;
    return width;
}

// Takes characters off the end until the rest plus the mark fits. With characters and mark 10 wide
// and an area of 100, pieces of 80 and 30 lose two characters, leaving 80 + 10 + 10. A piece that
// runs empty is removed and the one before it is shortened next, but the line's first piece stays,
// even if only the mark is left in it.
void TextLayout::CutWidth(std::size_t index) {
    const float room = settings_.area.width + kSlack;
    if (lines_[index].width <= room) return;
    const bool ellipsis = settings_.overflow == Text::Overflow::Ellipsis;
    const std::size_t first = lines_[index].firstPiece;
    std::size_t end = LineEnd(index);
    if (end == first) return;
    const std::string_view mark = ellipsis ? kEllipsis : "";
    Piece* last = &pieces_[end - 1];
    // A mark the height cut put there goes back at the new end.
    if (!mark.empty() && last->text.ends_with(mark))
        last->text.resize(last->text.size() - mark.size());
    const float markWidth = (*measure_)(mark, (*runs_)[last->run].style, last->size).x;
    Remeasure(*last);
    while (PiecesWidth(first, end) + markWidth > room) {
        if (last->text.empty()) {
            if (end == first + 1) break;
            pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(end - 1));
            // Every later line now starts one piece earlier; unchanged indices would make
            // `LineEnd` overshoot.
            for (std::size_t line = index + 1; line < lines_.size(); ++line)
                --lines_[line].firstPiece;
            last = &pieces_[--end - 1];
            continue;
        }
        // One whole UTF-8 character off the end.
        std::size_t cut = last->text.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(last->text[cut]) & 0xC0) == 0x80) --cut;
        last->text.resize(cut);
        Remeasure(*last);
    }
    last->text.erase(last->text.find_last_not_of(' ') + 1);
    last->text += mark;
    Remeasure(*last);
    MeasureLine(index);
}

void TextLayout::Place() {
    // Trailing spaces don't count for alignment.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::size_t end = LineEnd(i);
        if (end == lines_[i].firstPiece) continue;
        Piece& last = pieces_[end - 1];
        const std::size_t trimmed = last.text.find_last_not_of(' ') + 1;
        if (trimmed != last.text.size()) {
            last.text.erase(trimmed);
            Remeasure(last);
            MeasureLine(i);
        }
    }
    const Rect& area = settings_.area;
    float total = 0.f;
    for (const Line& line : lines_) total += line.height;
    // The anchor factor shares out the spare height. With an area 100 high and 40 of text, 1
    // starts at the area's top, and 0 starts 60 lower so that the text ends at the bottom.
    float top = area.yMax() - (area.height - total) * (1.f - AnchorY(settings_.alignment));
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        const std::size_t end = LineEnd(i);
        float x = area.x + (area.width - line.width) * AnchorX(settings_.alignment);
        // Y grows upward, so the line's height comes off first and `top` becomes the bottom edge
        // its pieces stand on.
        top -= line.height;
        for (std::size_t p = line.firstPiece; p < end; ++p) {
            pieces_[p].rect.x = x;
            pieces_[p].rect.y = top;
            x += pieces_[p].rect.width;
        }
    }
}

}  // namespace engine
