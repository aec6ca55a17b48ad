/*
 * Opens the map at the player's progress and runs a chest's reward from grant to closing. Binding
 * a row numbers its islands, and the island numbered one below the saved level calls back into
 * SelectIsland, which sets the open position, the scroll limit and the cloud's target. A chest
 * press grants its reward first and then starts the panel coroutine. GetIt ends that visit, or
 * FinishPendingReward does on the next enable, and rewardPending_ tells the two apart.
 */
#include "meta/level_map/level_map.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/player_prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/infinite_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "meta/level_map/chest_behaviour.h"
#include "meta/level_map/island_container.h"
#include "meta/level_map/level_map_island.h"
#include "meta/rewards/reward_candidates.h"
#include "meta/shop/m_shop.h"
#include "meta/shop/shop_item_button.h"
#include "shell/audio_manager.h"
#include "shell/button_base.h"
#include "shell/quellon_localizer.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

void ShowGroup(const Ref<CanvasGroup>& group, bool show) {
    if (group) group->gameObject()->SetActive(show);
}

void FadeGroup(const Ref<CanvasGroup>& group, float alpha) {
    if (!group) return;
    Tweens::Kill(group.Get());
    UiTweens::Fade(group.Get(), alpha, LevelMap::kFadeSeconds);
}

}  // namespace

LevelMap* LevelMap::I() {
    return II.OrFindByName("LevelMap");
}

int LevelMap::SavedLevel() const {
    return UserDataManager ? UserDataManager->UserData.Progress.Level : 1;
}

void LevelMap::Awake() {
    II = this;
    if (!UserDataManager) UserDataManager = UserDataManager::Singleton();
}

void LevelMap::Start() {
    if (InfiniteList* list = Scroll.Get()) {
        list->itemSize = static_cast<float>(Heights);
        // The handler goes in before the count and the scroll position are set, so rows the list
        // binds from then on get their level numbers.
        list->onItemBind.Add(this, &LevelMap::BindRow);
        // Saved level 8 means level 7 was won last: index 6, and 6 / 3 gives row 2. The inner max
        // keeps level 1 from giving a negative index, the other one rules out a division by zero.
        const int lastWonRow = std::max(SavedLevel() - 2, 0) / std::max(IslandsPerRow, 1);
        list->SetItemCount(std::max(Count, lastWonRow + PullCount));
        // Only rows in view are drawn: the last won island's row comes in so it selects itself.
        list->ScrollTo(lastWonRow);
    }
    ApplyOpenPosition();
}

void LevelMap::BindRow(GameObject* row, int index) {
    if (IslandContainer* container = row->GetComponent<IslandContainer>())
        container->SetIsland(index);
}

void LevelMap::ApplyOpenPosition() {
    if (ScrollRect && ScrollRect->content)
        ScrollRect->content->SetAnchoredPosition({0.f, PageOpenPositionY});
}

void LevelMap::OnEnable() {
    singleton = this;
    // Runs before the canvases are touched below: a reward left open last time has GlobalCanvas
    // faded out, and this brings it back.
    FinishPendingReward();
    ApplyOpenPosition();
    ShowGroup(RewardCanvas, false);
    StartCoroutine(PlaceCloud());
}

// Height of the island's centre above the viewport's middle. With a map unit of 1, a viewport 800
// high and an island 600 below the content's top, this is -600 + 400 = -200.
float LevelMap::MapY(const LevelMapIsland& island) const {
    const RectTransform* content = ScrollRect ? ScrollRect->content.Get() : nullptr;
    const RectTransform* rect = RectTransformOf(&island);
    const RectTransform* view = ScrollRect ? ScrollRect->viewRect() : nullptr;
    if (content == nullptr || rect == nullptr || view == nullptr) return 0.f;
    // The content hangs from its top edge (its pivot), which rests on the viewport's top.
    const float belowTop = rect->RectIn(*content).center().y;
    return (belowTop + view->rect().height * 0.5f) / MapUnit();
}

