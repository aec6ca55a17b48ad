// GameDataManager: the level-progress hook called once at the end of every match. It reports the
// result to analytics and, after a win, advances the saved level or marks the tutorial as done.
#pragma once

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace game {

class GameDataManager : public MonoBehaviour {
public:
    static inline SingletonSlot<GameDataManager> singleton;

    void Awake() override { singleton = this; }

    void SaveProgress(bool isWin);
};

}  // namespace game
