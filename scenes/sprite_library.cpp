/*
 * Paints the UI sprites into textures in code and registers them under "Sprites/". Each drawing
 * function makes its own texture, lays shapes on it from back to front with y growing downwards,
 * and returns it for Add to register. Greys in the white shapes stay darker than the rest after
 * tinting. Register paints the whole fixed set once per engine and uses the last sprite as its
 * sign of completion, while AddZonePicture adds one picture per call without such a check.
 */
#include "scenes/sprite_library.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/assets/resources.h"
#include "engine/render/pixel_canvas.h"
#include "engine/render/texture_2d.h"

namespace scenes {
namespace {

using engine::Color;
using engine::PixelCanvas;
using engine::Rect;
using engine::Texture2D;
using engine::Vector2;

// The shapes below are laid out by hand for a 128-pixel square with its centre at 64, so changing
// this value alone would not scale them.
constexpr int kIcon = 128;
constexpr const char* kLast = "Sprites/Backdrop";  // registered last: its presence means all are

// Maps channels from 0-255 to 0-1 with full opacity, so 51 becomes 0.2; values outside the range
// are not clamped here.
Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f,
            static_cast<float>(b) / 255.f, 1.f};
}

void Add(const std::string& name, std::shared_ptr<Texture2D> texture) {
    engine::Resources::Register<Texture2D>("Sprites/" + name, std::move(texture));
}

/// A white rounded panel; with `lip` a darker band along its bottom, like a raised button.
std::shared_ptr<Texture2D> Panel(bool lip) {
    constexpr int kSize = 96;
    constexpr float kRadius = 30.f;
    auto texture = std::make_shared<Texture2D>(kSize, kSize);
    PixelCanvas canvas(*texture);
    if (lip) {
        // The grey shape fills all 96 rows and the white one covers the top 86, which leaves a
        // 10-pixel lip at the bottom.
        canvas.FillRoundedRect({0.f, 0.f, kSize, kSize}, kRadius, Rgb(190, 190, 200));
        canvas.FillRoundedRect({0.f, 0.f, kSize, kSize - 10.f}, kRadius, Color::white);
    } else {
        canvas.FillRoundedRect({0.f, 0.f, kSize, kSize}, kRadius, Color::white);
    }
    // Slicing keeps these margins unstretched, so they must contain the corners. The radius is 30,
    // but above the 10-pixel lip the white corners reach 40 pixels up from the bottom, just inside
    // the margin. A 16-pixel middle is left to stretch.
    texture->border = {40.f, 40.f, 40.f, 40.f};
    return texture;
}

std::shared_ptr<Texture2D> Circle() {
    auto texture = std::make_shared<Texture2D>(kIcon, kIcon);
    PixelCanvas(*texture).FillCircle({64.f, 64.f}, 62.f, Color::white);
    return texture;
}

std::shared_ptr<Texture2D> Coin() {
    auto texture = std::make_shared<Texture2D>(kIcon, kIcon);
    PixelCanvas canvas(*texture);
    // The face is smaller and sits 4 pixels higher than the dark disc, so 2 pixels of edge show at
    // the top and 10 at the bottom, which reads as thickness.
    canvas.FillCircle({64.f, 64.f}, 62.f, Rgb(196, 128, 20));
    canvas.FillCircle({64.f, 60.f}, 56.f, Rgb(255, 196, 40));
    canvas.FillRing({64.f, 60.f}, 44.f, 5.f, Rgb(222, 150, 24));
    canvas.FillRoundedRect({56.f, 34.f, 16.f, 52.f}, 8.f, Rgb(222, 150, 24));
    canvas.FillCircle({44.f, 38.f}, 8.f, Color(1.f, 1.f, 0.9f, 0.8f));  // the shine
    return texture;
}

