// PseudoPool: the pseudonyms the made-up leaderboard rows draw from (a settings asset).
#pragma once

#include <string>
#include <vector>

#include "common/prelude.h"

namespace game {

struct PseudoPool {
    std::string name;
    std::vector<std::string> _strings;

    /// A random pooled text longer than `minCharacterCount` and, unless the maximum is -1,
    /// shorter than `maxCharacterCount`; the empty text (with a warning) when none qualifies.
    std::string GetRandomString(int minCharacterCount, int maxCharacterCount) const;
};

}  // namespace game
