// TextRenderer: turns UI Text into textured quads through SDL2_ttf.
//
// Each text is laid out (TextLayout) measuring with the font at the pixel size it shows at, and
// every piece is rendered once into a GL texture of white glyphs that the painter tints with its
// run's colour. The layout and its textures are kept per Text until its string, style, rect or
// on-screen scale changes, so a still text costs a lookup a frame; texts not drawn for a few
// seconds' worth of frames give their textures back. Bold, italic and underline come from the
// font's styles.
//
// The font is one TrueType file for every Text (`Text::font` names are not resolved): the path
// given, else DefaultFontPath(). When it cannot be opened the error is logged once, naming the
// path and the fix, and texts draw nothing. Needs the window's GL context and SDL.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/app/gl_api.h"
#include "engine/app/text_layout.h"
#include "engine/math/rect.h"
#include "engine/ui/text.h"

namespace engine {

class TextRenderer {
public:
    struct Quad {
        GLuint texture = 0;
        Rect rect;  ///< local canvas units of the text's rect
        std::size_t run = 0;
    };

    /// `fontPath` empty: DefaultFontPath().
    explicit TextRenderer(std::filesystem::path fontPath);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// The fontconfig default sans font of Debian's fonts-dejavu-core.
    static std::filesystem::path DefaultFontPath();
    bool hasFont() const { return ready_; }

    /// The quads of `text` inside `rect` (its local rect) at `pixelsPerUnit` drawable pixels per
    /// canvas unit. Valid until the next call for the same text or the next EndFrame.
    const std::vector<Quad>& Layout(const Text& text, const Rect& rect, float pixelsPerUnit);
    /// Frees the textures of texts that were not drawn for a while. Once a frame.
    void EndFrame();

private:
    struct Signature {
        std::string text;
        float fontSize = 0.f, fontSizeMin = 0.f, fontSizeMax = 0.f;
        TextAnchor alignment = TextAnchor::UpperLeft;
        Text::Overflow overflow = Text::Overflow::Wrap;
        bool richText = false, autoSize = false;
        float width = 0.f, height = 0.f, pixelsPerUnit = 0.f;

        /// Field by field, so a still text costs no copy of its string.
        bool Matches(const Text& text, const Rect& rect, float pixelsPerUnit) const;
    };
    struct Entry {
        Signature signature;
        std::vector<Quad> quads;
        uint64_t lastUsed = 0;
    };

    static Signature SignatureOf(const Text& text, const Rect& rect, float pixelsPerUnit);
    void Build(const Text& text, const Rect& rect, float pixelsPerUnit, Entry& entry);
    static void Release(Entry& entry);
    TTF_Font* Font(float size, const TextStyle& style, float pixelsPerUnit);
    Vector2 Measure(std::string_view text, const TextStyle& style, float size, float pixelsPerUnit);
    /// A texture of `text` in white, its size in pixels in `size`; 0 for empty text or when the
    /// font cannot draw it.
    static GLuint Render(const std::string& text, TTF_Font* font, Vector2& size);

    std::filesystem::path fontPath_;
    bool ready_ = false;
    std::map<int, TTF_Font*> fonts_;               // by pixel size and style
    std::unordered_map<uint64_t, Entry> entries_;  // by the Text's object id
    TextLayout layout_;
    std::string scratch_;
    uint64_t frame_ = 0;
};

}  // namespace engine