std::shared_ptr<Texture2D> Star() {
    auto texture = std::make_shared<Texture2D>(kIcon, kIcon);
    PixelCanvas canvas(*texture);
    canvas.FillPolygon(PixelCanvas::Star({64.f, 68.f}, 64.f, 28.f, 5), Rgb(214, 120, 10));
    canvas.FillPolygon(PixelCanvas::Star({64.f, 68.f}, 52.f, 22.f, 5), Rgb(255, 210, 40));
    return texture;
}

std::shared_ptr<Texture2D> Lock() {
    auto texture = std::make_shared<Texture2D>(kIcon, kIcon);
    PixelCanvas canvas(*texture);
    canvas.FillRing({64.f, 50.f}, 38.f, 12.f, Rgb(150, 156, 170));
    canvas.FillRect({26.f, 50.f, 76.f, 10.f}, Color(0.f, 0.f, 0.f, 0.f));
    // Drawn after the ring, whose lower part it hides: the body starts at y 54, just below the
    // ring's centre at 50, so what remains visible is the shackle.
    canvas.FillRoundedRect({18.f, 54.f, 92.f, 70.f}, 14.f, Rgb(120, 84, 40));
    canvas.FillRoundedRect({22.f, 58.f, 84.f, 60.f}, 12.f, Rgb(236, 176, 52));
    canvas.FillCircle({64.f, 82.f}, 10.f, Rgb(70, 50, 24));
    canvas.FillRoundedRect({59.f, 84.f, 10.f, 22.f}, 4.f, Rgb(70, 50, 24));
    return texture;
}

/// A wooden chest with gold bands and a lock plate; the map tints it when opened.
std::shared_ptr<Texture2D> Chest() {
    auto texture = std::make_shared<Texture2D>(kIcon, kIcon);
    PixelCanvas canvas(*texture);
    const Color gold = Rgb(236, 176, 52);
    // The dark base shows through between lid and box: the lid ends at y 66 and the box starts at
    // 70, which draws a 4-pixel seam.
    canvas.FillRoundedRect({6.f, 28.f, 116.f, 94.f}, 14.f, Rgb(84, 46, 18));
    canvas.FillRoundedRect({12.f, 34.f, 104.f, 32.f}, 10.f, Rgb(200, 124, 54));  // the lid
    canvas.FillRoundedRect({12.f, 70.f, 104.f, 46.f}, 8.f, Rgb(168, 94, 38));
    for (float x : {30.f, 86.f}) canvas.FillRect({x, 34.f, 12.f, 82.f}, gold);
    canvas.FillRoundedRect({50.f, 54.f, 28.f, 30.f}, 6.f, gold);
    canvas.FillCircle({64.f, 66.f}, 5.f, Rgb(70, 40, 16));
    return texture;
}

std::shared_ptr<Texture2D> Heart() {
    auto texture = std::make_shared<Texture2D>(kIcon, kIcon);
    PixelCanvas canvas(*texture);
    const Color red = Rgb(232, 48, 64);
    canvas.FillCircle({38.f, 44.f}, 30.f, red);
    canvas.FillCircle({90.f, 44.f}, 30.f, red);
    const std::vector<Vector2> point{{10.f, 54.f}, {118.f, 54.f}, {64.f, 118.f}};
    canvas.FillPolygon(point, red);
    canvas.FillCircle({36.f, 36.f}, 9.f, Color(1.f, 1.f, 1.f, 0.6f));
    return texture;
}

