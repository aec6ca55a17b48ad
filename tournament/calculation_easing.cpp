/*
 * Maps an easing value to a function through a table indexed by the enum. Most entries wrap an
 * engine curve in Curved; EaseOutQuad, Linear and Spring are computed here and entered directly.
 * The leaderboard fetches its score curve this way.
 */
#include "tournament/calculation_easing.h"

#include <array>
#include <cmath>

#include "engine/tween/ease.h"

namespace game {
namespace {

// The engine's curve of the same name, scaled onto start..end.
template <engine::Ease Curve>
float Curved(float start, float end, float value) {
    return start + (end - start) * engine::Evaluate(Curve, value);
}

using E = engine::Ease;
// Entry i belongs to enum value i: EaseOutQuad (1) finds the second entry, Spring (22) the
// twenty-third. Reordering the enum needs the same change here.
constexpr std::array<CalculationEasing::Function, 32> kFunctions = {
    Curved<E::InQuad>,         CalculationEasing::EaseOutQuad,
    Curved<E::InOutQuad>,      Curved<E::InCubic>,
    Curved<E::OutCubic>,       Curved<E::InOutCubic>,
    Curved<E::InQuart>,        Curved<E::OutQuart>,
    Curved<E::InOutQuart>,     Curved<E::InQuint>,
    Curved<E::OutQuint>,       Curved<E::InOutQuint>,
    Curved<E::InSine>,         Curved<E::OutSine>,
    Curved<E::InOutSine>,      Curved<E::InExpo>,
    Curved<E::OutExpo>,        Curved<E::InOutExpo>,
    Curved<E::InCirc>,         Curved<E::OutCirc>,
    Curved<E::InOutCirc>,      CalculationEasing::Linear,
    CalculationEasing::Spring, Curved<E::InBounce>,
    Curved<E::OutBounce>,      Curved<E::InOutBounce>,
    Curved<E::InBack>,         Curved<E::OutBack>,
    Curved<E::InOutBack>,      Curved<E::InElastic>,
    Curved<E::OutElastic>,     Curved<E::InOutElastic>,
};

}  // namespace

CalculationEasing::Function CalculationEasing::GetEasingFunction(Ease ease) {
    const auto index = static_cast<int>(ease);
    if (index < 0 || index >= static_cast<int>(kFunctions.size())) return nullptr;
    return kFunctions[static_cast<size_t>(index)];
}

// From 0 to 1, a value of 0.5 gives 0.75. The value is not clamped: past 1 the curve turns back,
// and at 2 it is at start again.
float CalculationEasing::EaseOutQuad(float start, float end, float value) {
    end -= start;
    return -end * value * (value - 2.f) + start;
}

float CalculationEasing::Linear(float start, float end, float value) {
    const float t = value < 0.f ? 0.f : (value > 1.f ? 1.f : value);
    return start + (end - start) * t;
}

// Clamping first keeps 1 - t from going negative, where the power of 2.2 would give NaN. The
// result can pass `end` on the way: t = 0.5 gives about 1.05 of the distance, t = 1 gives 1.
float CalculationEasing::Spring(float start, float end, float value) {
    const float t = Linear(0.f, 1.f, value);
    const float pi = 3.14159265f;
    const float shaped =
        (std::sin(t * pi * (0.2f + 2.5f * t * t * t)) * std::pow(1.f - t, 2.2f) + t) *
        (1.f + (1.2f * (1.f - t)));
    return start + (end - start) * shaped;
}

}  // namespace game
