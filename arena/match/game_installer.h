// GameInstaller: the `Game` scene's bootstrap. It has the level loader on its own object spawn the
// level for the saved progress, publishes the level, raises `OnLoadcompleted` and switches on its
// child objects (the scene's match objects).
//
// A level already standing in the scene runs the same sequence in test mode: the covers are told
// to lift at once, the children are switched on at once and `OnLoadcompleted` follows at the end
// of the frame.
#pragma once

#include <string>

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class GameManager;
class Level;

class GameInstaller : public MonoBehaviour {
public:
    static inline SingletonSlot<GameInstaller> singleton;

    Ref<game::GameManager> GameManager;
    /// Spawn the level through the level loader.
    bool isDepotraSpawn = true;
    Event<> OnLoadcompleted;
    /// The match's level, valid from `OnLoadcompleted` on.
    Ref<game::Level> Level;

    void Awake() override;

    /// Reports the game start and returns the resource path of the saved level ("Levels/LVL" and
    /// the mapped number); nothing is loaded from it.
    std::string BindFromResources();
    /// The resource level number: 1 to 6 keep theirs, then 4, 5, 6 over and over.
    static int ResourceLevelNumber(int savedLevel);

private:
    void StartTestMode(game::Level& standing);
    Routine TestModeBoot();
    void OnLevelSpawned(GameObject* levelObject);
    void ActivateChildren();
    void RaiseLoadCompleted();
};

}  // namespace game