std::shared_ptr<Texture2D> Brick() {
    auto texture = std::make_shared<Texture2D>(kIcon, kIcon);
    PixelCanvas canvas(*texture);
    canvas.FillRoundedRect({4.f, 24.f, 120.f, 80.f}, 10.f, Rgb(140, 70, 34));
    // Three courses of bricks, every other one shifted by half a brick.
    for (int row = 0; row < 3; ++row) {
        const float y = 28.f + 24.5f * static_cast<float>(row);
        const float shift = row % 2 == 0 ? 0.f : -28.f;
        for (int column = 0; column < 3; ++column) {
            // Bricks repeat every 56 pixels with a 4-pixel joint and are clipped to 8-120. In the
            // shifted row they come out as 8-32, 36-88 and 92-120.
            const float x0 = std::max(8.f, 8.f + shift + 56.f * static_cast<float>(column));
            const float x1 =
                std::min(120.f, 8.f + shift + 56.f * static_cast<float>(column + 1) - 4.f);
            // In unshifted rows the third brick starts at 120 and is clipped to end there too, so
            // it has no width and is skipped.
            if (x1 > x0)
                canvas.FillRoundedRect(Rect::MinMaxRect(x0, y, x1, y + 21.f), 4.f,
                                       Rgb(214, 116, 60));
        }
    }
    return texture;
}

/// Three stripes, across or down, in the colours of `index`.
std::shared_ptr<Texture2D> Flag(int index) {
    // vertical means the stripes stand side by side, with a, b and c running from left to right;
    // otherwise they run from top to bottom.
    struct Stripes {
        bool vertical;
        Color a, b, c;
    };
    const Stripes flags[SpriteLibrary::kFlags] = {
        {true, Rgb(0, 85, 164), Color::white, Rgb(239, 65, 53)},
        {false, Color::black, Rgb(221, 0, 0), Rgb(255, 206, 0)},
        {true, Rgb(0, 146, 70), Color::white, Rgb(206, 43, 55)},
        {false, Color::white, Rgb(0, 57, 166), Rgb(213, 43, 30)},
        {false, Rgb(174, 28, 40), Color::white, Rgb(33, 70, 139)},
        {true, Rgb(0, 158, 96), Color::white, Rgb(255, 130, 0)},
        {false, Rgb(255, 205, 0), Rgb(0, 56, 147), Rgb(206, 17, 38)},
        {true, Rgb(0, 0, 0), Rgb(253, 218, 36), Rgb(239, 51, 64)},
    };
    // index must be from 0 to kFlags - 1, the range Register's loop stays in; it is not checked
    // here.
    const Stripes& flag = flags[index];
    constexpr float kWidth = 96.f;
    constexpr float kHeight = 64.f;
    auto texture = std::make_shared<Texture2D>(96, 64);
    PixelCanvas canvas(*texture);
    const Color colors[3] = {flag.a, flag.b, flag.c};
    for (int stripe = 0; stripe < 3; ++stripe) {
        const auto at = static_cast<float>(stripe);
        canvas.FillRect(flag.vertical ? Rect(at * kWidth / 3.f, 0.f, kWidth / 3.f, kHeight)
                                      : Rect(0.f, at * kHeight / 3.f, kWidth, kHeight / 3.f),
                        colors[stripe]);
    }
    return texture;
}

/// White shapes for tinted shop icons: a brimmed hat and a T-shirt.
std::shared_ptr<Texture2D> Hat() {
    auto texture = std::make_shared<Texture2D>(kIcon, kIcon);
    PixelCanvas canvas(*texture);
    canvas.FillRoundedRect({8.f, 20.f, 112.f, 22.f}, 11.f, Color::white);
    canvas.FillRoundedRect({30.f, 30.f, 68.f, 70.f}, 20.f, Color::white);
    canvas.FillRect({30.f, 40.f, 68.f, 12.f}, Color(0.75f, 0.75f, 0.75f, 1.f));  // the band
    return texture;
}

std::shared_ptr<Texture2D> Shirt() {
    auto texture = std::make_shared<Texture2D>(kIcon, kIcon);
    PixelCanvas canvas(*texture);
    canvas.FillRoundedRect({32.f, 8.f, 64.f, 96.f}, 10.f, Color::white);
    const Vector2 left[] = {{32.f, 104.f}, {4.f, 80.f}, {18.f, 62.f}, {32.f, 74.f}};
    const Vector2 right[] = {{96.f, 104.f}, {124.f, 80.f}, {110.f, 62.f}, {96.f, 74.f}};
    canvas.FillPolygon(left, Color::white);
    canvas.FillPolygon(right, Color::white);
    return texture;
}

