/*
 * Copies out one random flag of a pool, so callers get empty text rather than a null pointer.
 */
#include "tournament/randomize_flag.h"

#include "tournament/extension_methods_list.h"

namespace game {

std::string RandomizeFlag::GetRandomFlagSprite(const FlagPool* pool) {
    if (pool == nullptr) return {};
    const std::string* flag = ExtensionMethodsList::GetRandomValue(pool->flags);
    return flag != nullptr ? *flag : std::string();
}

}  // namespace game
