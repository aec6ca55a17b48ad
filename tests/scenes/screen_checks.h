// What a player needs from a screen drawn in a window, as checks: the picture is no blank fill, a
// control stands inside the screen with nothing of another panel drawn over it and takes the
// pointer, a label shows whole in its box at the size the window draws it, and the colour of a
// control's plate in the picture.
#pragma once

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/text_layout.h"
#include "engine/app/text_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycast.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_registry.h"
#include "tests/engine/app/png_image.h"

namespace scenes::shots {

inline engine::Rect ScreenRect(const engine::GameObject& object) {
    return engine::RectTransformOf(&object)->WorldRect();
}

/// Not a blank or black screen: many colours, most of it lit.
inline ::testing::AssertionResult NotBlank(const engine::testing::PngImage& image) {
    std::set<int> colours;
    int dark = 0, total = 0;
    for (int y = 0; y < image.height; y += 4)
        for (int x = 0; x < image.width; x += 4, ++total) {
            const engine::Color32 c = image.At(x, y);
            colours.insert((c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16));
            dark += c.r + c.g + c.b < 60 ? 1 : 0;
        }
    if (colours.size() < 12 || dark * 2 > total)
        return ::testing::AssertionFailure()
               << colours.size() << " colours, " << dark * 100 / total << " % black";
    return ::testing::AssertionSuccess();
}

/// The control is shown and its whole rect lies on the 1080 x 1920 screen.
inline ::testing::AssertionResult OnScreen(const engine::GameObject& control) {
    if (!control.activeInHierarchy())
        return ::testing::AssertionFailure() << control.name << " is not shown";
    const engine::Rect rect = ScreenRect(control);
    const engine::Vector2 screen = engine::UiRegistry::screenSize();
    if (rect.xMin() < -0.5f || rect.yMin() < -0.5f || rect.xMax() > screen.x + 0.5f ||
        rect.yMax() > screen.y + 0.5f)
        return ::testing::AssertionFailure()
               << control.name << " spans x " << rect.xMin() << ".." << rect.xMax() << ", y "
               << rect.yMin() << ".." << rect.yMax() << " off the screen";
    return ::testing::AssertionSuccess();
}

/// Something the player sees: a shown graphic with some colour (a text with some letters).
inline bool Visible(const engine::Graphic& graphic) {
    if (!graphic.gameObject()->activeInHierarchy() || graphic.DrawColor().a < 0.1f) return false;
    const auto* text = dynamic_cast<const engine::Text*>(&graphic);
    return text == nullptr || !text->text().empty();
}

/// Reads a drawn screen as the player sees it: texts laid out as the window does, measured with
/// the UI font at `pixelsPerUnit` window pixels per canvas unit, and what is drawn over what.
class Sight {
public:
    float pixelsPerUnit = 0.5f;

    Sight() { ready_ = TTF_Init() == 0; }
    ~Sight() {
        for (auto& [pixels, font] : fonts_)
            if (font != nullptr) TTF_CloseFont(font);
        if (ready_) TTF_Quit();
    }
    Sight(const Sight&) = delete;
    Sight& operator=(const Sight&) = delete;

    /// Nothing outside the object that is more than a faint glow is drawn over `area` (screen
    /// units; an empty area is a point); of a text only its words count.
    ::testing::AssertionResult NothingOver(const engine::GameObject& object,
                                           const engine::Rect& area) {
        const auto* own = object.GetComponent<engine::Graphic>();
        if (own == nullptr) return ::testing::AssertionFailure() << object.name << " draws nothing";
        for (const engine::Graphic* other :
             engine::Engine::Instance().Service<engine::UiRegistry>().graphics()) {
            if (other->transform()->IsChildOf(object.transform()) || !Visible(*other) ||
                other->DrawColor().a < 0.4f || !engine::DrawsOver(*other, *own))
                continue;
            const auto* text = dynamic_cast<const engine::Text*>(other);
            for (const engine::Rect& rect :
                 text ? Words(*text) : std::vector{ScreenRect(*other->gameObject())})
                if (area.width > 0.f ? rect.Overlaps(area) : rect.Contains(area.position()))
                    return ::testing::AssertionFailure()
                           << other->gameObject()->name << " is drawn over " << object.name;
        }
        return ::testing::AssertionSuccess();
    }

    /// Nothing outside the control is drawn over its middle, and a press there reaches it.
    ::testing::AssertionResult Uncovered(const engine::GameObject& control) {
        const engine::Vector2 middle = ScreenRect(control).center();
        if (auto drawn = NothingOver(control, {middle, engine::Vector2::zero}); !drawn)
            return drawn;
        const engine::Graphic* hit = engine::RaycastTopmostGraphic(
            engine::Engine::Instance().Service<engine::UiRegistry>().graphics(), middle);
        if (hit == nullptr || !hit->transform()->IsChildOf(control.transform()))
            return ::testing::AssertionFailure()
                   << "a press on " << control.name << " reaches "
                   << (hit ? hit->gameObject()->name : std::string("nothing"));
        return ::testing::AssertionSuccess();
    }

