// StaticState: the game's process-wide statics, each class's behind one reset.
//
// A class that keeps state in statics (settings, caches, shared records, event fields) lists one
// reset next to them:
//
//   static inline const bool resetListed_ = StaticState::Add([] { settings = {}; });
//
// `ResetAll` runs every listed reset, so a fresh world (each test) starts from the process-start
// state. Singleton slots need no reset: a slot whose object is gone reads empty.
#pragma once

#include <algorithm>
#include <vector>

namespace game {

class StaticState {
public:
    using Reset = void (*)();

    /// Lists `reset` once; returns true, for use as an initialiser.
    static bool Add(Reset reset) {
        if (std::find(resets_.begin(), resets_.end(), reset) == resets_.end())
            resets_.push_back(reset);
        return true;
    }
    static void ResetAll() {
        for (Reset reset : resets_) reset();
    }

private:
    static inline std::vector<Reset> resets_;
};

}  // namespace game
