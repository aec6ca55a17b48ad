#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/command_line.h"

namespace engine {
namespace {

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
    EXPECT_EQ(Parse({"--font", "/f.ttf"}).font, "/f.ttf");
}

TEST(ApplicationOptions, AScreenshotNeedsAFrameCountAndAWindow) {
    struct Case {
        std::vector<const char*> arguments;
        bool conflict;
    };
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

}  // namespace
}  // namespace engine