void LevelMap::SetScrollLimits(float open, float ahead) {
    PageOpenPositionY = open * MapUnit();
    PageLimit = (open + ahead) * MapUnit();
}

// Reached from LevelMapIsland::DrawPath while a row is being numbered. An island at map y -200
// opens at 30 + 200 = 230 and caps the scroll at 330; one already above map y 30 would give a
// negative scroll, so that becomes 0.
void LevelMap::SelectIsland(LevelMapIsland* island) {
    // No upper cap here: however far down the list, a won island stays in reach.
    SetScrollLimits(std::max(kOpenMapY - MapY(*island), 0.f), kAheadOfWon);
    selectedLevelMapIsland = island;
    ApplyOpenPosition();
    StartCoroutine(PlaceCloud());
}

Routine LevelMap::PlaceCloud() {
    if (!Cloud && CloudPrefab != nullptr)
        Cloud = Instantiate(*CloudPrefab, transform())->transform();
    if (Cloud) Cloud->gameObject()->SetActive(false);
    // The two frames give a freshly bound row time to select its own island; the fallback below
    // runs if none did, as at level 1, where no island has been won.
    co_await WaitForEndOfFrame();
    co_await WaitForEndOfFrame();
    if (!selectedLevelMapIsland && ScrollRect && ScrollRect->content) {
        selectedLevelMapIsland =
            ScrollRect->content->gameObject()->GetComponentInChildren<LevelMapIsland>();
        if (selectedLevelMapIsland)
            SetScrollLimits(
                std::clamp(kOpenMapY - MapY(*selectedLevelMapIsland), 0.f, kFirstOpenCap),
                kAheadOfFirst);
    }
    if (!Cloud || !selectedLevelMapIsland) co_return;
    // Parenting without keeping the world pose and then resetting position and scale puts the
    // cloud on the island's own origin, wherever it hung before.
    Cloud->SetParent(selectedLevelMapIsland->transform(), false);
    Cloud->SetLocalPosition(Vector3::zero);
    Cloud->SetLocalScale(Vector3::one);
    Cloud->gameObject()->SetActive(true);
}

void LevelMap::LateUpdate() {
    if (!ScrollRect || !ScrollRect->content) return;
    RectTransform* content = ScrollRect->content.Get();
    if (content->anchoredPosition().y > PageLimit) {
        content->SetAnchoredPosition({content->anchoredPosition().x, PageLimit});
        // Held at the limit, a fling would carry on past it.
        ScrollRect->StopMovement();
    }
    InfiniteList* list = Scroll.Get();
    if (list == nullptr) return;
    // Adds rows before the end comes into view. With 100 rows of 115 in a viewport 800 high, about
    // 7 rows show, so first visible row 92 (92 + 7 + 2) brings the count to 125.
    const float rowsShown =
        ScrollRect->viewport ? ScrollRect->viewport->rect().height / list->itemSize : 8.f;
    if (list->firstVisibleIndex() + rowsShown + 2 >= list->itemCount())
        list->SetItemCount(list->itemCount() + PullCount);
}

void LevelMap::OpenRewardChest(int chestnumber) {
    // The grant comes before the panel and its delay, so leaving the tab in between can't lose the
    // reward.
    if (SavedLevel() >= chestnumber) InitializeRewardChest();
    StartCoroutine(ShowRewardPanel());
}

Routine LevelMap::ShowRewardPanel() {
    rewardPending_ = true;
    FadeGroup(GlobalCanvas, 0.f);
    co_await WaitForSeconds(kPanelDelay);
    // Written after InitializeRewardChest has drawn, so the first chest's draw still reads 0.
    PlayerPrefs::SetInt("FirstChestOpen", 1);
    ShowGroup(RewardCanvas, true);
    if (RewardCanvas) RewardCanvas->alpha = 0.f;
    FadeGroup(RewardCanvas, 1.f);
}

