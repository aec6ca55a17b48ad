// Actor: the base of every fighter (the hero and the AI enemies). It carries the fighter's colour,
// health, owned castles and standings row; the stack, combat and buffs grow here with the fighters.
#pragma once

#include <vector>

#include "arena/actors/i_damageable.h"
#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/text.h"

namespace game {

class Castle;

class Actor : public MonoBehaviour, public IDamageable {
public:
    /// The fighter's HUD standings row.
    struct LeaderboardUIElements {
        LeaderboardUIElements() = default;
        /// Stores both labels and shows level "1".
        LeaderboardUIElements(Text* nameTmp, Text* levelTmp);

        Ref<Text> NameTmp;
        Ref<Text> LevelTmp;
    };

    LeaderboardUIElements leaderBoardElements;
    /// Owned castles; element 0 is the home castle.
    std::vector<Ref<Castle>> Castles;
    Color color = Color::white;
    int _MaxHealth = 100;
    float CurrentHealth = 100.f;
    bool isAlive = true;

    Transform* transform() const override { return MonoBehaviour::transform(); }

    /// The sum of `StackCount` over every castle of the fighter, neutral or not.
    float GetBiggestCastle() const;
};

}  // namespace game
