/*
 * Builds the level-end unlock page as a tree of UI objects and stores each part the page needs in
 * one of its fields. BuildUnlockPage puts the canvas on the page's own object, applies the reward
 * table, then lays three full-screen containers over one backdrop: progress, completed and
 * shop-full. The progress and shop-full containers get the same claim section from ClaimParts,
 * which fills whichever fields it is handed. All three containers are left active here, so one has
 * to be picked before the page is shown.
 */
#include "scenes/level_end_unlock_page.h"

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "meta/rewards/button_claim.h"
#include "meta/rewards/button_claim_skin.h"
#include "meta/rewards/button_extra_reward.h"
#include "meta/rewards/button_lose_it_skin.h"
#include "meta/rewards/button_next_level.h"
#include "meta/rewards/unlock_system.h"
#include "scenes/level_end_settings.h"
#include "scenes/pressable_button.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using namespace engine;

constexpr int kPageSortingOrder = 30;
const Color kPageBackdrop{0.1f, 0.14f, 0.3f, 0.96f};
const Color kBarBack{0.05f, 0.05f, 0.1f, 1.f};
const Color kBarFill{0.3f, 0.85f, 0.4f, 1.f};
const Color kBandHot{0.95f, 0.35f, 0.2f, 1.f};

// The fill is a stretched child of the dark track, and the slider shows its value by resizing it
// through `fillRect`. It is not interactable, so the player can't drag the value.
Slider* Bar(const std::string& name, Transform* parent, const Place& place, const Color& fill) {
    RectTransform* rect = Rect(name, parent, place);
    Fill(rect, kBarBack);
    RectTransform* fillRect = Stretch("Fill", rect);
    Fill(fillRect, fill);
    auto* slider = rect->gameObject()->AddComponent<Slider>();
    slider->fillRect = fillRect;
    slider->SetInteractable(false);
    return slider;
}

// T needs a `CurrentButton` and an `OpeningDelay` field, since both are set here. NEXT and NO
// THANKS pass a delay of 1; the claim buttons keep 0.
template <typename T>
T* PageButton(const std::string& name, Transform* parent, const Place& place,
              const std::string& caption, float delay = 0.f) {
    RectTransform* rect = Plate(name, parent, place, caption);
    auto* button = rect->gameObject()->AddComponent<T>();
    button->CurrentButton = PressableButton(rect);
    button->OpeningDelay = delay;
    return button;
}

// The page keeps a pointer to this prefab, so it is a function-local static: built on the first
// call, then at one address until the program ends.
const Prefab& CoinPrefab() {
    static const Prefab coin{"ScatteredMoney", [](Transform* parent) {
                                 RectTransform* rect =
                                     Rect("Coin", parent,
                                          {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {56, 56}});
                                 Paint(rect, Color::white, "Coin");
                                 return rect->gameObject();
                             }};
    return coin;
}

/// The multiplier bar, its caption on the claim button and the part shown after the claim.
template <typename Claim>
void ClaimParts(RectTransform* variant, Ref<Slider>& bar, Ref<Text>& caption, Ref<GameObject>& pre,
                Ref<GameObject>& post) {
    // The bar and the claim button hang under this one object, so hiding it removes both at once.
    RectTransform* before = Stretch("PreRewarded", variant);
    bar =
        Bar("MultiplierSlider", before, {{0.5f, 0.42f}, {0.5f, 0.5f}, {0, 0}, {800, 60}}, kBandHot);
    auto* claim =
        PageButton<Claim>("Claim", before, {{0.5f, 0.32f}, {0.5f, 0.5f}, {0, 0}, {560, 150}}, "");
    // The wording on the button is this label, handed back through `caption` so that it can change
    // with the multiplier.
    caption = LabelIn("Caption", claim->transform(), "Claim 2x", 58.f, kButtonText);
    // Centred 10 units in from the button's top right corner, the 130-unit square overhangs the
    // button by 55 units on both sides (65 - 10).
    claim->Extra =
        BuildExtraReward(claim->transform(), {{1.f, 1.f}, {0.5f, 0.5f}, {-10, -10}, {130, 130}});
    RectTransform* after = Stretch("PostRewarded", variant);
    LabelIn("Claimed", after, "CLAIMED!", 70.f);
    pre = before->gameObject();
    post = after->gameObject();
    // NEXT is a child of the variant itself, so it stays when the parts before and after the claim
    // are swapped.
    PageButton<game::ButtonNextLevel>(
        "Next", variant, {{0.5f, 0.14f}, {0.5f, 0.5f}, {0, 0}, {420, 130}}, "NEXT", 1.f);
}

}  // namespace

game::ButtonExtraReward* BuildExtraReward(Transform* parent, const Place& place) {
    RectTransform* widget = Rect("Extra", parent, place);
    auto* extra = widget->gameObject()->AddComponent<game::ButtonExtraReward>();
    RectTransform* badge = Stretch("Badge", widget);  // child 0, shown once an item is picked
    Fill(badge, Color{1.f, 1.f, 1.f, 0.95f});
    extra->image =
        Fill(Rect("Icon", badge, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}}), Color::white);
    LabelIn("Plus", Rect("PlusPlace", badge, {{0.f, 1.f}, {0.5f, 0.5f}, {10, -10}, {50, 50}}), "+",
            48.f, kButtonText);
    // Two separate switches, both off: showing the widget alone still leaves the icon hidden until
    // the badge is switched on too.
    badge->gameObject()->SetActive(false);
    widget->gameObject()->SetActive(false);
    return extra;
}

