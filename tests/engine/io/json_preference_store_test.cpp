#include "engine/io/json_preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "tests/engine/io/temp_folder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class JsonPreferenceStoreTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path file = folder / "prefs.json";
};

TEST_F(JsonPreferenceStoreTest, ValuesSurviveAReloadWithTheirTypes) {
    const std::string oddKey = std::string("\"quoted\"\n\0\xF0\x9F\x8F\xB0", 14);
    {
        JsonPreferenceStore store(file);
        store.SetInt("int", 3);
        store.SetFloat("float", 3.0f);
        store.SetString("string", "3");
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetFloat("tenth", 0.1f);
        store.SetFloat("big", FLT_MAX);
        store.SetFloat("tiny", FLT_TRUE_MIN);
        store.SetString(oddKey, "ünïcode");
        store.Flush();
        EXPECT_FALSE(store.IsDirty());
    }
    JsonPreferenceStore store(file);
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(store.GetInt("int"), 3);
    EXPECT_EQ(store.GetFloat("int", -1), -1) << "an int stays an int";
    EXPECT_EQ(store.GetFloat("float"), 3.0f);
    EXPECT_EQ(store.GetInt("float", -1), -1) << "a whole float stays a float";
    EXPECT_EQ(store.GetString("string"), "3");
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store.GetFloat("big"), FLT_MAX);
    EXPECT_EQ(store.GetFloat("tiny"), FLT_TRUE_MIN);
    EXPECT_EQ(store.GetString(oddKey), "ünïcode");
}

TEST_F(JsonPreferenceStoreTest, FlushWritesOnlyWhenDirty) {
    JsonPreferenceStore store(file);
    store.Flush();
    EXPECT_FALSE(Files::Exists(file));

    store.SetInt("a", 1);
    store.Flush();
    ASSERT_TRUE(Files::WriteAtomic(file, R"({"changed": "outside"})"));
    store.Flush();
    EXPECT_EQ(Files::ReadAll(file), R"({"changed": "outside"})");

    store.DeleteKey("a");
    store.Flush();
    EXPECT_FALSE(JsonPreferenceStore(file).HasKey("a"));
}

TEST_F(JsonPreferenceStoreTest, FailedFlushStaysDirtySoItRetries) {
    const auto nested = folder / "later" / "prefs.json";
    JsonPreferenceStore store(nested);
    store.SetInt("a", 1);
    LogCapture log;
    store.Flush();
    EXPECT_TRUE(log.ContainsError(nested.string()));
    EXPECT_TRUE(store.IsDirty());

    std::filesystem::create_directory(folder / "later");
    store.Flush();
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(JsonPreferenceStore(nested).GetInt("a"), 1);
}

TEST_F(JsonPreferenceStoreTest, DefaultFileIsPrefsJsonInThePersistentFolder) {
    const std::filesystem::path previous = PersistentFolder::Path();
    PersistentFolder::SetPath(folder.Path());
    EXPECT_EQ(JsonPreferenceStore().File(), file);
    PersistentFolder::SetPath(previous);
}

class JsonPreferenceStoreBadFileTest : public JsonPreferenceStoreTest,
                                       public ::testing::WithParamInterface<std::string> {};

TEST_P(JsonPreferenceStoreBadFileTest, IsKeptAsideAndTheStoreStartsEmpty) {
    const std::string& bytes = GetParam();
    ASSERT_TRUE(Files::WriteAtomic(file, bytes));
    LogCapture log;

    JsonPreferenceStore store(file);

    EXPECT_TRUE(log.ContainsError(file.string()));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.IsDirty());
    EXPECT_THAT(folder.Entries(), ElementsAre("prefs.json.bad"));
    EXPECT_EQ(Files::ReadAll(folder / "prefs.json.bad"), bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonPreferenceStoreBadFileTest,
                         ::testing::Values("", "not json", R"({"a": 1)", "[1, 2]", "42",
                                           R"({"a": true})", R"({"a": null})", R"({"a": [1]})",
                                           R"({"a": {"b": 1}})", R"({"a": 3000000000})",
                                           R"({"a": -3000000000})", R"({"a": 1e300})",
                                           "{\"a\": \"\xC0\x80\"}"));

}  // namespace
}  // namespace engine
