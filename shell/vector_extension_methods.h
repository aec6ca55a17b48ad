// VectorExtensionMethods: vector helpers and an index search over lists.
#pragma once

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "common/prelude.h"
#include "engine/math/vector3.h"

namespace game {

class VectorExtensionMethods {
public:
    /// `vector` with its y replaced.
    static Vector3 WithY(Vector3 vector, float y) {
        vector.y = y;
        return vector;
    }

    /// Index of the first item that satisfies `predicate`, -1 when none does. Throws
    /// std::invalid_argument naming "predicate" when the predicate is empty.
    template <typename T>
    static int FindIndex(const std::vector<T>& items,
                         const std::type_identity_t<std::function<bool(const T&)>>& predicate) {
        if (!predicate) throw std::invalid_argument("FindIndex: predicate is empty");
        for (std::size_t i = 0; i < items.size(); ++i)
            if (predicate(items[i])) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace game
