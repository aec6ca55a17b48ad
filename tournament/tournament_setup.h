// TournamentSetup: made once per run of the app, before the first match. It restarts the
// invitation's run counter and clears a battle flag left by a run that ended mid-battle, so the
// next ordinary match is not taken for a battle.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class TournamentSetup : public MonoBehaviour {
public:
    void Awake() override;
};

}  // namespace game
