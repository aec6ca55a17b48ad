// `AnalyticsStorageHelper`: the publisher kit's analytics counters in the preference store.
//
// "Kestrane_GameCount" (int, default 0): games started, read once and then cached for the run.
// "Kestrane_Level" (string): the level text of the last finished game; empty deletes the key.
// Main thread only, like PlayerPrefs.
#pragma once

#include <string>
#include <string_view>

#include "common/static_state.h"

namespace game {

class AnalyticsStorageHelper {
public:
    static int GetGameCount();
    /// One more game started; counts from the stored value even before the first read.
    static void AddGame();
    /// The last level text, empty when none.
    static std::string GetLevel();
    static void SetLevel(std::string_view level);

    /// Forgets the cached count, as in a new run (tests).
    static void ResetCache() { gameCount_ = -1; }

private:
    static inline int gameCount_ = -1;  // -1: not read yet
    static inline const bool resetListed_ = StaticState::Add(&ResetCache);
};

}  // namespace game
