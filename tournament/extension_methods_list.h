// ExtensionMethodsList: a random element of a list, each equally likely.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/random.h"

namespace game {

class ExtensionMethodsList {
public:
    /// The element at a random index, or none for an empty list.
    template <typename T>
    static const T* GetRandomValue(const std::vector<T>& list) {
        if (list.empty()) return nullptr;
        return &list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
    }
};

}  // namespace game
