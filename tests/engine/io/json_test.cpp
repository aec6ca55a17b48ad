/*
 * Checks JSON parsing under a nesting limit, and reading JSON from disk under a size and file-type
 * limit. Refusal shows as a discarded value from ParseJson and as nullopt from ReadJsonFile. The
 * inputs sit at the limit and just past it, or so far past it that recursion would exhaust the
 * stack.
 */
#include "engine/io/json.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/io/files.h"
#include "tests/engine/io/temp_folder.h"

namespace engine {
namespace {

std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonTest, ParseJsonTakesUpToTheDepthLimitAndRefusesDeeperWithoutRecursing) {
    EXPECT_FALSE(ParseJson(Nested(kMaxJsonDepth)).is_discarded());
    EXPECT_EQ(ParseJson(Nested(kMaxJsonDepth)).dump(), Nested(kMaxJsonDepth));
    // Past the limit (50 000 deep, never closed: walking it would overflow), or not JSON.
    const std::string refused[] = {
        Nested(kMaxJsonDepth + 1),
        std::string(50'000, '['),
        "{\"a\": " + Nested(100'000) + "}",
        "]]]]" + Nested(kMaxJsonDepth + 1),
        R"({"a": [1, 2)",
        "",
    };
    // The text that starts with four closers guards the depth count: if it could sink to -4, the
    // openers after them would peak three below the limit and go unnoticed.
    for (const std::string& text : refused) {
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_TRUE(ParseJson(text).is_discarded());
    }
    std::string objects;
    // Objects count toward the same limit as arrays.
    for (int i = 0; i < kMaxJsonDepth + 1; ++i) objects += "{\"k\":";
    objects += "1" + std::string(kMaxJsonDepth + 1, '}');
    EXPECT_TRUE(ParseJson(objects).is_discarded());
    EXPECT_EQ(ParseJson(R"({"a": [1, {"b": "c"}]})")["a"][1]["b"], "c");
    // Brackets inside strings, after an escaped quote too, are text, not nesting.
    const std::string deepText = "\\\"" + std::string(kMaxJsonDepth + 1, '[');
    // A scan that took the escaped quote for the end of the string would count the brackets as
    // nesting and refuse this text.
    EXPECT_EQ(ParseJson("[\"" + deepText + "\"]"),
              Json::array({"\"" + std::string(kMaxJsonDepth + 1, '[')}));
}

TEST(JsonTest, ReadJsonFileTakesOnlyRegularJsonFilesWithinTheLimit) {
    test::TempFolder folder;
    const auto file = folder / "table.json";
    EXPECT_EQ(ReadJsonFile(file), std::nullopt);  // missing
    ASSERT_TRUE(Files::WriteAtomic(file, R"({"a": 1})"));
    EXPECT_EQ(ReadJsonFile(file), Json({{"a", 1}}));
    ASSERT_TRUE(Files::WriteAtomic(file, Nested(kMaxJsonDepth + 1)));
    EXPECT_EQ(ReadJsonFile(file), std::nullopt);
    // Valid JSON, 4 bytes over the limit with its brackets and quotes.
    ASSERT_TRUE(
        Files::WriteAtomic(file, "[\"" + std::string(Files::kMaxStoredFileBytes, 'x') + "\"]"));
    EXPECT_EQ(ReadJsonFile(file), std::nullopt);
    EXPECT_EQ(ReadJsonFile(folder.Path()), std::nullopt);  // a folder: no exception
    const auto fifo = folder / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ReadJsonFile(fifo), std::nullopt);  // refused, not waited on
}

}  // namespace
}  // namespace engine
