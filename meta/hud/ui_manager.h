// UIManager: the `Game` scene's screen controller. When it starts it waits for the level to be in
// place and takes it; the end screens are its routines, started by the match's three ends.
#pragma once

#include "arena/match/game_installer.h"
#include "common/i_match_screens.h"
#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class Level;

class UIManager : public MonoBehaviour, public IMatchScreens {
public:
    static inline SingletonSlot<UIManager> singleton;
    Ref<game::Level> Level;

    void Awake() override { singleton = this; }
    void Start() override {
        if (GameInstaller* installer = GameInstaller::singleton.Get())
            installer->OnLoadcompleted.Add(this, &UIManager::TakeLevel);
    }

    Routine GameOver() { co_return; }
    Routine WinGame() { co_return; }
    Routine ITimeIsUp() { co_return; }

    void ShowGameOver() override { StartCoroutine(GameOver()); }
    void ShowWinGame() override { StartCoroutine(WinGame()); }
    void ShowTimeIsUp() override { StartCoroutine(ITimeIsUp()); }

private:
    void TakeLevel() { Level = GameInstaller::singleton->Level; }
};

}  // namespace game
