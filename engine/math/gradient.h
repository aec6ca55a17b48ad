// Colour gradient over t in [0, 1], with separate colour and alpha keys (at most 8 of each, like
// the common engine; fixed storage, so copying and evaluating never allocate).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "engine/math/color.h"
#include "engine/math/mathf.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time;  ///< 0..1
};

struct GradientAlphaKey {
    float alpha;
    float time;  ///< 0..1
};

enum class GradientMode {
    Blend,  ///< linear blend between neighbouring keys
    Fixed,  ///< the value of the next key at or after t (a step)
};

namespace detail {
/// Value of sorted `keys` at t: step to the next key (fixed) or blend with `mix`.
template <typename Key, typename Get, typename Mix>
auto SampleGradientKeys(std::span<const Key> keys, float t, bool fixed, Get get, Mix mix) {
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            if (fixed) return get(keys[i]);
            const float span = keys[i].time - keys[i - 1].time;
            const float u = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return mix(get(keys[i - 1]), get(keys[i]), u);
        }
    }
    return get(keys.back());
}
}  // namespace detail

class Gradient {
public:
    static constexpr std::size_t kMaxKeys = 8;

    GradientMode mode = GradientMode::Blend;

    /// Opaque white (keys at 0 and 1).
    Gradient() {
        SetKeys(
            std::array{GradientColorKey{Color::white, 0.0f}, GradientColorKey{Color::white, 1.0f}},
            std::array{GradientAlphaKey{1.0f, 0.0f}, GradientAlphaKey{1.0f, 1.0f}});
    }
    Gradient(std::span<const GradientColorKey> colorKeys,
             std::span<const GradientAlphaKey> alphaKeys) {
        SetKeys(colorKeys, alphaKeys);
    }

    /// Replaces the keys; they are sorted by time, and keys beyond the first 8 are dropped.
    /// With no colour keys the colour is white; with no alpha keys alpha is 1.
    void SetKeys(std::span<const GradientColorKey> colorKeys,
                 std::span<const GradientAlphaKey> alphaKeys) {
        colorCount_ = std::min(colorKeys.size(), kMaxKeys);
        std::copy_n(colorKeys.begin(), colorCount_, colorKeys_.begin());
        std::stable_sort(colorKeys_.begin(), colorKeys_.begin() + colorCount_,
                         [](const auto& l, const auto& r) { return l.time < r.time; });
        alphaCount_ = std::min(alphaKeys.size(), kMaxKeys);
        std::copy_n(alphaKeys.begin(), alphaCount_, alphaKeys_.begin());
        std::stable_sort(alphaKeys_.begin(), alphaKeys_.begin() + alphaCount_,
                         [](const auto& l, const auto& r) { return l.time < r.time; });
    }
    std::span<const GradientColorKey> colorKeys() const { return {colorKeys_.data(), colorCount_}; }
    std::span<const GradientAlphaKey> alphaKeys() const { return {alphaKeys_.data(), alphaCount_}; }

    /// Colour at t (clamped to [0, 1]).
    Color Evaluate(float t) const {
        t = Mathf::Clamp01(t);
        Color c = Color::white;
        if (colorCount_ > 0) {
            c = detail::SampleGradientKeys(
                colorKeys(), t, mode == GradientMode::Fixed,
                [](const GradientColorKey& k) { return k.color; },
                [](const Color& x, const Color& y, float u) {
                    return Color::LerpUnclamped(x, y, u);
                });
        }
        c.a = alphaCount_ > 0 ? detail::SampleGradientKeys(
                                    alphaKeys(), t, mode == GradientMode::Fixed,
                                    [](const GradientAlphaKey& k) { return k.alpha; },
                                    [](float x, float y, float u) { return x + (y - x) * u; })
                              : 1.0f;
        return c;
    }

private:
    std::array<GradientColorKey, kMaxKeys> colorKeys_{};
    std::array<GradientAlphaKey, kMaxKeys> alphaKeys_{};
    std::size_t colorCount_ = 0;
    std::size_t alphaCount_ = 0;
};

}  // namespace engine
