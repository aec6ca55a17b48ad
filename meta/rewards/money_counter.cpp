/*
 * Shows a money gain on screen and books it, as two separate jobs: Pay changes the balance, while
 * Count and CountWithCoins draw only the numbers they are given. The caller therefore supplies
 * both ends of the count itself. CountWithCoins starts the same label count and then launches
 * coins, each carried by Fly's tween callbacks. Those callbacks outlive the call, so they hold
 * Refs and test them before use.
 */
#include "meta/rewards/money_counter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "meta/shop/m_shop.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

// Chains two stages: the burst moves in the parent's local space while the coin grows from scale
// 0, and the end of that growth starts the flight in world space. The zero scale hides the coin
// during its delay.
void Fly(Transform* coin, float delay, Vector3 scatter, Vector3 target) {
    coin->SetLocalScale({0, 0, 0});
    TransformTweens::LocalMove(coin, scatter, MoneyCounter::kBurstSeconds)
        .SetDelay(delay)
        .SetEase(Ease::OutSine);
    TransformTweens::Scale(coin, 1.f, MoneyCounter::kBurstSeconds)
        .SetDelay(delay)
        .SetEase(Ease::OutSine)
        .OnComplete([coin = Ref<Transform>(coin), target] {
            if (!coin) return;
            TransformTweens::Move(coin.Get(), target, MoneyCounter::kFlightSeconds)
                .SetEase(Ease::OutSine);
            TransformTweens::Scale(coin.Get(), 0.f, MoneyCounter::kFlightSeconds)
                .SetEase(Ease::OutSine)
                .OnComplete([coin] {
                    if (coin) Destroy(coin->gameObject());
                });
        });
}

}  // namespace

void MoneyCounter::Pay(int amount) {
    if (M_Shop* shop = M_Shop::I())
        shop->AddMoney(amount);
    else if (UserDataManager* data = UserDataManager::Singleton())
        data->AddMoney(amount);
}

void MoneyCounter::Count(int from, int to) const {
    CountLabel(TotalMoneyText, from, to, kCountSeconds);
}

void MoneyCounter::CountLabel(const Ref<Text>& label, int from, int to, float seconds) {
    if (!label) return;
    // Two counts on one label would overwrite each other's text, so an earlier one is stopped
    // first.
    Tweens::Kill(label.Get());
    auto shown = std::make_shared<float>(static_cast<float>(from));
    label->SetText(std::to_string(from));
    Tweens::To<float>([shown] { return *shown; },
                      [label, shown](float v) {
                          *shown = v;
                          if (label) label->SetText(std::to_string(static_cast<int>(v)));
                      },
                      static_cast<float>(to), seconds)
        .SetEase(Ease::OutSine)
        .SetTarget(label.Get())
        .OnComplete([label, to] {
            // The exact integer is written at the end, as a float can't hold every int above
            // 16777216.
            if (label) label->SetText(std::to_string(to));
        });
}

void MoneyCounter::CountWithCoins(int from, int to, Vector3 beginPosition) const {
    Count(from, to);
    if (from >= to || ScatteredMoneyPrefab == nullptr || !ScatteredMoneyArea || !TotalMoneyText)
        return;
    Transform* label = TotalMoneyText->transform();
    const Vector3 target =
        label->childCount() > 0 ? label->GetChild(0)->position() : label->position();
    // One coin per unit gained up to the cap: a gain of 30 launches 30, a gain of 350 launches
    // 100. The 64-bit subtraction can't overflow when `from` is negative.
    const int n = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(to) - from, kMaxCoins));
    const Vector2 size = ScatteredMoneyArea->rect().size();
    for (int i = 0; i < n; ++i) {
        GameObject* coin = Instantiate(*ScatteredMoneyPrefab, ScatteredMoneyArea.Get());
        if (coin == nullptr) return;
        coin->transform()->SetPosition(beginPosition);
        const Vector3 scatter{Random::Range(-size.x / 2.f, size.x / 2.f),
                              Random::Range(-size.y / 2.f, size.y / 2.f), 0.f};
        // The start delays spread over just under a second: with 4 coins they are 0, 0.25, 0.5 and
        // 0.75 s.
        Fly(coin->transform(), static_cast<float>(i) / static_cast<float>(n), scatter, target);
    }
}

}  // namespace game