void LevelMap::InitializeRewardChest() {
    const int a = Random::Range(0, 10000);
    const int b = Random::Range(0, 10000);
    std::vector<ChestItem> items;
    // The first chest always asks for items; later ones do so just when a is above 9500, about 5%
    // of the time. An odd b asks for brick skins, an even one for hats, and an empty list falls
    // back to coins.
    if (!(a <= 9500 && PlayerPrefs::GetInt("FirstChestOpen", 0) != 0) && ItemSource)
        items = ItemSource(b % 2 == 1);
    if (items.empty())
        SetReward();
    else
        SetReward(items[Random::Range(0, static_cast<int>(items.size()))]);
    // This runs for each reached chest, and a second binding would make one press call GetIt
    // twice.
    if (GetItButton && !getItBound_) {
        GetItButton->OnClickEvent.Add(this, &LevelMap::GetIt);
        getItBound_ = true;
    }
}

std::vector<ChestItem> LevelMap::ShopItems(bool brickSkins) {
    std::vector<ChestItem> items;
    for (const Ref<ShopItemButton>& button : RewardCandidates::Collect(brickSkins))
        items.push_back({button->IconImage ? button->IconImage->sprite : std::string{}, [button] {
                             if (button) button->Grant();
                         }});
    return items;
}

void LevelMap::SetReward(const ChestItem& item) {
    coinSpawn_ = false;
    if (RewardImage) RewardImage->sprite = item.icon;
    GivePrice(RewardType::Item, &item);
    if (tmp) tmp->SetText("");
}

void LevelMap::SetReward() {
    coinSpawn_ = true;
    // k is 0, 1 or 2. For k = 2 the label reads +150 and GivePrice receives 3 and pays 50 * 3 =
    // 150, so label and payment agree only while both formulas stay in step.
    const int k = Random::Range(0, 1000) % 3;
    if (RewardImage && k < static_cast<int>(GemSprites.size())) RewardImage->sprite = GemSprites[k];
    if (tmp) tmp->SetText("+" + std::to_string(50 * k + 50) + QuellonLocalizer::Localize("Gold"));
    GivePrice(static_cast<RewardType>(k + 1), nullptr);
}

void LevelMap::GivePrice(RewardType rewardType, const ChestItem* item) {
    if (rewardType == RewardType::Item) {
        if (item != nullptr && item->grant) item->grant();
        return;
    }
    if (AudioManager* audio = AudioManager::Singleton.Get())
        audio->Play(AudioType::CoinCollected, false, 0.f, 1.f);
    const int amount = 50 * static_cast<int>(rewardType);
    if (M_Shop* shop = M_Shop::I()) {
        // The counter's start and end are both worked out from the balance before AddMoney: from
        // 200 with a reward of 100 it runs 200 to 300. Adding first would shift both by the
        // reward.
        shop->MoneyCounterAnimation(shop->Money(), shop->Money() + amount, Vector3::zero);
        shop->AddMoney(amount);
    } else if (UserDataManager) {
        UserDataManager->AddMoney(amount);
    }
}

void LevelMap::GetIt() {
    FadeGroup(GlobalCanvas, 1.f);
    if (RewardCanvas) {
        // The fade-in may still be running when the button is pressed; it is killed so the two
        // fades don't pull on the same alpha.
        Tweens::Kill(RewardCanvas.Get());
        UiTweens::Fade(RewardCanvas.Get(), 0.f, kFadeSeconds).OnComplete([panel = RewardCanvas] {
            ShowGroup(panel, false);
        });
    }
    rewardPending_ = false;
    if (LastSelectedChest) LastSelectedChest->SettleBack(coinSpawn_);
}

void LevelMap::FinishPendingReward() {
    if (!rewardPending_) return;
    // The tab was left with a chest's panel coming or up: the reward is already granted, so
    // only the chest and the map's look are put back.
    rewardPending_ = false;
    // Repeated here because the tab may have been left during the panel's delay, before
    // ShowRewardPanel wrote it.
    PlayerPrefs::SetInt("FirstChestOpen", 1);
    if (GlobalCanvas) {
        Tweens::Kill(GlobalCanvas.Get());
        GlobalCanvas->alpha = 1.f;
    }
    if (LastSelectedChest) LastSelectedChest->SettleBack(coinSpawn_);
}

}  // namespace game
