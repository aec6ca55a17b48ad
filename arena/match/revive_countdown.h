// ReviveCountdown: the revive offer as the match clock sees it (the revive lives above the match):
// whether its countdown runs, while which the clock stands still. The offer stands in `current`
// wherever it publishes itself.
#pragma once

#include "engine/core/ref.h"

namespace game {

class ReviveCountdown {
public:
    virtual ~ReviveCountdown() = default;
    virtual bool CountingDown() const = 0;

    static inline engine::Ref<ReviveCountdown> current;
};

}  // namespace game
