// Linear RGBA colours (floats, usually 0..1) and 8-bit Color32.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/mathf.h"
#include "engine/math/vector4.h"

namespace engine {

// Declared early because Color names it in a constructor; members that need its full definition
// are defined after Color32.
struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    /// Each byte / 255.
    explicit constexpr Color(const Color32& c);
    // Explicit in both directions, so a colour and a plain vector never mix by accident in an
    // overloaded call.
    explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    // Only declared here, since Color is still incomplete inside its own body; the constexpr
    // definitions follow the operators.
    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;  ///< (1, 0.92, 0.016) like the common engine, not (1, 1, 0)
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // Indexes 0, 1 and 2 give r, g and b; every other index gives alpha, with no range check.
    constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // The weights add up to 1, so a grey keeps its own value: (0.5, 0.5, 0.5) gives 0.5. Alpha
    // plays no part.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    /// sRGB-encoded colour converted to linear (alpha unchanged).
    Color linear() const { return {ToLinear(r), ToLinear(g), ToLinear(b), a}; }
    /// Linear colour converted to sRGB encoding (alpha unchanged).
    Color gamma() const { return {ToGamma(r), ToGamma(g), ToGamma(b), a}; }

    // Alpha is blended like the other channels. A t outside [0, 1] extrapolates: from 0.2 to 0.6
    // at t = 2 gives 1.0.
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }

    /// "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); nullopt for anything else.
    static constexpr std::optional<Color> FromHex(std::string_view hex);

private:
    // The straight part near black also takes negative input, so pow never sees a negative base.
    // For example, 0.5 becomes (0.555 / 1.055)^2.4, about 0.214.
    static float ToLinear(float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    }
    // Inverse of ToLinear: its limit 0.0031308 is 0.04045 / 12.92, so both switch formula at the
    // same colour. Change the two together.
    static float ToGamma(float c) {
        return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    }
};

// Nothing is clamped, and alpha is added too: the sum of two opaque colours has alpha 2.
constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
// The difference of two opaque colours has alpha 0.
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
/// Component-wise (tint).
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Scales alpha as well, so halving an opaque colour to darken it also makes it half transparent.
constexpr Color operator*(const Color& x, float d) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
}
constexpr Color operator*(float d, const Color& x) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
}
constexpr Color operator/(const Color& x, float d) {
    return {x.r / d, x.g / d, x.b / d, x.a / d};
}
/// Approximate, like Vector4: squared distance below 1e-10.
constexpr bool operator==(const Color& x, const Color& y) {
    // Alpha counts too. Neighbouring 8-bit levels still differ: (1/255)^2 is about 1.5e-5, far
    // above the limit.
    return static_cast<Vector4>(x) == static_cast<Vector4>(y);
}
constexpr bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// These are 235/255 and 4/255, so converting to Color32 gives exactly (255, 235, 4).
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

/// 8-bit RGBA colour (vertex colours, textures).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    /// Each component clamped to [0, 1] and rounded to the nearest of 0..255.
    explicit constexpr Color32(const Color& c)
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    static constexpr Color32 LerpUnclamped(const Color32& x, const Color32& y, float t) {
        return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t),
                LerpByte(x.a, y.a, t)};
    }
    static constexpr Color32 Lerp(const Color32& x, const Color32& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    /// 0xRRGGBBAA.
    constexpr std::uint32_t ToRGBA() const {
        // Each byte is widened before shifting; as a plain int, 255 << 24 would not fit. (255,
        // 128, 0, 255) gives 0xFF8000FF. The order is that of the number, not of the bytes in
        // memory.
        return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
    }

private:
    static constexpr std::uint8_t ToByte(float v) {
        // Clamping first keeps the cast in range: the largest input is 255.5, which truncates to
        // 255. A value of 0.5 gives 128.0, so 128, and a byte turned into a Color comes back
        // unchanged.
        return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
    }
    static constexpr std::uint8_t LerpByte(std::uint8_t x, std::uint8_t y, float t) {
        // The subtraction is done in int, so y may be below x. The clamp matters for an unclamped
        // t: 200 to 250 at t = 2 gives 300, stored as 255. The cast drops the fraction, so 0 to
        // 255 at 0.5 gives 127.
        return static_cast<std::uint8_t>(Mathf::Clamp(x + (y - x) * t, 0.0f, 255.0f));
    }
};

constexpr bool operator==(const Color32& x, const Color32& y) {
    // Exact, unlike the comparison of two Colors.
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(const Color32& x, const Color32& y) {
    return !(x == y);
}

constexpr Color::Color(const Color32& c)
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

constexpr std::optional<Color> Color::FromHex(std::string_view hex) {
    // The size is tested first, so hex[0] is never read from an empty view.
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the six-digit form comes out opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i < hex.size(); ++i) {
        const char ch = hex[i];
        int v;
        if (ch >= '0' && ch <= '9')
            v = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            v = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            v = ch - 'A' + 10;
        else
            return std::nullopt;
        // Digits 1 and 2 go to byte 0, 3 and 4 to byte 1, and so on.
        std::uint8_t& byte = bytes[(i - 1) / 2];
        // An odd position sets the high half and clears the low one; the even position after it
        // fills the low half. In "#80FF00", '8' gives 0x80 and '0' leaves it, so red is 128/255.
        byte = static_cast<std::uint8_t>((i % 2 == 1) ? v << 4 : (byte | v));
    }
    return Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
}

}  // namespace engine
