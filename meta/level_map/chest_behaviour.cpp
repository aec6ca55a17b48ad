/*
 * Takes one reward chest through its locked, openable and opened looks, with the "Chest" + number
 * entry in PlayerPrefs as the lasting record. Initialize picks the look and a click on an enabled
 * chest runs Open, which stores the entry and passes to LevelMap for the reward. LevelMap later
 * calls SettleBack to bring the chest home.
 */
#include "meta/level_map/chest_behaviour.h"

#include <string>

#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "meta/level_map/level_map.h"

namespace game {
namespace {

void Show(const Ref<GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void ChestBehaviour::Initialize(int levelNumber) {
    lvlNum_ = levelNumber;
    const LevelMap* map = LevelMap::I();
    const int saved = map != nullptr ? map->SavedLevel() : 1;
    Show(LockObject, saved < levelNumber);
    // On a fresh chest isEnabled_ is still false here, so a press on a locked one only shakes it.
    if (saved < levelNumber) return;
    const bool opened = PlayerPrefs::GetInt("Chest" + std::to_string(levelNumber), 0) == 1;
    Show(arrow, !opened);
    Show(ripple, !opened);
    Show(OpenLid, opened);
    isEnabled_ = !opened;
    if (renderer) renderer->color = opened ? kOpenedTint : Color::white;
}

void ChestBehaviour::OnPointerClick(const PointerEventData&) {
    if (isEnabled_) {
        Open();
        isEnabled_ = false;
        return;
    }
    // Presses during a running shake don't restart it; they only give the failure haptic.
    if (!tween.IsActive()) {
        tween = TransformTweens::ShakeRotation(transform(), 0.4f, {0.f, 0.f, 10.f}, 10, 90.f, true)
                    .OnComplete([self = Ref<ChestBehaviour>(this)] {
                        if (self) self->tween = Tween();
                    });
    }
    Haptics::Play(HapticType::Failure);
}

void ChestBehaviour::Open() {
    LevelMap* map = LevelMap::singleton.Get();
    // Set before OpenRewardChest, because LevelMap settles back whichever chest is stored here.
    if (map != nullptr) map->LastSelectedChest = this;
    Haptics::Play(HapticType::Success);
    Show(ripple, false);
    Show(arrow, false);
    PlayerPrefs::SetInt("Chest" + std::to_string(lvlNum_), 1);
    if (map != nullptr && map->RewardAnchor) {
        TransformTweens::Move(transform(), map->RewardAnchor->position(), kFlySeconds)
            .OnComplete([shine = ShineParticle] { Show(shine, true); });
    }
    Show(OpenLid, true);
    if (map != nullptr) map->OpenRewardChest(lvlNum_);
}

void ChestBehaviour::SettleBack(bool coins) {
    if (renderer) renderer->color = kOpenedTint;
    // Ends a flight to the anchor that may still be running, which would pull against the move
    // home.
    Tweens::Kill(transform());
    TransformTweens::LocalMove(transform(), Vector3::zero, kFlySeconds)
        .OnComplete([shine = ShineParticle, coin = CoinParticle, coins] {
            Show(shine, false);
            if (coins) Show(coin, true);
        });
}

}  // namespace game
