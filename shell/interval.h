// Interval: a whole-number range.
#pragma once

namespace game {

struct Interval {
    int min = 0;
    int max = 0;
};

}  // namespace game
