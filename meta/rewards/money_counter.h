// MoneyCounter: the money display's count-up (0.75 s, OutSine) and, with a start position, up to
// 100 coins that burst from it over the coin area and fly into the display's coin icon (its first
// child). A coin is destroyed when it lands, so payments leave nothing behind.
#pragma once

#include "common/prelude.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

struct MoneyCounter {
    static constexpr float kCountSeconds = 0.75f;
    static constexpr int kMaxCoins = 100;
    static constexpr float kBurstSeconds = 0.5f;
    static constexpr float kFlightSeconds = 1.f;

    Ref<Text> TotalMoneyText;
    const engine::Prefab* ScatteredMoneyPrefab = nullptr;
    Ref<RectTransform> ScatteredMoneyArea;

    /// Grants coins through the shop (so its display hears of them), else to the record.
    static void Pay(int amount);
    /// Counts `label` from `from` up to `to` over `seconds`, showing the bare integer.
    static void CountLabel(const Ref<Text>& label, int from, int to, float seconds);

    void Count(int from, int to) const;
    void CountWithCoins(int from, int to, Vector3 beginPosition) const;
};

}  // namespace game
