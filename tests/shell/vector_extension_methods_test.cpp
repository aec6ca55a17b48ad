/*
 * Checks two stateless helpers directly, with no engine world behind them: one copies a vector
 * with its y exchanged, the other runs a caller's predicate along a list and reports a position.
 */
#include "shell/vector_extension_methods.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

TEST(VectorExtensionMethodsTest, WithYReplacesOnlyY) {
    EXPECT_EQ(VectorExtensionMethods::WithY({1.f, 2.f, 3.f}, -4.f), Vector3(1.f, -4.f, 3.f));
}

TEST(VectorExtensionMethodsTest, FindIndexGivesTheFirstMatchOrMinusOne) {
    const std::vector<std::string> items{"a", "b", "b"};
    const auto index = [&](const std::vector<std::string>& list, const std::string& wanted) {
        return VectorExtensionMethods::FindIndex(
            list, [&](const std::string& item) { return item == wanted; });
    };
    EXPECT_EQ(index(items, "a"), 0);
    EXPECT_EQ(index(items, "b"), 1);
    EXPECT_EQ(index(items, "z"), -1);
    EXPECT_EQ(index({}, "a"), -1);
    // An empty function is refused with invalid_argument; calling it would raise
    // std::bad_function_call instead.
    EXPECT_THROW(
        VectorExtensionMethods::FindIndex(items, std::function<bool(const std::string&)>{}),
        std::invalid_argument);
}

}  // namespace
}  // namespace game
