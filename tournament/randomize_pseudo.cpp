/*
 * Hands out pseudonyms singly or in batches. A batch with duplicates repeats the single draw,
 * while one without them takes entries out of a copy of the pool.
 */
#include "tournament/randomize_pseudo.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game {

std::string RandomizePseudo::GetRandomPseudo(const PseudoPool* pool, int minCharacterCount,
                                             int maxCharacterCount) {
    // Returning here for an empty pool avoids the warning GetRandomString would log.
    if (pool == nullptr || pool->_strings.empty()) return {};
    return pool->GetRandomString(minCharacterCount, maxCharacterCount);
}

std::vector<std::string> RandomizePseudo::GetRandomPseudos(const PseudoPool* pool,
                                                           int numberRequired,
                                                           bool duplicateAllowed,
                                                           int /*minCharacterCount*/,
                                                           int /*maxCharacterCount*/) {
    std::vector<std::string> result;
    if (pool == nullptr || numberRequired < 1 || pool->_strings.empty()) return result;
    if (!duplicateAllowed && static_cast<int>(pool->_strings.size()) < numberRequired) {
        Debug::Log("Not enough element in " + pool->name + " to have no duplicate");
        duplicateAllowed = true;
    }
    if (duplicateAllowed) {
        // Limits 1 and -1 mean at least two bytes and no upper limit; if no entry is that long,
        // empty texts fill the batch.
        for (int i = 0; i < numberRequired; ++i) result.push_back(GetRandomPseudo(pool, 1, -1));
        return result;
    }
    // The pool holds at least numberRequired entries here, so the copy cannot run dry: 3 draws
    // from 5 choose among 5, 4, then 3. Uniqueness is by position, so a text listed twice can come
    // up twice.
    std::vector<std::string> left = pool->_strings;
    for (int i = 0; i < numberRequired; ++i) {
        const auto index = static_cast<size_t>(Random::Range(0, static_cast<int>(left.size())));
        result.push_back(std::move(left[index]));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return result;
}

}  // namespace game
