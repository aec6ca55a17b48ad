/*
 * Builds the question-card layer and loads the table behind it. `Build` registers the card table
 * if none is present, lays out the panel and its cards while the canvas is inactive, and adds the
 * controller last, linking it to the cards and the panel. `RegisterCardTable` can be called
 * earlier with another file, and `Build` then keeps that table.
 */
#include "scenes/question_cards_view.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "arena/pickups/card_object.h"
#include "arena/pickups/card_scriptable_object.h"
#include "arena/pickups/question_canvas_controller.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/level_builder.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using namespace engine;

// Distance between card centres. Cards 0, 1 and 2 sit at -330, 0 and 330; at 300 wide that leaves
// 30 between neighbours.
constexpr float kCardGap = 330.f;

// The button is created with an empty caption because the card has its own, moved down to clear
// the icon.
game::CardObject* MakeCard(int i, Transform* panel) {
    game::ButtonBase* button = Button(
        "Card" + std::to_string(i + 1), panel,
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {kCardGap * static_cast<float>(i - 1), -40.f}, {300.f, 420.f}},
        "");
    auto* card = button->gameObject()->AddComponent<game::CardObject>();
    RectTransform* icon =
        Rect("Icon", button->transform(), {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -40.f}, {200.f, 200.f}});
    card->image = Fill(icon, Color::white);
    card->caption = LabelIn("Caption", button->transform(), "", 52.f, kButtonText);
    static_cast<RectTransform*>(card->caption->transform())->SetAnchoredPosition({0.f, -110.f});
    card->button = button;
    return card;
}

}  // namespace

bool QuestionCardsView::RegisterCardTable(const std::filesystem::path& file) {
    const std::optional<Json> json = engine::ReadJsonFile(file);
    if (!json) {
        Debug::LogError("Card table " + file.string() + " is not readable JSON");
        return false;
    }
    Resources::Register(
        game::CardScriptableObject::kPath,
        std::make_shared<game::CardScriptableObject>(
            game::CardScriptableObject::Parse(*json, "Card table " + file.string())));
    return true;
}

game::QuestionCanvasController* QuestionCardsView::Build(Transform* hud) {
    // A failed read is logged and the screen is still built; the next build tries again, as
    // nothing was registered.
    if (!Resources::Has<game::CardScriptableObject>(game::CardScriptableObject::kPath))
        RegisterCardTable(LevelBuilder::AssetsDir() / "cards.json");
    GameObject* canvas = Stretch("QuestionCanvas", hud)->gameObject();
    canvas->SetActive(false);
    RectTransform* panel = Stretch("Panel", canvas->transform());
    Fill(panel, Color{0.02f, 0.03f, 0.08f, 0.75f}, true);
    panel->gameObject()->AddComponent<CanvasGroup>();
    Text* title = LabelIn("Title", panel, "PICK A POWER-UP", 90.f);
    static_cast<RectTransform*>(title->transform())->SetAnchoredPosition({0.f, 360.f});
    std::array<game::CardObject*, game::QuestionCanvasController::kCards> cards{};
    for (int i = 0; i < game::QuestionCanvasController::kCards; ++i) cards[i] = MakeCard(i, panel);
    // The panel is hidden before the canvas goes active, so the cards do not show until something
    // switches the panel on.
    panel->gameObject()->SetActive(false);
    canvas->SetActive(true);
    // Added once the layer is built: outside the `Update` cohort it switches its object off
    // as it wakes.
    auto* controller = canvas->AddComponent<game::QuestionCanvasController>();
    // The controller is already awake here, so it cannot count on its cards or panel during its
    // own wake-up.
    for (int i = 0; i < game::QuestionCanvasController::kCards; ++i)
        controller->cardObjects[i] = cards[i];
    controller->Panel = panel->gameObject();
    return controller;
}

}  // namespace scenes
