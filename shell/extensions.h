// Extensions: small helpers on objects and collections, and the shared generator `Rand`.
//
// `Rand` is for the few choices that must not disturb the engine generator's sequence (which
// `--seed` and the tests script); it is seeded from the wall clock at start-up, so its choices
// differ from run to run. Main thread only.
#pragma once

#include <random>
#include <stdexcept>
#include <vector>

#include "common/prelude.h"
#include "engine/core/game_object.h"

namespace game {

class Extensions {
public:
    static std::mt19937 Rand;

    /// The object's T, or a new T added to it when it has none.
    template <typename T>
    static T* GetOrAddComponent(GameObject& gameObject) {
        if (T* existing = gameObject.GetComponent<T>()) return existing;
        return gameObject.AddComponent<T>();
    }

    /// A uniformly chosen element, drawn with `Rand`. Throws std::invalid_argument for an empty
    /// list (there is nothing to choose; test `empty()` first).
    template <typename T>
    static const T& RandomElement(const std::vector<T>& list) {
        if (list.empty())
            throw std::invalid_argument("Extensions::RandomElement: the list is empty");
        std::uniform_int_distribution<std::size_t> pick(0, list.size() - 1);
        return list[pick(Rand)];
    }
};

}  // namespace game