// Meant to run once for a page, as every call adds another canvas and another set of children.
// Siblings draw in the order they are created, which is why the backdrop comes first.
void BuildUnlockPage(game::UnlockSystem& page) {
    GameObject* root = page.gameObject();
    root->AddComponent<Canvas>()->sortingOrder = kPageSortingOrder;
    page.CanvasGroup = root->AddComponent<CanvasGroup>();
    Transform* canvas = root->transform();
    Fill(Stretch("Backdrop", canvas), kPageBackdrop, true);
    // Runs while the widget fields below are still unset, so whatever the table sets must not
    // depend on them.
    ApplyRewardTable(page, ReadAssetTable("rewards.json"));

    page.LevelNumberTexts.emplace_back(Label(
        Rect("Level", canvas, {{0.5f, 0.9f}, {0.5f, 0.5f}, {0, 0}, {900, 140}}), "Level 1", 96.f));
    RectTransform* money = Rect("Money", canvas, {{1.f, 1.f}, {1.f, 1.f}, {-40, -40}, {300, 90}});
    page.TotalMoneyText = Label(money, "0", 60.f, Color::white, TextAnchor::MiddleRight);
    Paint(Rect("CoinIcon", money, {{0.f, 0.5f}, {0.5f, 0.5f}, {-40, 0}, {80, 80}}), Color::white,
          "Coin");
    // Nothing is painted here; the rectangle only marks out 700 by 500 units.
    page.ScatteredMoneyArea =
        Rect("ScatteredMoneyArea", canvas, {{0.5f, 0.6f}, {0.5f, 0.5f}, {0, 0}, {700, 500}});
    page.ScatteredMoneyPrefab = &CoinPrefab();

    RectTransform* progress = Stretch("ProgressContainer", canvas);
    page.ProgressContainer = progress->gameObject();
    page.UnlockSlider =
        Bar("UnlockSlider", progress, {{0.5f, 0.62f}, {0.5f, 0.5f}, {0, 0}, {800, 70}}, kBarFill);
    page.UnlockSliderText = Label(
        Rect("Percent", progress, {{0.5f, 0.56f}, {0.5f, 0.5f}, {0, 0}, {400, 80}}), "0%", 60.f);
    page.RewardText = Label(
        Rect("Reward", progress, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 100}}), "+100", 80.f);
    // The coming costume twice: in its colours, small, and as the big silhouette beside it.
    page.ProggressContainer_SeletedSkinImages = {
        Paint(Rect("CostumeSmall", progress, {{0.3f, 0.74f}, {0.5f, 0.5f}, {0, 0}, {140, 140}}),
              Color::white, "Shirt"),
        Paint(Rect("Costume", progress, {{0.5f, 0.74f}, {0.5f, 0.5f}, {0, 0}, {220, 220}}),
              Color::black, "Shirt")};
    ClaimParts<game::ButtonClaim>(progress, page.MultiplierSlider, page.ClaimButtonText,
                                  page.ProggressContainerPreRewardedContainer,
                                  page.ProggressContainerPostRewardedContainer);

    // This variant has its own bar and percent label because those of the progress container
    // vanish when that container is hidden.
    RectTransform* completed = Stretch("CompletedContainer", canvas);
    page.CompletedContainer = completed->gameObject();
    Label(Rect("NewSkin", completed, {{0.5f, 0.78f}, {0.5f, 0.5f}, {0, 0}, {900, 120}}),
          "NEW SKIN!", 90.f);
    page.ProggressComplatedContainer_SeletedSkinImage =
        Paint(Rect("Costume", completed, {{0.5f, 0.6f}, {0.5f, 0.5f}, {0, 0}, {320, 320}}),
              Color::white, "Shirt");
    page.ComplatedUnlockSlider = Bar("ComplatedUnlockSlider", completed,
                                     {{0.5f, 0.45f}, {0.5f, 0.5f}, {0, 0}, {800, 70}}, kBarFill);
    page.ComplatedUnlockSliderText = Label(
        Rect("Percent", completed, {{0.5f, 0.4f}, {0.5f, 0.5f}, {0, 0}, {400, 80}}), "0%", 60.f);
    PageButton<game::ButtonClaimSkin>(
        "ClaimSkin", completed, {{0.5f, 0.32f}, {0.5f, 0.5f}, {0, 0}, {560, 150}}, "CLAIM SKIN");
    PageButton<game::ButtonLoseItSkin>(
        "LoseIt", completed, {{0.5f, 0.18f}, {0.5f, 0.5f}, {0, 0}, {420, 120}}, "NO THANKS", 1.f);

    // No costume and no unlock bar here, only a reward and the claim section. The widgets go to
    // the page's separate `Full...` fields, so code that updates one variant does not touch the
    // other.
    RectTransform* full = Stretch("ShopFullContainer", canvas);
    page.ShopFullContainer = full->gameObject();
    page.FullRewardText =
        Label(Rect("Reward", full, {{0.5f, 0.6f}, {0.5f, 0.5f}, {0, 0}, {500, 100}}), "+100", 80.f);
    ClaimParts<game::ButtonClaimFull>(full, page.FullMultiplierSlider, page.FullClaimButtonText,
                                      page.FullProggressContainerPreRewardedContainer,
                                      page.FullProggressContainerPostRewardedContainer);
    // This is the object the page component sits on, so switching `UnlockCanvas` off also switches
    // off the page itself.
    page.UnlockCanvas = root;
}

}  // namespace scenes
