#include "scenes/question_cards_view.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "arena/pickups/card_object.h"
#include "arena/pickups/card_scriptable_object.h"
#include "arena/pickups/question_canvas_controller.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_controller_def.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/level_builder.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using namespace engine;

constexpr int kCardsSortingOrder = 15;  // above the HUD, below the matchmaking overlay
constexpr float kCardGap = 330.f;
constexpr float kFadeSeconds = 0.3f;

// Sets the panel's canvas group alpha from the state's time.
class PanelFade final : public StateMachineBehaviour {
public:
    explicit PanelFade(bool in) : in_(in) {}
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int) override {
        Apply(animator, state.normalizedTime);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) override {
        Apply(animator, state.normalizedTime);
    }

private:
    void Apply(Animator& animator, float t) const {
        auto* group = animator.GetComponent<CanvasGroup>();
        if (group == nullptr) return;
        const float shown = std::clamp(t, 0.f, 1.f);
        group->alpha = in_ ? shown : 1.f - shown;
    }
    bool in_;
};

std::shared_ptr<const AnimatorController> PanelController() {
    static const auto controller = [] {
        AnimatorControllerDef def;
        def.name = "QuestionCards";
        AnimatorLayerDef layer;
        layer.defaultState = "CardSelectionUI";
        AnimatorStateDef open = MakeState("CardSelectionUI", kFadeSeconds, false);
        open.behaviours.push_back([] { return std::make_unique<PanelFade>(true); });
        // The chosen card stays in view for most of the panel's last two seconds.
        AnimatorStateDef close = MakeState("Close", 1.8f, false);
        close.behaviours.push_back([] { return std::make_unique<PanelFade>(false); });
        layer.states = {open, close};
        def.layers.push_back(layer);
        return AnimatorController::Build(def);
    }();
    return controller;
}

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
    std::ifstream in(file);
    const Json json = Json::parse(in, nullptr, false);
    if (!in.is_open() || json.is_discarded()) {
        Debug::LogError("Card table " + file.string() + " is not readable JSON");
        return false;
    }
    Resources::Register(
        game::CardScriptableObject::kPath,
        std::make_shared<game::CardScriptableObject>(game::CardScriptableObject::Parse(json)));
    return true;
}

game::QuestionCanvasController* QuestionCardsView::Build() {
    if (Resources::Load<game::CardScriptableObject>(game::CardScriptableObject::kPath) == nullptr)
        RegisterCardTable(LevelBuilder::AssetsDir() / "cards.json");
    GameObject* canvas = GameObject::Create<RectTransform>("QuestionCanvas");
    canvas->SetActive(false);
    canvas->AddComponent<Canvas>()->sortingOrder = kCardsSortingOrder;
    auto* controller = canvas->AddComponent<game::QuestionCanvasController>();
    RectTransform* panel = Stretch("Panel", canvas->transform());
    Fill(panel, Color{0.02f, 0.03f, 0.08f, 0.75f}, true);
    panel->gameObject()->AddComponent<CanvasGroup>();
    auto* animator = panel->gameObject()->AddComponent<Animator>();
    animator->controller = PanelController();
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    controller->animator = animator;
    Text* title = LabelIn("Title", panel, "PICK A POWER-UP", 90.f);
    static_cast<RectTransform*>(title->transform())->SetAnchoredPosition({0.f, 360.f});
    for (int i = 0; i < game::QuestionCanvasController::kCards; ++i)
        controller->cardObjects[i] = MakeCard(i, panel);
    controller->Panel = panel->gameObject();
    panel->gameObject()->SetActive(false);
    canvas->SetActive(true);
    return controller;
}

}  // namespace scenes
