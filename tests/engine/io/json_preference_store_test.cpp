/*
 * Exercises a preference store that keeps typed values in memory and writes them to a JSON file
 * when flushed. Most tests follow one path: put bytes or values on disk, build a store on that
 * file, then check what it read, what it logged and which names are left in the folder. Loading
 * happens in the constructor, so a LogCapture that is to see load errors has to exist before the
 * store. The retry tests swap real time for a virtual clock that moves only when a test advances
 * it. Each test gets its own temporary folder, so the listings can be compared exactly.
 */
#include "engine/io/json_preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "tests/engine/io/temp_folder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// The folder is declared before the path built from it, as members initialise in that order. The
// file itself is not created, so a test starts without preferences unless it writes some.
class JsonPreferenceStoreTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path file = folder / "prefs.json";
};

TEST_F(JsonPreferenceStoreTest, ValuesSurviveAReloadWithTheirTypes) {
    // The explicit length of 14 keeps the embedded NUL: 8 bytes of quoted text, a newline, the NUL
    // and 4 bytes of UTF-8. Without it the string would end after 9 bytes, and escaping of NUL
    // would go untested.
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
        // The smallest subnormal float. Together with 0.1f and FLT_MAX it is compared exactly
        // after the reload, so the text form must carry enough digits to restore the same float.
        store.SetFloat("tiny", FLT_TRUE_MIN);
        store.SetString(oddKey, "ünïcode");
        store.Flush();
        EXPECT_FALSE(store.IsDirty());
    }
    JsonPreferenceStore store(file);
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(store.GetInt("int"), 3);
    // Asking with the wrong type yields the caller's fallback, here -1, and not a converted 3.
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
    // The foreign content serves as a marker: had the next Flush written anything, it would have
    // been replaced.
    ASSERT_TRUE(Files::WriteAtomic(file, R"({"changed": "outside"})"));
    store.Flush();
    EXPECT_EQ(Files::ReadAll(file), R"({"changed": "outside"})");

    store.DeleteKey("a");
    store.Flush();
    EXPECT_FALSE(JsonPreferenceStore(file).HasKey("a"));
}

// A full disk must not cost an error line and a write attempt every frame.
class JsonPreferenceStoreRetryTest : public JsonPreferenceStoreTest {
protected:
    std::filesystem::path nested = folder / "later" / "prefs.json";
    VirtualClock clock;
    // Declared after the clock whose address it takes, so the clock is constructed first and
    // destroyed last. The parent folder "later" does not exist yet, which is what makes writes
    // fail until a test creates it.
    JsonPreferenceStore store{nested, &clock};
    LogCapture log;

    /// Flushes once per 1/60 s until `seconds` have passed or the write lands; the time it landed.
    std::optional<double> FlushFramesFor(double seconds) {
        // Steps of 1/64 s are a power of two, so they add up in a double without rounding and
        // whole seconds are hit exactly. The flush comes before the advance, so the returned time
        // is that of the successful attempt. The end is exclusive: a call for 4 s from 0 flushes
        // last at 3 + 63/64 and leaves the clock at 4. The store must be dirty beforehand, or the
        // first pass returns at once.
        for (const double end = clock.Now() + seconds; clock.Now() < end; clock.Advance(1.0 / 64)) {
            store.Flush();
            if (!store.IsDirty()) return clock.Now();
        }
        return std::nullopt;
    }
    long Errors() const {
        // Counts by level, so the message about the recovery does not raise the number.
        return std::count_if(log.Lines().begin(), log.Lines().end(),
                             [](const LogLine& line) { return line.level == LogLevel::Error; });
    }
};

