// GameTiedList: the ranking panel of the time-up screen. Each time it is enabled (when the screen
// shows) it lists every actor as the HUD ranks them and shows the win button when the hero is
// first, otherwise the fail button with 50 consolation coins, saved with the record at once. Either
// way the game is reported as not won.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

class GameTiedList : public MonoBehaviour {
public:
    static constexpr int kRows = 6;
    static constexpr int kConsolationCoins = 50;

    struct Slot {
        Ref<Text> name;
        Ref<Text> CastleLevel;
        Ref<GameObject> objectSelf;
    };

    std::vector<Slot> slots;
    Ref<GameObject> WinButton;
    Ref<GameObject> FailButton;

    void OnEnable() override;

private:
    void FillRow(Slot& slot, const class Actor* actor);
};

}  // namespace game
