// The A/B variant flags, in their fixed order. `ChildCount` is the number of flags, never a cohort.
#pragma once

#include <array>
#include <string_view>

namespace game {

// Values count up from 0 without gaps (`Control1` is 0, `ExtraRewards` 22, `ChildCount` 23). A
// cohort is passed around as this number, so a flag put in the middle renumbers the ones after it.
enum class AB : int {
    Control1,
    Ranking,
    Meta,
    Halftime,
    MetaRanking,
    NewCamera,
    ShootingBricks,
    FSOnUpgrade,
    Balancing,
    Tournament,
    StackFalling,
    StartRvs,
    RewardCards,
    Update,
    HalfTimeTwo,
    Tutorial,
    ZoningAndRewards,
    ZoningTutStackFall,
    UpdateAndStartRV,
    Banner,
    Connectivity,
    Bundels,
    ExtraRewards,
    ChildCount,
};

// Indexed by the flag's value, so the order must match the enum. A name too many does not compile;
// one too few leaves an empty last entry.
inline constexpr std::array<std::string_view, static_cast<int>(AB::ChildCount)> kABNames = {
    "Control1",         "Ranking",          "Meta",
    "Halftime",         "MetaRanking",      "NewCamera",
    "ShootingBricks",   "FSOnUpgrade",      "Balancing",
    "Tournament",       "StackFalling",     "StartRvs",
    "RewardCards",      "Update",           "HalfTimeTwo",
    "Tutorial",         "ZoningAndRewards", "ZoningTutStackFall",
    "UpdateAndStartRV", "Banner",           "Connectivity",
    "Bundels",          "ExtraRewards",
};

}  // namespace game