TEST_F(JsonPreferenceStoreRetryTest, FailuresAreLoggedOnceAndTheRecoveryOnce) {
    store.SetInt("a", 1);
    // That is 120 * 64 = 7680 calls to Flush, for which one error line is allowed.
    EXPECT_EQ(FlushFramesFor(120), std::nullopt);
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(log.ContainsError(nested.string()));
    EXPECT_TRUE(store.IsDirty());

    std::filesystem::create_directory(folder / "later");
    // The wait under way can be as long as the maximum interval, so one second more is sure to
    // include an attempt.
    EXPECT_NE(FlushFramesFor(JsonPreferenceStore::kMaxRetrySeconds + 1), std::nullopt);
    EXPECT_TRUE(
        log.Contains("JsonPreferenceStore: preferences saved to '" + nested.string() + "' again"));
    EXPECT_EQ(JsonPreferenceStore(nested).GetInt("a"), 1);

    // A later failure is news again.
    std::filesystem::remove_all(folder / "later");
    store.SetInt("a", 2);
    // One call is enough for the new error because the successful save also ended the backoff.
    store.Flush();
    EXPECT_EQ(Errors(), 2);
}

TEST_F(JsonPreferenceStoreRetryTest, RetriesComeAtDoublingIntervalsAndFlushNowSkipsTheWait) {
    store.SetInt("a", 1);
    EXPECT_EQ(FlushFramesFor(4), std::nullopt);  // attempts at 0, 1 and 3 s
    std::filesystem::create_directory(folder / "later");
    const std::optional<double> landed = FlushFramesFor(10);
    ASSERT_NE(landed, std::nullopt);
    EXPECT_DOUBLE_EQ(*landed, 7.0);  // the retry after the one at 3 s waits 4 s

    std::filesystem::remove_all(folder / "later");
    store.SetInt("a", 2);
    store.Flush();
    std::filesystem::create_directory(folder / "later");
    // The clock has not moved since the failed attempt, so this call must not try, although the
    // folder exists again and a write would succeed.
    store.Flush();
    EXPECT_TRUE(store.IsDirty()) << "backing off";
    store.FlushNow();  // at quit
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(JsonPreferenceStore(nested).GetInt("a"), 2);
}

TEST_F(JsonPreferenceStoreTest, EntriesOfOtherKindsAreDroppedAndTheRestKept) {
    // The numbers probe the range checks. 3000000000 and its negative fit 64 bits but not an int.
    // 18446744073709550382 fits only an unsigned 64-bit integer; read as signed it would wrap to
    // -1234 and pass for a valid int. 1e300 is a finite double but far above FLT_MAX.
    ASSERT_TRUE(Files::WriteAtomic(
        file, R"({"bool": true, "null": null, "list": [1], "object": {"b": 1},)"
              R"( "big": 3000000000, "small": -3000000000, "huge": 18446744073709550382,)"
              R"( "far": 1e300, "UserContent": 1, "f": 0.5, "s": "x"})"));
    LogCapture log;
    JsonPreferenceStore store(file);
    EXPECT_EQ(store.GetInt("UserContent"), 1);
    EXPECT_EQ(store.GetFloat("f"), 0.5f);
    EXPECT_EQ(store.GetString("s"), "x");
    for (const char* key : {"bool", "null", "list", "object", "big", "small", "huge", "far"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(log.ContainsError(fmt::format("'{}' in '{}'", key, file.string()))) << key;
    }
    // Named by kind, never dumped: a huge or deep value would flood the log or the stack.
    EXPECT_TRUE(log.ContainsError("'list' in '" + file.string() +
                                  "' is not an int, float or "
                                  "string (it is of type array); dropped"));
    EXPECT_TRUE(log.ContainsError("'far' in '" + file.string() +
                                  "' is not an int, float or "
                                  "string (it is a number out of range); dropped"));
    EXPECT_TRUE(store.LostOnLoad());
    // Dropping entries does not count as a change, so the next Flush leaves the file as it was.
    EXPECT_FALSE(store.IsDirty());
    EXPECT_THAT(folder.Entries(), ElementsAre("prefs.json")) << "not set aside";
}

TEST_F(JsonPreferenceStoreTest, AGoodFileOrNoneLosesNothing) {
    EXPECT_FALSE(JsonPreferenceStore(file).LostOnLoad());
    ASSERT_TRUE(Files::WriteAtomic(file, R"({"a": 1})"));
    EXPECT_FALSE(JsonPreferenceStore(file).LostOnLoad());
}

TEST_F(JsonPreferenceStoreTest, AFifoOrAnOversizedFileIsSetAsideWithoutHanging) {
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
    // store that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_TRUE(JsonPreferenceStore(file).LostOnLoad());
    EXPECT_THAT(folder.Entries(), ElementsAre("prefs.json.bad"));

    // Well-formed JSON that is 9 bytes over the limit, 7 before the filler and 2 after it, so size
    // alone is the reason for refusal.
    const std::string big = R"({"a": ")" + std::string(Files::kMaxStoredFileBytes, 'x') + R"("})";
    ASSERT_TRUE(Files::WriteAtomic(file, big));
    LogCapture log;
    JsonPreferenceStore store(file);
    EXPECT_TRUE(store.LostOnLoad());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(log.ContainsError("limit"));
    EXPECT_EQ(Files::ReadAll(folder / "prefs.json.bad.2"), std::nullopt) << "still too large";
    EXPECT_THAT(folder.Entries(), ElementsAre("prefs.json.bad", "prefs.json.bad.2"));
}

TEST_F(JsonPreferenceStoreTest, DefaultFileIsPrefsJsonInThePersistentFolder) {
    // The path is shared by the whole process, so it is put back for later tests. The check in
    // between is an EXPECT because a failed ASSERT would return before the restore.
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
    // Matters for the truncated object, whose "a" is readable before the text breaks off: nothing
    // of a half-parsed file may be kept.
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.IsDirty());
    EXPECT_TRUE(store.LostOnLoad());
    EXPECT_THAT(folder.Entries(), ElementsAre("prefs.json.bad"));
    EXPECT_EQ(Files::ReadAll(folder / "prefs.json.bad"), bytes);
}