    /// Every word of the label inside its box, none cut.
    ::testing::AssertionResult ShowsWhole(const engine::Text& label) {
        const engine::Rect box = engine::RectTransformOf(label.gameObject())->rect();
        std::string shown;
        for (const engine::TextLayout::Piece& piece : Lay(label)) {
            const engine::Rect& r = piece.rect;
            if (r.xMin() < -1.f || r.yMin() < -1.f || r.xMax() > box.width + 1.f ||
                r.yMax() > box.height + 1.f)
                return ::testing::AssertionFailure() << "\"" << piece.text << "\" runs out of "
                                                     << label.gameObject()->name << "'s box";
            shown += piece.text;
        }
        if (shown.find("…") != std::string::npos && label.text().find("…") == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << label.text() << "\" is cut to \""
                                                 << shown << "\" in " << label.gameObject()->name;
        return ::testing::AssertionSuccess();
    }
    /// Nothing of another object is drawn over the label's words.
    ::testing::AssertionResult LettersClear(const engine::Text& label) {
        for (const engine::Rect& word : Words(label))
            if (auto clear = NothingOver(*label.gameObject(), word); !clear)
                return clear << " on \"" << label.text() << "\"";
        return ::testing::AssertionSuccess();
    }

private:
    /// Where the label's words put ink on the screen: each word's line slot without the room
    /// above and below the letters, a little in from its ends.
    std::vector<engine::Rect> Words(const engine::Text& label) {
        const engine::Vector2 corner = ScreenRect(*label.gameObject()).position();
        std::vector<engine::Rect> words;
        for (const engine::TextLayout::Piece& piece : Lay(label)) {
            if (piece.text.empty() || piece.text == " ") continue;
            const engine::Vector2 inset = engine::Vector2::Scale(piece.rect.size(), {0.05f, 0.2f});
            words.emplace_back(corner + piece.rect.position() + inset,
                               piece.rect.size() - inset * 2.f);
        }
        return words;
    }
    /// The label's words as the window lays them out, in its rect's space from its lower left.
    std::vector<engine::TextLayout::Piece> Lay(const engine::Text& label) {
        const engine::TextLayout::Settings settings = engine::TextLayout::Settings::Of(
            label, engine::RectTransformOf(label.gameObject())->rect().size());
        const engine::TextLayout::Measure measure =
            [&](std::string_view piece, const engine::TextStyle& style, float size) {
                return Measure(piece, style, size, pixelsPerUnit);
            };
        engine::TextLayout layout;
        layout.Build(label.runs(), settings, measure);
        return layout.pieces();
    }
    engine::Vector2 Measure(std::string_view text, const engine::TextStyle& style, float size,
                            float pixelsPerUnit) {
        const int pixels = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
        const int flags = (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
        TTF_Font*& font = fonts_[pixels * 16 + flags];
        if (font == nullptr && ready_) {
            font = TTF_OpenFont(engine::TextRenderer::DefaultFontPath().c_str(), pixels);
            if (font != nullptr) TTF_SetFontStyle(font, flags);
        }
        if (font == nullptr) return {};
        int width = 0, height = 0;
        const std::string piece(text);
        if (!piece.empty()) TTF_SizeUTF8(font, piece.c_str(), &width, &height);
        return {static_cast<float>(width) / pixelsPerUnit,
                static_cast<float>(TTF_FontLineSkip(font)) / pixelsPerUnit};
    }

    bool ready_ = false;
    std::map<int, TTF_Font*> fonts_;
};

/// The picture's colour at canvas point `at` (canvas y up, the shot's rows top first).
inline engine::Color32 PixelAt(const engine::testing::PngImage& image, engine::Vector2 at) {
    const float scale = static_cast<float>(image.width) / engine::UiRegistry::screenSize().x;
    const int x = std::clamp(static_cast<int>(at.x * scale), 0, image.width - 1);
    const int y =
        std::clamp(image.height - 1 - static_cast<int>(at.y * scale), 0, image.height - 1);
    return image.At(x, y);
}

/// The plate's colour at mid height, `across` its width from the left edge (by default clear of
/// a centred caption).
inline engine::Color32 PlateColour(const engine::testing::PngImage& image,
                                   const engine::GameObject& control, float across = 0.1f) {
    const engine::Rect rect = ScreenRect(control);
    return PixelAt(image, {rect.xMin() + rect.width * across, rect.center().y});
}

/// Share of the pixels inside the object's rect that pass `test`.
template <typename Test>
double ShareIn(const engine::testing::PngImage& image, const engine::GameObject& object,
               Test test) {
    const engine::Rect rect = ScreenRect(object);
    const engine::Vector2 screen = engine::UiRegistry::screenSize();
    return engine::testing::Share(image, rect.xMin() / screen.x, 1.0 - rect.yMax() / screen.y,
                                  rect.xMax() / screen.x, 1.0 - rect.yMin() / screen.y, test);
}

/// How colourful a pixel is: its strongest channel over its weakest.
inline int Saturation(engine::Color32 c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

}  // namespace scenes::shots
