/*
 * Builds the revive screen under the HUD and wires it to its `ReviveControlle`. The controller
 * sits on an outer root and the visible parts on a child canvas, so the panel can be hidden while
 * the controller stays active. The root is inactive during the wiring and is switched on last.
 */
#include "scenes/revive_screen.h"

#include "arena/actors/revive/revive_controlle.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/rewards/button_extra_reward.h"
#include "scenes/level_end_unlock_page.h"
#include "scenes/pressable_button.h"
#include "scenes/ui_kit.h"
#include "shell/rv_loading_sprite.h"

namespace scenes {
namespace {

using namespace engine;

const Color kBackdrop{0.08f, 0.04f, 0.12f, 0.8f};
const Color kDecline{0.75f, 0.75f, 0.8f, 1.f};

// The plate must already have its `Image`, which becomes the graphic that the tint colours.
engine::Button* PlainButton(RectTransform* plate) {
    auto* button = PressableButton(plate);
    button->SetTargetGraphic(plate->gameObject()->GetComponent<Image>());
    return button;
}

}  // namespace

game::ReviveControlle* BuildReviveScreen(Transform* hud) {
    // The HUD canvas's last child: drawn over the HUD and its end screens.
    GameObject* root = Stretch("ReviveControlle", hud)->gameObject();
    root->SetActive(false);
    auto* revive = root->AddComponent<game::ReviveControlle>();

    RectTransform* screen = Stretch("ReviveCanvas", root->transform());
    Fill(screen, kBackdrop, true);
    Label(Rect("Title", screen, {{0.5f, 0.76f}, {0.5f, 0.5f}, {0, 0}, {1000, 160}}), "REVIVE?",
          110.f);
    revive->CountDownText =
        Label(Rect("CountDown", screen, {{0.5f, 0.58f}, {0.5f, 0.5f}, {0, 0}, {400, 300}}), "5",
              240.f, Color{1.f, 0.85f, 0.3f, 1.f});

    RectTransform* plate =
        Plate("ReviveButton", screen, {{0.5f, 0.4f}, {0.5f, 0.5f}, {0, 0}, {620, 170}}, "");
    revive->ReviveButton = PlainButton(plate);
    // Centred at 42% of the 620 wide plate, the caption covers about 50 to 470; the icon at 86%
    // starts near 478, so the two stay apart.
    LabelIn("Label", Rect("Caption", plate, {{0.42f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 150}}),
            "REVIVE", 64.f, kButtonText);
    RectTransform* icon =
        Rect("ReviveIcon", plate, {{0.86f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 110}});
    auto* spinner = icon->gameObject()->AddComponent<game::RVLoadingSprite>();
    spinner->DefaultImage = Paint(icon, Color::white, "Star");
    // Needs `ReviveButton` to be set already, which is why the icon comes after the plate's
    // button.
    spinner->RVButton = revive->ReviveButton;
    spinner->EventName = game::ReviveControlle::kPlacement;
    revive->ReviveIcon = icon->gameObject();
    revive->Extra = BuildExtraReward(screen, {{0.5f, 0.4f}, {0.5f, 0.5f}, {380, 60}, {150, 150}});

    RectTransform* decline =
        Rect("NoThanksButton", screen, {{0.5f, 0.28f}, {0.5f, 0.5f}, {0, 0}, {520, 110}});
    // A fully transparent fill gives the button an `Image` to target while just its text is seen.
    Fill(decline, Color{0.f, 0.f, 0.f, 0.f}, true);
    LabelIn("Label", decline, "No Thanks", 56.f, kDecline);
    revive->DeclineButton = PlainButton(decline);

    revive->ReviveCanvas = screen->gameObject();
    // Hidden before the root goes active, so the screen does not flash up when the scene starts.
    screen->gameObject()->SetActive(false);
    root->SetActive(true);
    return revive;
}

}  // namespace scenes
