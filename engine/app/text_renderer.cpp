/*
 * Renders UI text to GL textures with SDL_ttf and caches the resulting quads per text object.
 * `Layout` finds the entry by object id and calls `Build` when the stored signature no longer
 * matches; `Build` has the layout measure with the same fonts that `Render` draws with, then makes
 * a quad for each piece that yields a texture. `EndFrame` advances the frame count that entries
 * are stamped with and drops those long unused. If the library or font fails to start, `Layout`
 * returns empty quads. Rendering and releasing textures, also in the destructor, need a current GL
 * context.
 */
#include "engine/app/text_renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr uint64_t kKeepFrames = 300;  // about five seconds at 60 frames a second
constexpr int kMaxPixelSize = 512;

// Size 36 at 1.5 pixels per unit gives 54. The lower bound lets a size of 0 still ask for a valid
// font.
int PixelSize(float size, float pixelsPerUnit) {
    return std::clamp(static_cast<int>(std::lround(size * pixelsPerUnit)), 1, kMaxPixelSize);
}

int StyleFlags(const TextStyle& style) {
    return (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0) |
           (style.underline ? TTF_STYLE_UNDERLINE : 0);
}

// The index fills the high 32 bits and the generation the low ones, so ids that share an index but
// not a generation get separate entries.
uint64_t KeyOf(ObjectId id) {
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

}  // namespace

std::filesystem::path TextRenderer::DefaultFontPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

TextRenderer::TextRenderer(std::filesystem::path fontPath)
    : fontPath_(fontPath.empty() ? DefaultFontPath() : std::move(fontPath)) {
    if (TTF_Init() != 0) {
        Debug::LogError(
            fmt::format("SDL_ttf does not start ({}); UI text is not drawn", TTF_GetError()));
        return;
    }
    ready_ = true;
    TTF_Font* probe = TTF_OpenFont(fontPath_.c_str(), 16);
    if (probe == nullptr) {
        Debug::LogError(fmt::format(
            "No UI font at {} ({}); UI text is not drawn. Install fonts-dejavu-core or pass "
            "--font FILE with a TrueType font.",
            fontPath_.string(), TTF_GetError()));
        // The library is shut down right here, so the cleared flag also stops the destructor from
        // quitting it a second time.
        ready_ = false;
        TTF_Quit();
        return;
    }
    TTF_CloseFont(probe);
}

TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : entries_) Release(entry);
    if (!ready_) return;
    // Fonts have to be closed while the library is still running, so this precedes `TTF_Quit`.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* TextRenderer::Font(float size, const TextStyle& style, float pixelsPerUnit) {
    const int pixels = PixelSize(size, pixelsPerUnit);
    const int flags = StyleFlags(style);
    // The style takes the low four bits: bold is 1, italic 2 and underline 4, so 54 pixels in bold
    // italic give 54 * 16 + 3 = 867.
    const int key = pixels * 16 + flags;
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixels);
    if (font != nullptr) TTF_SetFontStyle(font, flags);
    // A failed open is stored as null too, so it is not tried again on every call.
    fonts_.emplace(key, font);
    return font;
}

// Measures in whole pixels and converts back to units. The height is the font's line spacing,
// whatever the text, so empty text has a height too and blank lines take up room.
Vector2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float size,
                              float pixelsPerUnit) {
    TTF_Font* font = Font(size, style, pixelsPerUnit);
    if (font == nullptr) return {};
    int width = 0;
    int height = 0;
    if (!text.empty()) {
        // SDL_ttf needs a terminated string, which a view does not promise.
        scratch_.assign(text);
        TTF_SizeUTF8(font, scratch_.c_str(), &width, &height);
    }
    return {static_cast<float>(width) / pixelsPerUnit,
            static_cast<float>(TTF_FontLineSkip(font)) / pixelsPerUnit};
}

