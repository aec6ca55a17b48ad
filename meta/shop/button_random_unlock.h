// ButtonRandomUnlock: spends coins on a draw among the page's locked items. The price follows
// `PurchaseMoneys` by the shared count "ButtonRandomUnlockClickCount"; the last entry is the price
// of every later draw.
//
// One draw at a time: a click while a draw runs is refused, so nothing is paid twice. The winner
// is chosen when the draw is paid and is granted even when the page goes away mid-animation.
// A draw cut short (the page or the shop closed) puts the page back at once.
// Items already owned (a granted LevelNumber item shown locked below its level) are never drawn.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/text.h"
#include "meta/shop/sc_page.h"
#include "meta/shop/shop_item_button.h"

namespace game {

class ButtonRandomUnlock : public MonoBehaviour {
public:
    std::vector<int> PurchaseMoneys{250};
    Ref<Text> PurchaseMoneyText;
    Ref<Button> CurrentButton;

    int ButtonRandomUnlockClickCount() const;
    void SetButtonRandomUnlockClickCount(int value);
    int CurrentPrice() const;
    bool IsDrawing() const { return static_cast<bool>(drawn_); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void Click();
    /// Ends a running draw at once: the drawn item is granted and the page put back.
    void CutShort();

private:
    /// The page's buttons that a draw may pick: locked and not owned.
    std::vector<ShopItemButton*> Candidates() const;
    Routine Draw(std::vector<Ref<ShopItemButton>> candidates);
    /// What a draw moves to make room, as it was before: the grid's area and inner margins, the
    /// backdrop's top and the tab strip.
    struct Room {
        Ref<RectTransform> items;
        Ref<GridLayoutGroup> grid;
        Ref<RectTransform> backdrop;
        Ref<RectTransform> tabs;
        float itemsTop = 0.f;
        float rise = 0.f;  // up to the top bar
        float paddingTop = 0.f;
        float paddingBottom = 0.f;
        float backdropTop = 0.f;
        float tabsY = 0.f;
    };

    /// Shows the backdrop, raises the page over the shop, grows the grid up over the preview and
    /// the tabs to the top bar and slides the tabs away.
    void MakeRoom();
    /// Puts everything back over 0.5 s, or at once together with hiding the backdrop.
    void RestoreRoom(bool animated);
    /// The room made to the fraction `t` (0 as before, 1 all made).
    void PlaceRoom(float t);
    void ShowReveal(ShopItemButton& picked);
    void Reveal();

    Ref<SCPage> currentPage;
    Ref<ShopItemButton> drawn_;
    bool roomMade_ = false;
    float roomMadeBy_ = 0.f;
    Room room_;
};

}  // namespace game
