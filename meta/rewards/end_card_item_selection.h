// EndCardItemSelection: the reward-card screen between the skin-unlock page and the leaderboard.
// The player taps one of three face-down cards; the others flip, the chosen one is shown enlarged
// and paid: coins, or now and then a shop item (always on the first pick ever, when the shop has
// a candidate). The cards not chosen can still be taken with a video (or, without one, an
// interstitial). The screen leaves for the leaderboard once: on continue, or by itself when all
// three cards are paid.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shell/button_base.h"

namespace game {

class EndCardItem;
class ShopItemButton;

class EndCardItemSelection : public MonoBehaviour {
public:
    static constexpr const char* kFirstPickKey = "FirstCardSelected";
    static constexpr int kCards = 3;
    static constexpr float kSlideX = 210.f;
    static constexpr float kFreeButtonY = -340.f;

    std::array<Ref<EndCardItem>, kCards> EndCardItems;
    std::array<std::string, kCards> GemSprites{"Coin", "Coin", "Coin"};
    Ref<ButtonBase> ContinueButton;
    Ref<ButtonBase> GetItemButton;
    Ref<RectTransform> CardOpeningSimulation;
    Ref<Image> CardOpeningSimulationImage;
    Ref<Text> CardOpeningSimulationTmp;
    int selectedCount = 0;
    std::vector<Ref<ShopItemButton>> buttons;
    Ref<Text> TotalMoneyText;
    const engine::Prefab* ScatteredMoneyPrefab = nullptr;
    Ref<RectTransform> ScatteredMoneyArea;

    void Start() override;
    void SetCards(ShopItemButton* button, int selection);
    void SetCards() { SetCards(nullptr, -1); }
    /// The pick of card `index`: deals the cards and starts the reveal.
    void Pick(int index);
    void SelectedCard(RectTransform* tr);
    void CloseCardSimulation();
    void ExitSelection();
    void MoneyCounterAnimation(int A, int B, Vector3 beginPosition) const;
    /// A card has been paid; the third one leaves the screen.
    void CardPaid();
    bool Exited() const { return exited_; }

private:
    Routine Setup();
    Routine Reveal(int picked);
    Routine Exit();
    void LayOut(EndCardItem& card, float x);
    int IndexOf(const EndCardItem* card) const;

    bool exited_ = false;
    bool prizeTaken_ = false;
};

}  // namespace game
