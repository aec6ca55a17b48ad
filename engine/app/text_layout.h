// TextLayout: places a Text's styled runs in its rect: words wrapped into lines, lines aligned,
// and the font size fitted when the text sizes itself.
//
// All units are canvas units; rects are in the space of `area`, origin bottom-left. Measuring is
// the caller's (the text renderer asks the font), so layout runs without a window. Overflow modes:
//   Wrap, Truncate, Ellipsis  break lines at word ends to stay inside the width;
//   Overflow                  breaks only at newlines.
//   Truncate drops the lines that do not fit the height and cuts a line wider than the area (a
//   word longer than the width) at a character; Ellipsis does the same and ends what it cut with
//   "…"; Wrap and Overflow let lines run past the bottom and a long word past the side.
// Auto sizing picks the largest size in [fontSizeMin, fontSizeMax] (run sizes scaled with it) at
// which every line fits both ways, else the minimum. Within a line, runs of different sizes share
// their bottom edge.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/text.h"

namespace engine {

class TextLayout {
public:
    struct Piece {
        std::size_t run = 0;  ///< index into the runs laid out
        std::string text;
        float size = 0.f;  ///< font size the piece is drawn at (after fitting)
        Rect rect;
    };
    struct Settings {
        Rect area;
        TextAnchor alignment = TextAnchor::UpperLeft;
        Text::Overflow overflow = Text::Overflow::Wrap;
        float fontSize = 36.f;  ///< the size the runs' sizes are relative to
        bool autoSize = false;
        float fontSizeMin = 10.f;
        float fontSizeMax = 72.f;

        /// The text's own settings, over an area of `size` from the origin.
        static Settings Of(const Text& text, Vector2 size);
    };
    /// Width and line height of `text` in `style` at font size `size`.
    using Measure =
        std::function<Vector2(std::string_view text, const TextStyle& style, float size)>;

    /// Lays `runs` out afresh (the previous pieces are replaced).
    void Build(const std::vector<TextRun>& runs, const Settings& settings, const Measure& measure);
    const std::vector<Piece>& pieces() const { return pieces_; }

private:
    struct Line {
        std::size_t firstPiece = 0;
        float width = 0.f;
        float height = 0.f;
    };
    /// Breaks the runs into lines at `scale` times their sizes; true when everything fits.
    bool Flow(const std::vector<TextRun>& runs, float scale);
    void AddWord(std::size_t run, const TextStyle& style, float size, std::string_view word);
    void NewLine();
    /// One past the last piece of line `line`.
    std::size_t LineEnd(std::size_t line) const;
    void MeasureLine(std::size_t line);
    void Remeasure(Piece& piece);
    /// Drops the lines below the area and cuts lines wider than it (Truncate, Ellipsis).
    void Cut();
    void CutWidth(std::size_t line);
    float PiecesWidth(std::size_t first, std::size_t end) const;
    void Place();

    const std::vector<TextRun>* runs_ = nullptr;
    const Measure* measure_ = nullptr;
    Settings settings_;
    std::vector<Piece> pieces_;
    std::vector<Line> lines_;
};

}  // namespace engine
