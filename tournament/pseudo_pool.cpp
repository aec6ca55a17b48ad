/*
 * Draws a random text whose length lies strictly between two bounds. Candidates are tried in
 * random order from a working copy, so the pool itself stays unchanged.
 */
#include "tournament/pseudo_pool.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game {
namespace {

// Lengths are in characters (code points), not bytes: "É" is one character.
int CharacterCount(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "É" is C3 89, of which
        // only C3 counts.
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

// Both bounds are exclusive: 3 and 6 accept lengths 4 and 5, while 5 and 6 accept none.
bool Fits(const std::string& text, int minCount, int maxCount) {
    const int length = CharacterCount(text);
    return length > minCount && (maxCount == -1 || length < maxCount);
}

}  // namespace

std::string PseudoPool::GetRandomString(int minCharacterCount, int maxCharacterCount) const {
    if (maxCharacterCount != -1 && maxCharacterCount < minCharacterCount) {
        Debug::LogWarning(fmt::format("Error string size asked with min:{} max:{} return empty",
                                      minCharacterCount, maxCharacterCount));
        return {};
    }
    std::vector<std::string> left = _strings;
    while (!left.empty()) {
        const auto index = static_cast<size_t>(Random::Range(0, static_cast<int>(left.size())));
        std::string picked = std::move(left[index]);
        // Removing each drawn text means none is tried twice, so the loop ends after at most one
        // pass over the pool.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
        if (Fits(picked, minCharacterCount, maxCharacterCount)) return picked;
    }
    Debug::LogWarning(fmt::format("No string selection found with min:{} max:{} return empty",
                                  minCharacterCount, maxCharacterCount));
    return {};
}

}  // namespace game