// Among these, the array and the bare number are valid JSON but not an object, and \xC0\x80 is an
// overlong encoding that UTF-8 forbids.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonPreferenceStoreBadFileTest,
    ::testing::Values("", "not json", R"({"a": 1)", "[1, 2]", "42", "{\"a\": \"\xC0\x80\"}",
                      // 50 000 deep, 100 KB: within the size limit, past the depth limit
                      R"({"a": )" + std::string(50'000, '[') + std::string(50'000, ']') + "}"));

TEST_F(JsonPreferenceStoreTest, EachSetAsideKeepsTheEarlierOnes) {
    for (const std::string bytes : {"first bad", "second bad"}) {
        ASSERT_TRUE(Files::WriteAtomic(file, bytes));
        EXPECT_TRUE(JsonPreferenceStore(file).LostOnLoad());
    }
    EXPECT_THAT(folder.Entries(), ElementsAre("prefs.json.bad", "prefs.json.bad.2"));
    EXPECT_EQ(Files::ReadAll(folder / "prefs.json.bad"), "first bad");
    EXPECT_EQ(Files::ReadAll(folder / "prefs.json.bad.2"), "second bad");
}

// A data folder that is a file: nothing can be moved, and the log must not claim otherwise.
TEST_F(JsonPreferenceStoreTest, AFileThatCannotBeMovedIsNotReportedAsKept) {
    ASSERT_TRUE(Files::WriteAtomic(folder / "data", "not a folder"));
    LogCapture log;
    // The path leads through a regular file, so opening it fails with ENOTDIR. That counts as a
    // loss, unlike a file that is simply absent.
    EXPECT_TRUE(JsonPreferenceStore(folder / "data" / "prefs.json").LostOnLoad());
    EXPECT_FALSE(log.ContainsError("kept as"));
    EXPECT_TRUE(log.ContainsError("not moved"));
    EXPECT_EQ(Files::ReadAll(folder / "data"), "not a folder");
}

}  // namespace
}  // namespace engine
