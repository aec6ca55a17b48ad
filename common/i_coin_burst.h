// ICoinBurst: the shower of coins over the screens as the tournament's prize reaches it (the burst
// lives above the tournament).
#pragma once

namespace game {

class ICoinBurst {
public:
    virtual ~ICoinBurst() = default;
    /// Shows a burst of about `coinCount` coins a second, starting `delay` game seconds from now.
    virtual void Play(int coinCount, float delay) = 0;
};

}  // namespace game
