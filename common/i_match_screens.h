// IMatchScreens: the match's end screens, as the match starts them (the screens live above it).
#pragma once

namespace game {

class IMatchScreens {
public:
    virtual ~IMatchScreens() = default;
    virtual void ShowGameOver() = 0;
    virtual void ShowWinGame() = 0;
    virtual void ShowTimeIsUp() = 0;
};

}  // namespace game
