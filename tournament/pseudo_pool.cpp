/*
 * Draws strings at random from a copy of the pool until one fits the length limits. Each misfit is
 * discarded, so the search ends after at most one pass over the pool, and a failed search logs a
 * warning.
 */
#include "tournament/pseudo_pool.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game {
namespace {

// Both limits are exclusive and count bytes, not characters: with min 2 and max 5, sizes 3 and 4
// pass.
bool Fits(const std::string& text, int minCount, int maxCount) {
    const int length = static_cast<int>(text.size());
    return length > minCount && (maxCount == -1 || length < maxCount);
}

}  // namespace

std::string PseudoPool::GetRandomString(int minCharacterCount, int maxCharacterCount) const {
    if (maxCharacterCount != -1 && maxCharacterCount < minCharacterCount) {
        Debug::LogWarning(fmt::format("Error string size asked with min:{} max:{} return empty",
                                      minCharacterCount, maxCharacterCount));
        return {};
    }
    // The method is const, so entries are removed from this copy.
    std::vector<std::string> left = _strings;
    while (!left.empty()) {
        const auto index = static_cast<size_t>(Random::Range(0, static_cast<int>(left.size())));
        std::string picked = std::move(left[index]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
        if (Fits(picked, minCharacterCount, maxCharacterCount)) return picked;
    }
    Debug::LogWarning(fmt::format("No string selection found with min:{} max:{} return empty",
                                  minCharacterCount, maxCharacterCount));
    return {};
}

}  // namespace game