/// A faint ring with one bright dot on it, for spinners.
std::shared_ptr<Texture2D> LoadingWheel() {
    auto texture = std::make_shared<Texture2D>(kIcon, kIcon);
    PixelCanvas canvas(*texture);
    canvas.FillRing({64.f, 64.f}, 50.f, 12.f, Color(1.f, 1.f, 1.f, 0.35f));
    // The dot sits 50 pixels from the centre, the ring's own radius. It breaks the symmetry,
    // without which a turning ring would look still.
    canvas.FillCircle({64.f, 114.f}, 13.f, Color::white);
    return texture;
}

/// The joystick's base: a dark see-through disc with a bright rim and a faint inner ring.
std::shared_ptr<Texture2D> StickRing() {
    constexpr int kSize = 256;
    auto texture = std::make_shared<Texture2D>(kSize, kSize);
    PixelCanvas canvas(*texture);
    canvas.FillCircle({128.f, 128.f}, 126.f, Color(0.05f, 0.08f, 0.15f, 0.28f));
    canvas.FillRing({128.f, 128.f}, 126.f, 10.f, Color(1.f, 1.f, 1.f, 0.85f));
    canvas.FillRing({128.f, 128.f}, 84.f, 4.f, Color(1.f, 1.f, 1.f, 0.3f));
    return texture;
}

/// The joystick's knob: a white ball with a soft shade below and a shine above.
std::shared_ptr<Texture2D> StickKnob() {
    auto texture = std::make_shared<Texture2D>(kIcon, kIcon);
    PixelCanvas canvas(*texture);
    // The discs shrink and their centres rise from 68 to 62 to 58, so their lower edges fall at
    // 128, 120 and 110 and the shade shows mostly below.
    canvas.FillCircle({64.f, 68.f}, 60.f, Color(0.f, 0.f, 0.f, 0.25f));  // its shadow
    canvas.FillCircle({64.f, 62.f}, 58.f, Rgb(205, 214, 230));
    canvas.FillCircle({64.f, 58.f}, 52.f, Color::white);
    canvas.FillCircle({46.f, 40.f}, 14.f, Color(1.f, 1.f, 1.f, 0.9f));
    return texture;
}

/// A map island for tinting: a round top over a darker cliff, with a rim of light along its edge
/// and a few tufts.
std::shared_ptr<Texture2D> Island() {
    auto texture = std::make_shared<Texture2D>(160, 128);
    PixelCanvas canvas(*texture);
    // The cliff is painted first and reaches down to y 122, while the round top ends at 96, so 26
    // pixels of it stay visible. The greys darken whatever tint the image gets.
    canvas.FillRoundedRect({12.f, 34.f, 136.f, 88.f}, 44.f, Color(0.45f, 0.45f, 0.45f, 1.f));
    canvas.FillRoundedRect({14.f, 52.f, 132.f, 66.f}, 33.f, Color(0.35f, 0.35f, 0.35f, 1.f));
    canvas.FillRoundedRect({6.f, 10.f, 148.f, 86.f}, 43.f, Color(0.92f, 0.92f, 0.92f, 1.f));
    canvas.FillRoundedRect({10.f, 12.f, 140.f, 78.f}, 39.f, Color::white);
    for (const Vector2 tuft : {Vector2{36.f, 34.f}, Vector2{124.f, 40.f}, Vector2{112.f, 70.f}})
        canvas.FillCircle(tuft, 9.f, Color(0.8f, 0.8f, 0.8f, 1.f));
    return texture;
}

