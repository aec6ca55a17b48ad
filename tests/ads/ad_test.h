// Fixture of the ad tests: a fresh world, the ad layer's run state as at process start, the
// white-package SDK unless a test installs another, time scale 1 again afterwards.
#pragma once

#include <string>

#include "ads/qv_ad_inner_core.h"
#include "ads/vantor_ad_manager.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace game::testing {

class AdTest : public engine::testing::WorldTest {
protected:
    ~AdTest() override { engine::Time::SetTimeScale(1.f); }

    /// Index of the first log line equal to `text` at or after `from`, or -1.
    int LineIndex(const std::string& text, int from = 0) const {
        const auto texts = world.log().Texts();
        for (int i = from; i < static_cast<int>(texts.size()); ++i)
            if (texts[i] == text) return i;
        return -1;
    }
};

/// Arguments as text, joined by '|', for comparing what an event passed on.
template <typename... Args>
std::string Describe(const Args&... args) {
    std::string text;
    bool first = true;
    ((text += (first ? "" : "|") + fmt::format("{}", args), first = false), ...);
    return text;
}

}  // namespace game::testing
