// LevelMap: the menu's Map tab: an endless vertical list of rows of numbered islands, the cloud
// marker on the last won island, and the reward chests.
//
// Rows are recycled by the list (`Scroll`): row i shows levels i*m+1 .. i*m+m, and 25 more rows are
// added whenever the view nears the end. The view opens on the last won island and can't be
// scrolled further ahead than `PageLimit`, a little beyond it.
//
// The scroll limits are worked out in map units: a row is `kRowMapUnits` map units tall, so one map
// unit is Heights / kRowMapUnits canvas units. An island's map y is its height above the
// viewport's middle with the list scrolled to its top, in map units.
//
// Opening a reached chest grants its reward at once (coins, or an item through `ItemSource`), then
// fades the map out and shows the reward panel; Get-it closes it. Leaving the tab with the panel
// up completes the visit's reward state, so the map comes back whole.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/prelude.h"
#include "common/reward_type.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class CanvasGroup;
class Image;
class InfiniteList;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class ButtonBase;
class ChestBehaviour;
class LevelMapIsland;
class UserDataManager;

/// A shop item a chest may give: its icon and how to grant it.
struct ChestItem {
    std::string icon;
    std::function<void()> grant;
};

class LevelMap : public MonoBehaviour {
public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kPanelDelay = 1.f;
    static constexpr float kRowMapUnits = 115.f;
    /// The open position puts the selected island this high (map y).
    static constexpr float kOpenMapY = 30.f;
    /// How far past the open position the view may go: past a selected won island, and past
    /// the first island when none is selected (that open position is capped).
    static constexpr float kAheadOfWon = 100.f;
    static constexpr float kAheadOfFirst = 80.f;
    static constexpr float kFirstOpenCap = 450.f;

    static inline SingletonSlot<LevelMap> singleton;

    Ref<engine::ScrollRect> ScrollRect;
    Ref<InfiniteList> Scroll;
    Ref<game::UserDataManager> UserDataManager;
    int Heights = 115;
    int Count = 100;
    int PullCount = 25;
    int IslandsPerRow = 3;
    const Prefab* CloudPrefab = nullptr;
    Ref<Transform> Cloud;
    Ref<LevelMapIsland> selectedLevelMapIsland;
    Color IslandBackColor{0.45f, 0.5f, 0.6f, 1.f};
    Color IslandCurrentColor{1.f, 0.8f, 0.2f, 1.f};
    Color IslandNextColor{0.35f, 0.8f, 0.4f, 1.f};
    float PageLimit = 99999.f;
    float PageOpenPositionY = 0.f;
    Ref<CanvasGroup> RewardCanvas;
    Ref<CanvasGroup> GlobalCanvas;
    /// Where an opened chest flies (in front of the map's view).
    Ref<Transform> RewardAnchor;
    Ref<ButtonBase> GetItButton;
    Ref<Image> RewardImage;
    Ref<Text> tmp;
    std::vector<std::string> GemSprites;
    Ref<ChestBehaviour> LastSelectedChest;
    /// The items a chest may give: brick skins ready for their video (`brickSkins`) or hats not yet
    /// owned. Empty (coins only) until the shop provides its pages.
    std::function<std::vector<ChestItem>(bool brickSkins)> ItemSource;

    /// The shop's candidates, read afresh from its pages' current button statuses.
    static std::vector<ChestItem> ShopItems(bool brickSkins);

    static LevelMap* I();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

    int SavedLevel() const;
    float MapUnit() const { return static_cast<float>(Heights) / kRowMapUnits; }
    /// The island's map y (see above); 0 without a scroll view.
    float MapY(const LevelMapIsland& island) const;
    /// Called by the island of the last won level: the view opens on it.
    void SelectIsland(LevelMapIsland* island);
    void OpenRewardChest(int chestnumber);
    void InitializeRewardChest();
    void SetReward(const ChestItem& item);
    void SetReward();
    void GivePrice(RewardType rewardType, const ChestItem* item);
    void GetIt();

    bool coinSpawn() const { return coinSpawn_; }
    bool rewardPending() const { return rewardPending_; }

private:
    void BindRow(GameObject* row, int index);
    Routine PlaceCloud();
    Routine ShowRewardPanel();
    void FinishPendingReward();
    void ApplyOpenPosition();
    /// Opens at map scroll `open` and lets the view go `ahead` map units further.
    void SetScrollLimits(float open, float ahead);

    static inline SingletonSlot<LevelMap> II;
    bool coinSpawn_ = false;
    bool rewardPending_ = false;
    bool getItBound_ = false;
};

}  // namespace game