/// A gold shield with a dark rim and a shine across its top, for a level number.
std::shared_ptr<Texture2D> Badge() {
    auto texture = std::make_shared<Texture2D>(kIcon, kIcon);
    PixelCanvas canvas(*texture);
    // Calling this with 2 and then 10 leaves an 8-pixel dark rim along the sides. The rectangle's
    // bottom stays at y 76 for either inset and overlaps the triangle, which starts at 56, so the
    // two join without a gap. The radius is 22 - inset, so inset has to stay below 22.
    const auto shield = [&canvas](float inset, const Color& color) {
        canvas.FillRoundedRect({inset, inset, 128.f - 2.f * inset, 76.f - inset}, 22.f - inset,
                               color);
        const std::vector<Vector2> point{
            {inset, 56.f}, {128.f - inset, 56.f}, {64.f, 126.f - inset}};
        canvas.FillPolygon(point, color);
    };
    shield(2.f, Rgb(120, 70, 10));
    shield(10.f, Rgb(240, 178, 30));
    canvas.FillRoundedRect({22.f, 16.f, 84.f, 16.f}, 8.f, Color(1.f, 0.95f, 0.7f, 0.7f));
    return texture;
}

/// White at the top shading to a light grey at the bottom.
/// A see-through white: a dim that is faded "fully in" still shows what lies behind it.
std::shared_ptr<Texture2D> Shade() {
    auto texture = std::make_shared<Texture2D>(4, 4);
    PixelCanvas canvas(*texture);
    canvas.FillRect({0.f, 0.f, 4.f, 4.f}, Color(1.f, 1.f, 1.f, 0.6f));
    return texture;
}

std::shared_ptr<Texture2D> Backdrop() {
    constexpr int kHeight = 256;
    auto texture = std::make_shared<Texture2D>(4, kHeight);
    PixelCanvas canvas(*texture);
    for (int row = 0; row < kHeight; ++row) {
        // Dividing by kHeight - 1 makes the last row reach the full shade: row 0 gives 1, row 51
        // gives 0.98, row 255 gives 0.9.
        const float shade = 1.f - 0.1f * static_cast<float>(row) / (kHeight - 1);
        canvas.FillRect({0.f, static_cast<float>(row), 4.f, 1.f}, Color(shade, shade, shade, 1.f));
    }
    return texture;
}

}  // namespace

void SpriteLibrary::AddZonePicture(const std::string& name, const Color& ground) {
    auto texture = std::make_shared<Texture2D>(kIcon, kIcon);
    PixelCanvas canvas(*texture);
    canvas.FillRoundedRect({0.f, 0.f, kIcon, kIcon}, 24.f, Rgb(150, 205, 240));
    canvas.FillRect({54.f, 34.f, 20.f, 50.f}, Rgb(170, 170, 180));  // the tower
    canvas.FillRect({50.f, 28.f, 28.f, 10.f}, Rgb(140, 140, 150));
    // Painted after the tower, whose foot reaches y 84, so that the ground from 72 down hides it
    // and the tower seems to stand behind the hill.
    canvas.FillRoundedRect({10.f, 72.f, 108.f, 40.f}, 20.f, ground);
    Add(name, std::move(texture));
}

void SpriteLibrary::Register() {
    if (engine::Engine::Instance().Service<engine::AssetRegistry>().Contains(
            std::string("resources/") + kLast))
        return;
    Add("Panel", Panel(false));
    Add("Button", Panel(true));
    Add("Circle", Circle());
    Add("Coin", Coin());
    Add("Star", Star());
    Add("Lock", Lock());
    Add("Heart", Heart());
    Add("Chest", Chest());
    Add("Brick", Brick());
    Add("Hat", Hat());
    Add("Shirt", Shirt());
    Add("LoadingWheel", LoadingWheel());
    Add("StickRing", StickRing());
    Add("StickKnob", StickKnob());
    Add("Island", Island());
    for (int index = 0; index < kFlags; ++index) Add("Flag_" + std::to_string(index), Flag(index));
    Add("Badge", Badge());
    Add("Shade", Shade());
    // Has to stay last and keep the name in kLast, since the check at the top takes it as the sign
    // that the others are registered.
    Add("Backdrop", Backdrop());
}

}  // namespace scenes