GLuint TextRenderer::Render(const std::string& text, TTF_Font* font, Vector2& size) {
    if (text.empty() || font == nullptr) return 0;
    // White with the coverage in alpha: the texture carries no text colour.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (glyphs == nullptr) return 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (rgba == nullptr) return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL counts the row length in pixels, SDL the pitch in bytes: 256 bytes are 64 pixels. It is
    // context state, so it goes back to 0 after the upload or later uploads would be read with the
    // wrong stride.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // The default minifying filter expects mipmaps; with only level 0 uploaded the texture would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    size = {static_cast<float>(rgba->w), static_cast<float>(rgba->h)};
    SDL_FreeSurface(rgba);
    return texture;
}

TextRenderer::Signature TextRenderer::SignatureOf(const Text& text, const Rect& rect,
                                                  float pixelsPerUnit) {
    return {text.text(),    text.fontSize, text.fontSizeMin, text.fontSizeMax,
            text.alignment, text.overflow, text.richText,    text.enableAutoSizing,
            rect.width,     rect.height,   pixelsPerUnit};
}

// Compares field by field against the live text, without building a second signature and copying
// the string. A field added to `SignatureOf` must be compared here too.
bool TextRenderer::Signature::Matches(const Text& other, const Rect& rect, float scale) const {
    return text == other.text() && fontSize == other.fontSize && fontSizeMin == other.fontSizeMin &&
           fontSizeMax == other.fontSizeMax && alignment == other.alignment &&
           overflow == other.overflow && richText == other.richText &&
           autoSize == other.enableAutoSizing && width == rect.width && height == rect.height &&
           pixelsPerUnit == scale;
}

const std::vector<TextRenderer::Quad>& TextRenderer::Layout(const Text& text, const Rect& rect,
                                                            float pixelsPerUnit) {
    Entry& entry = entries_[KeyOf(text.GetInstanceID())];
    // Stamped on every request, even with nothing to rebuild, so unchanging text that is still
    // shown does not expire.
    entry.lastUsed = frame_;
    if (ready_ && !entry.signature.Matches(text, rect, pixelsPerUnit))
        Build(text, rect, pixelsPerUnit, entry);
    return entry.quads;
}

void TextRenderer::Build(const Text& text, const Rect& rect, float pixelsPerUnit, Entry& entry) {
    Release(entry);
    entry.signature = SignatureOf(text, rect, pixelsPerUnit);
    // Pieces are placed from the rect's own corner; the painter adds the offset.
    const TextLayout::Settings settings = TextLayout::Settings::Of(text, rect.size());
    const TextLayout::Measure measure = [this, pixelsPerUnit](std::string_view piece,
                                                              const TextStyle& style, float size) {
        return Measure(piece, style, size, pixelsPerUnit);
    };
    const std::vector<TextRun>& runs = text.runs();
    layout_.Build(runs, settings, measure);
    for (const TextLayout::Piece& piece : layout_.pieces()) {
        // The piece carries its fitted size, so this finds the font it was measured with.
        TTF_Font* font = Font(piece.size, runs[piece.run].style, pixelsPerUnit);
        Vector2 pixels;
        const GLuint texture = Render(piece.text, font, pixels);
        if (texture == 0) continue;
        // The glyph image hangs from the top of its line slot.
        const Vector2 size = pixels / pixelsPerUnit;
        // A slot at y 100 and 20 high has its top at 120, so an image 18 high is placed at 102.
        const float top = rect.y + piece.rect.y + piece.rect.height;
        entry.quads.push_back(
            {texture, {rect.x + piece.rect.x, top - size.y, size.x, size.y}, piece.run});
    }
}

void TextRenderer::Release(Entry& entry) {
    for (const Quad& quad : entry.quads) glDeleteTextures(1, &quad.texture);
    entry.quads.clear();
}

void TextRenderer::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 100 stays through frame 400 and goes at 401. Adding, where
        // subtracting 300 from the count would wrap in the first frames, keeps the unsigned test
        // right.
        if (it->second.lastUsed + kKeepFrames >= frame_) {
            ++it;
            continue;
        }
        // Quads hold plain texture names, so erasing the entry alone would leak the textures.
        Release(it->second);
        it = entries_.erase(it);
    }
}

}  // namespace engine
