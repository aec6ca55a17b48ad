// MatchImage: one match icon of the tournament page: a win mark with its fill bar, or a loss mark.
#pragma once

#include "common/match_status.h"
#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace game {

class MatchImage : public MonoBehaviour {
public:
    MatchStatus CurrentMatchStatus = MatchStatus::NotPlayed;
    Ref<GameObject> TrueContainer;
    Ref<GameObject> FalseContainer;
    Ref<GameObject> Fill;

    void SetMatchStatus(MatchStatus status);
    /// Reveals the current result: the mark grows and spins in after 1.25 s; a win's bar then
    /// fills.
    void SetMatchStatusAnimation();
};

}  // namespace game
