/*
 * Holds one fixed, read-only table of rewards, fog range, sky name and colour for worlds 0 to 5,
 * and hands each caller the same map.
 */
#include "shell/world_properties.h"

namespace game {

const std::map<int, WorldProperties::SceneData>& WorldProperties::WorldSettings() {
    // Built on the first call and kept until exit, so returned references stay valid.
    static const std::map<int, SceneData> settings = {
        {0, {100, 100, false, 0, 0, "", {0, 0, 0, 0}}},
        {1, {200, 200, true, 11, 118, "", {227, 241, 255, 255}}},
        {2, {300, 300, true, 48, 133, "Night", {60, 14, 68, 255}}},
        {3, {350, 350, false, 0, 0, "", {0, 0, 0, 0}}},
        {4, {400, 400, true, 11, 118, "", {227, 241, 255, 255}}},
        {5, {450, 450, true, 48, 133, "Night", {60, 14, 68, 255}}},
    };
    return settings;
}

}  // namespace game
