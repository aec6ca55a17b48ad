/*
 * Checks the ad helpers that turn event content into JSON, log level results and work out a
 * banner's height.
 */
#include <string>
#include <utility>
#include <vector>

#include "ads/util.h"
#include "tests/ads/ad_test.h"

namespace game::testing {
namespace {

using UtilTest = AdTest;

TEST_F(UtilTest, ContentJsonIsCompactOrderedAndEscaped) {
    // Keys keep the order they were given in, so "z" stays ahead of "a". The byte 0xFF is not
    // valid UTF-8 and comes out as the replacement character U+FFFD, which is EF BF BD.
    const std::vector<std::pair<Util::Content, std::string>> cases = {
        {Util::readyDic("0"), R"({"ready":"0"})"},
        {{{"z", "1"}, {"a", "2"}}, R"({"z":"1","a":"2"})"},
        {{{"q\"uote", "line\nbreak\\"}}, R"({"q\"uote":"line\nbreak\\"})"},
        {{{"bad", "\xff"}}, "{\"bad\":\"\xEF\xBF\xBD\"}"},
        {{}, "{}"},
    };
    for (const auto& [content, json] : cases) EXPECT_EQ(Util::contentJson(content), json);
}

TEST_F(UtilTest, LevelReportsLeaveAnEmptySubLevelOut) {
    // The flag is written as "1" or "0", and an empty sub-level drops its key instead of writing
    // an empty value.
    Util::reportCustomEventLevelCompleted(true, "3", "");
    Util::reportCustomEventNextlLevel(false, "4", "2");
    EXPECT_EQ(
        world.log().Texts(),
        (std::vector<std::string>{
            R"(reportCustomEvent： level_completed    eventJsonStr：  {"level_result":"1","level":"3"} )",
            R"(reportCustomEvent： click_next_level    eventJsonStr：  {"click_result":"0","level":"4","sub_level":"2"} )"}));
}

TEST_F(UtilTest, BannerHeightFollowsTheScreenWidth) {
    EXPECT_FLOAT_EQ(Util::bannerH(10.f), 180.64f);
    EXPECT_TRUE(world.log().ContainsError("bannerH width1080"));
}

}  // namespace
}  // namespace game::testing
