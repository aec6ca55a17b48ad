/*
 * Shows short texts that float over the arena. An object is spawned from the pool, a tween moves
 * it, and `ShowAndFade` writes its text, fades it and hands it back on completion. Shield and
 * damage texts share the path through `Jumping`, while a heal has its own template and rises under
 * a parent. `Awake` fills the pool for the damage template ahead of the first hit.
 */
#include "arena/actors/damage_heal_pop_up_manager.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "shell/quellon_localizer.h"
#include "shell/simple_pool.h"

namespace game {
namespace {

constexpr float kJumpSeconds = 1.f;
constexpr float kJumpFadeDelay = 0.2f;
constexpr float kJumpFadeSeconds = 1.f;
constexpr float kHealLift = 0.1f;
constexpr float kHealRise = 0.5f;
constexpr float kHealRiseSeconds = 2.f;
constexpr float kHealFadeDelay = 0.5f;
constexpr float kHealFadeSeconds = 2.f;

/// Writes the pop-up's text and fades it out after `delay`; the pop-up then goes back to its pool.
void ShowAndFade(GameObject& popUp, const std::string& value, const Color& color, float delay,
                 float seconds) {
    Text* text = popUp.GetComponentInChildren<Text>(true);
    if (text == nullptr) return;
    text->SetText(value);
    text->color = color;
    // The callback holds a `Ref` and tests it because the object may be destroyed, for instance
    // along with its parent, before the fade has ended.
    UiTweens::Fade(text, 0.f, seconds)
        .SetDelay(delay)
        .OnComplete([object = Ref<GameObject>(&popUp)] {
            if (object) SimplePool::Despawn(object.Get());
        });
}

}  // namespace

void DamageHealPopUpManager::Awake() {
    if (DamegePopUpObj != nullptr) SimplePool::Preload(DamegePopUpObj, kPreloaded);
}

std::string DamageHealPopUpManager::DamageText(float damageAmount, bool isCrit) {
    // A critical hit has no minus sign: 12.5 gives "-12.5" normally and "12.5" under the word when
    // critical.
    return isCrit ? fmt::format("Critical\n{}", damageAmount) : fmt::format("-{}", damageAmount);
}

std::string DamageHealPopUpManager::HealText(float healAmount) {
    return fmt::format("+{}", healAmount);
}

void DamageHealPopUpManager::Jumping(const Vector3& position, const std::string& text,
                                     const Color& color) {
    GameObject* popUp = SimplePool::Spawn(DamegePopUpObj, position, Quaternion::identity);
    if (popUp == nullptr) return;
    // Integer arguments leave out the upper bound, so x and z shift by -2, -1, 0 or 1. The float
    // height is at least 0.25, so the text lands above its start.
    const Vector3 offset{static_cast<float>(Random::Range(-2, 2)), Random::Range(0.25f, 2.f),
                         static_cast<float>(Random::Range(-2, 2))};
    TransformTweens::Jump(popUp->transform(), position + offset, Random::Range(0.3f, 1.5f), 1,
                          kJumpSeconds);
    // The fade ends at 0.2 + 1 = 1.2 s, after the 1 s jump, so the object is not pooled while
    // still moving.
    ShowAndFade(*popUp, text, color, kJumpFadeDelay, kJumpFadeSeconds);
}

void DamageHealPopUpManager::Shield(Vector3 position) {
    Jumping(position, QuellonLocalizer::Localize("Dodge"), Color::white);
}

void DamageHealPopUpManager::DamagePopUp(Vector3 position, float damageAmount, float /*min*/,
                                         float /*max*/, bool isCrit) {
    Jumping(position, DamageText(damageAmount, isCrit), isCrit ? kCriticalColor : Color::white);
}

void DamageHealPopUpManager::HealPopUp(Vector3 position, float HealAmount, Transform* tr) {
    GameObject* popUp =
        SimplePool::Spawn(HealPopUpObj, position + Vector3::up * kHealLift, Quaternion::identity);
    if (popUp == nullptr) return;
    popUp->transform()->SetParent(tr);
    TransformTweens::LocalMoveY(popUp->transform(), position.y + kHealRise, kHealRiseSeconds);
    // Here too the fade outlasts the movement: 0.5 + 2 = 2.5 s against a rise of 2 s.
    ShowAndFade(*popUp, HealText(HealAmount), kHealColor, kHealFadeDelay, kHealFadeSeconds);
}

}  // namespace game
