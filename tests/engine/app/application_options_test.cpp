/*
 * Runs hand-written argument lists through CommandLine and ApplicationOptions and checks the
 * options that come out or the words of the refusal. Declare has to come first, since it tells an
 * empty CommandLine which options exist; Parse then accepts or refuses the values, and From turns
 * them into typed options. Options that are fine one by one but clash together pass Parse and are
 * reported by Conflict.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/command_line.h"
#include "tests/engine/io/temp_folder.h"

namespace engine {
namespace {

// The program name goes in front because Parse takes argc and argv as main does: {"--headless"}
// becomes two entries. A refusal is recorded but does not stop this helper, so tests that expect
// one call CommandLine directly.
ApplicationOptions Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "stackfort");
    CommandLine commandLine;
    ApplicationOptions::Declare(commandLine);
    EXPECT_TRUE(commandLine.Parse(static_cast<int>(arguments.size()), arguments.data()))
        << commandLine.error();
    return ApplicationOptions::From(commandLine);
}

TEST(ApplicationOptions, WindowedUnlessHeadlessIsAsked) {
    EXPECT_FALSE(Parse({}).headless);
    EXPECT_TRUE(Parse({"--headless"}).headless);
    const ApplicationOptions shot = Parse({"--screenshot", "out.png", "--frames", "3"});
    EXPECT_EQ(shot.screenshot, "out.png");
    EXPECT_EQ(shot.frames, 3u);
    test::TempFolder folder;
    const std::string font = (folder / "f.ttf").string();
    // The temporary stream closes at the end of this statement, so the file is on disk before
    // Parse looks for it; --font refuses a missing path.
    std::ofstream(font) << "font";
    EXPECT_EQ(Parse({"--font", font.c_str()}).font, font);
}

TEST(ApplicationOptions, AScreenshotNeedsAFrameCountAndAWindow) {
    struct Case {
        std::vector<const char*> arguments;
        bool conflict;
    };
    // All four rows have to parse, as the clash shows up only in Conflict. The second row lacks a
    // frame count; the third has one but no window.
    const Case cases[] = {
        {{"--screenshot", "a.png", "--frames", "2"}, false},
        {{"--screenshot", "a.png"}, true},
        {{"--screenshot", "a.png", "--frames", "2", "--headless"}, true},
        {{"--headless", "--frames", "2"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!Parse(c.arguments).Conflict().empty(), c.conflict)
            << c.arguments.size() << " arguments, first " << c.arguments[0];
}

// Each is a usage error: nothing is cut to fit, defaulted or taken for a value.
TEST(ApplicationOptions, BadValuesAreUsageErrors) {
    struct Case {
        std::vector<const char*> arguments;
        const char* message;
    };
    // 4294967296 is 2^32, one above the largest 32-bit seed, and 4294967297 would turn into 1 if
    // its upper bits were dropped. The leading blank, the plus sign and the trailing letters are
    // forms that strtoul lets through, so a parser built on it alone would fail these rows.
    const Case cases[] = {
        {{"--seed", "4294967296"}, "from 0 to 4294967295, not '4294967296'"},
        {{"--seed", "4294967297"}, "not '4294967297'"},
        {{"--seed", "-1"}, "not '-1'"},
        {{"--seed", "12abc"}, "not '12abc'"},
        {{"--seed", " 7"}, "not ' 7'"},
        {{"--seed", "+7"}, "not '+7'"},
        {{"--seed", "0x10"}, "not '0x10'"},
        {{"--frames", "0"}, "from 1, not '0'"},
        {{"--frames", "99999999999999999999"}, "not '99999999999999999999'"},
        {{"--frames", ""}, "not an empty one"},
        {{"--data-dir", ""}, "'--data-dir' needs a value (DIR), not an empty one"},
        {{"--data-dir", "--headless"}, "'--data-dir' needs a value (DIR), not the option"},
        {{"--log", "--frames", "3"}, "not the option '--frames'"},
        {{"--screenshot", ""}, "not an empty one"},
        {{"--font", ""}, "not an empty one"},
        {{"--data-dir"}, "needs a value"},
        {{"--seed=3"}, "unknown option '--seed=3'"},
        {{"seed"}, "unknown option 'seed'"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> arguments = c.arguments;
        arguments.insert(arguments.begin(), "stackfort");
        CommandLine commandLine;
        ApplicationOptions::Declare(commandLine);
        EXPECT_FALSE(commandLine.Parse(static_cast<int>(arguments.size()), arguments.data()))
            << c.message;
        // The table holds fragments of the messages, so the rest of the wording can change without
        // breaking a row.
        EXPECT_NE(commandLine.error().find(c.message), std::string::npos) << commandLine.error();
        EXPECT_EQ(commandLine.error().find('\n'), std::string::npos);
    }
}

TEST(ApplicationOptions, NumbersAtTheEdgesOfTheirRanges) {
    EXPECT_EQ(Parse({"--seed", "4294967295"}).seed, 4294967295u);
    EXPECT_EQ(Parse({"--seed", "0"}).seed, 0u);
    EXPECT_EQ(Parse({"--frames", "1"}).frames, 1u);
    // This is 2^64 - 1, so the count needs a full unsigned 64-bit field.
    EXPECT_EQ(Parse({"--frames", "18446744073709551615"}).frames, 18446744073709551615u);
    // A single dash does not make an option: -d is taken as the folder's name, while --headless in
    // its place is refused.
    EXPECT_EQ(Parse({"--data-dir", "-d"}).dataDir, "-d");
}

TEST(CommandLineTest, AListMayBeEmpty) {
    CommandLine commandLine;
    commandLine.Add("ab-tests", "LIST", "running tests");
    const char* arguments[] = {"stackfort", "--ab-tests", ""};
    ASSERT_TRUE(commandLine.Parse(3, arguments)) << commandLine.error();
    EXPECT_EQ(commandLine.Value("ab-tests"), "");
}

TEST(CommandLineTest, WebAddressesAreHttpOrHttpsUrlsSeparatedByCommas) {
    struct Case {
        const char* value;
        std::vector<std::string> items;  // empty: refused
    };
    const Case cases[] = {
        {"https://a.test/x,http://b.test/", {"https://a.test/x", "http://b.test/"}},
        {"http://127.0.0.1:8080/", {"http://127.0.0.1:8080/"}},
        {"ftp://a.test/", {}},
        {"file:///etc/passwd", {}},
        {"https://a.test/,", {}},  // an empty entry
        {"https://", {}},
        {"https://a.test/ x", {}},
        {"a.test", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CommandLine commandLine;
        commandLine.Add("probe-urls", "URLS", "sites");
        const char* arguments[] = {"stackfort", "--probe-urls", c.value};
        const bool parsed = commandLine.Parse(3, arguments);
        EXPECT_EQ(parsed, !c.items.empty()) << commandLine.error();
        if (parsed)
            EXPECT_EQ(commandLine.Items("probe-urls"), c.items);
        else
            EXPECT_NE(commandLine.error().find("http:// or https://"), std::string::npos);
    }
}

// A FIFO in place of a file would stall the start on its open; a folder or device is no file
// either. Files the program writes may be new; files it reads must be there.
TEST(ApplicationOptions, FileOptionsTakeRegularFilesOnly) {
    test::TempFolder folder;
    const std::string fifo = (folder / "fifo").string();
    // Stops the test on failure, because without the FIFO its path would just be a missing file,
    // which --log accepts.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string regular = (folder / "ca.pem").string();
    std::ofstream(regular) << "pem";
    const std::string missing = (folder / "missing").string();
    const std::string dir = folder.Path().string();
    struct Case {
        const char* option;
        std::string value;
        const char* refusal;  // empty: taken
    };
    // /dev/null exists but is a character device, so it is refused like the FIFO. The missing path
    // separates the two kinds of option: --ca-file and --font read their file and refuse it, --log
    // and --screenshot write theirs and take it.
    const Case cases[] = {
        {"--log", fifo, "a regular file"},
        {"--ca-file", fifo, "a regular file"},
        {"--font", fifo, "a regular file"},
        {"--screenshot", fifo, "a regular file"},
        {"--log", dir, "a regular file"},
        {"--ca-file", "/dev/null", "a regular file"},
        {"--ca-file", missing, "an existing file"},
        {"--font", missing, "an existing file"},
        {"--log", missing, ""},
        {"--screenshot", missing, ""},
        {"--ca-file", regular, ""},
        {"--log", regular, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        CommandLine commandLine;
        ApplicationOptions::Declare(commandLine);
        const char* arguments[] = {"stackfort", c.option, c.value.c_str()};
        const bool parsed = commandLine.Parse(3, arguments);
        EXPECT_EQ(parsed, c.refusal[0] == '\0') << commandLine.error();
        if (!parsed) {
            EXPECT_NE(commandLine.error().find(c.refusal), std::string::npos);
        }
    }
    // The loop ends at Parse; here an accepted path is followed through From into caFile.
    EXPECT_EQ(Parse({"--ca-file", regular.c_str()}).caFile, regular);
    EXPECT_EQ(Parse({"--ca-file", regular.c_str()}).Conflict(), "");
}

}  // namespace
}  // namespace engine
