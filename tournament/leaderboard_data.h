// Leaderboard settings assets: layout, rank colours, medals and timings of the ranking leaderboard.
// A pair (x, y) of a range list contains rank r when x < r <= y: (0, 3) covers ranks 1 to 3.
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/prelude.h"
#include "engine/math/color.h"

namespace game {

using RankRange = std::pair<int, int>;

inline bool RangesContain(const std::vector<RankRange>& ranges, int rank) {
    for (const RankRange& range : ranges)
        if (range.first < rank && rank <= range.second) return true;
    return false;
}

struct LeaderboardBackgroundColors {
    Color backgroundColor{0, 0, 0, 0};
    Color rankBackgroundColor{0, 0, 0, 0};
};

struct LeaderboardRankColorData {
    std::vector<RankRange> rankRanges;
    Color backgroundColor;
    Color rankBackgroundColor;
    Color playerBackgroundColor;
    Color playerRankBackgroundColor;

    bool IsRankInRange(int rank) const { return RangesContain(rankRanges, rank); }
};

struct LeaderboardMedalData {
    std::vector<RankRange> ranges;
    std::string medalSprite;

    bool IsInRange(int rank) const { return RangesContain(ranges, rank); }
    const std::string& MedalSprite() const { return medalSprite; }
};

struct LeaderboardRankData {
    int playerStartRank = 0;
    int minRankStep = 0;
    int maxRankStep = 0;
    int maxScore = 0;
    std::vector<LeaderboardRankColorData> colorDatas;

    /// Transparent black for a rank no entry covers.
    LeaderboardBackgroundColors GetBackgroundColorsByRank(int rank, bool isPlayer) const {
        for (const LeaderboardRankColorData& data : colorDatas) {
            if (!data.IsRankInRange(rank)) continue;
            if (isPlayer) return {data.playerBackgroundColor, data.playerRankBackgroundColor};
            return {data.backgroundColor, data.rankBackgroundColor};
        }
        return {};
    }
};

struct LeaderboardData {
    int slotCount = 0;
    int playerSlotIndex = 0;
    float margin = 0.f;
    game::LeaderboardRankData LeaderboardRankData;
    std::vector<LeaderboardMedalData> leaderboardMedalDatas;

    /// The empty sprite name for a rank no entry covers.
    std::string GetMedalByRank(int rank) const {
        for (const LeaderboardMedalData& medal : leaderboardMedalDatas)
            if (medal.IsInRange(rank)) return medal.MedalSprite();
        return {};
    }
};

struct LeaderboardAnimationData {
    float playerUpScaleDuration = 0.2f;
    float playerUpScaleFactor = 1.1f;
    float playerDownScaleDuration = 0.4f;
    float duration = 4.f;
    float waitingTime = 2.5f;

    int WaitingTimeInMilliSeconds() const {
        return static_cast<int>(std::lround(waitingTime * 1000.f));
    }
};

}  // namespace game
