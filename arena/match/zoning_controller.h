// ZoningController: the HUD's zone bar. Six levels make a zone; eleven zones make a round. The bar
// shows one segment per level of the current zone played so far, next to the picture of the next
// zone, and hides the castle upgrade bar while it shows. A saved level below 1 reads as 1.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"

namespace game {

class ZoningController : public MonoBehaviour {
public:
    static constexpr int kLevelsPerZone = 6;
    static constexpr int kZoneCount = 11;
    /// The colour of the segments after the first that the bar fills.
    static constexpr Color kFilledColor{0.3f, 0.8f, 0.3f, 1.f};

    /// The bar's segments, one per level of a zone.
    std::vector<Ref<Image>> Parts;
    Ref<Image> ZoneImage;
    Ref<GameObject> CastleUpgradeBar;

    /// The zone counted from 0: ((level − 1) div 6) mod 11.
    static int ZoneIndex(int savedLevel);
    /// The environment's zone number 1 to 11: ((level − 1) div 6 + 1) mod 11, 0 read as 11.
    static int ZoneNumber(int savedLevel);
    /// The zone table row of the bar's picture: ((level − 1) div 6 + 1) mod 11.
    static int NextZonePicture(int savedLevel);
    /// The level's place in its zone, 1 to 6.
    static int PlaceInZone(int savedLevel);

    void Awake() override;
    /// Fills the bar for the saved level and shows the next zone's picture.
    void SpawnZone();
};

}  // namespace game
