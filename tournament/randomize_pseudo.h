// RandomizePseudo: random pseudonyms of a pool, one or a batch.
#pragma once

#include <string>
#include <vector>

#include "common/prelude.h"
#include "tournament/pseudo_pool.h"

namespace game {

class RandomizePseudo {
public:
    /// The empty text for a missing or empty pool.
    static std::string GetRandomPseudo(const PseudoPool* pool, int minCharacterCount,
                                       int maxCharacterCount);
    /// `numberRequired` pseudonyms; duplicates are allowed anyway when the pool is too small. The
    /// character counts do not narrow the choice.
    static std::vector<std::string> GetRandomPseudos(const PseudoPool* pool, int numberRequired,
                                                     bool duplicateAllowed, int minCharacterCount,
                                                     int maxCharacterCount);
};

}  // namespace game
