/*
 * Assembles shared UI objects in code: each helper creates a rect, anchors it and then adds the
 * components that draw or animate it. The full-screen image is the common base, reused as the
 * titled canvas's backdrop and as the body of the covers, which add a canvas, a canvas group and
 * an animator to that same object. The localizer step works on a finished scene instead, so it
 * belongs after the labels have been created.
 */
#include "scenes/scene_ui.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/cover_animation.h"
#include "scenes/sprite_library.h"
#include "shell/scene_localizer.h"
#include "shell/scene_opening_transition.h"

namespace scenes {
namespace {

using namespace engine;

constexpr int kCoverSortingOrder = 1000;

/// A UI object of `size` centred on the anchor point `anchor`.
GameObject* Placed(const char* name, Transform* parent, Vector2 anchor, Vector2 size) {
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(object->transform());
    // Both anchors sit on one point, so the rect does not stretch with its parent and the size
    // delta is its whole size.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    return object;
}

}  // namespace

GameObject* FullScreenImage(const char* name, Transform* parent, const Color& color) {
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    static_cast<RectTransform*>(object->transform())->SetAnchors({0, 0}, {1, 1});
    object->AddComponent<Image>()->color = color;
    return object;
}

GameObject* TitledCanvas(const char* name, const Color& backdrop, const std::string& title) {
    // The images below name their sprites by string, so the library is registered before the first
    // of them is made.
    SpriteLibrary::Register();
    GameObject* canvas = GameObject::Create<RectTransform>(name);
    canvas->AddComponent<Canvas>();
    FullScreenImage("Background", canvas->transform(), backdrop)->GetComponent<Image>()->sprite =
        "Backdrop";
    GameObject* plate = Placed("TitlePlate", canvas->transform(), {0.5f, 0.6f}, {960, 240});
    auto* panel = plate->AddComponent<Image>();
    panel->sprite = "Panel";
    panel->type = Image::Type::Sliced;
    panel->color = Color{0.f, 0.f, 0.f, 0.18f};
    GameObject* label = Placed("Title", canvas->transform(), {0.5f, 0.6f}, {900, 200});
    auto* text = label->AddComponent<Text>();
    text->alignment = TextAnchor::MiddleCenter;
    text->SetText("<size=120>" + title + "</size>");
    // A row of the game's icons under the title.
    const char* icons[] = {"Brick", "Star", "Coin", "Heart"};
    for (int i = 0; i < 4; ++i) {
        GameObject* icon = Placed(icons[i], canvas->transform(), {0.5f, 0.48f}, {130, 130});
        // The offsets come to -255, -85, 85 and 255, centred on the anchor; icons 130 wide at a
        // step of 170 leave gaps of 40.
        static_cast<RectTransform*>(icon->transform())
            ->SetAnchoredPosition({(static_cast<float>(i) - 1.5f) * 170.f, 0.f});
        auto* image = icon->AddComponent<Image>();
        image->sprite = icons[i];
        image->preserveAspect = true;
    }
    return canvas;
}

GameObject* MakeCover(const char* name, Transform* parent, const Color& color,
                      std::shared_ptr<const AnimatorController> controller) {
    GameObject* cover = FullScreenImage(name, parent, color);
    cover->AddComponent<Canvas>()->sortingOrder = kCoverSortingOrder;
    // The cover starts transparent; from then on its visibility is up to the controller.
    cover->AddComponent<CanvasGroup>()->alpha = 0.f;
    cover->AddComponent<Animator>()->controller = std::move(controller);
    return cover;
}

void MakeOpeningCover(Transform* parent) {
    GameObject* cover = MakeCover("OpeningCover", parent, Color::black, OpeningCoverController());
    // MakeCover has already added the animator, so this lookup finds it on the same object.
    cover->AddComponent<game::SceneOpeningTransition>()->Animator = cover->GetComponent<Animator>();
}

void PlaceSceneLocalizer() {
    engine::Scene* scene = engine::Engine::Instance().Scenes().GetActiveScene();
    auto* localizer =
        engine::GameObject::Create("SceneLocalizer")->AddComponent<game::SceneLocalizer>();
    // The list is taken once, so a label created after this call is not in it; the shop's spawned
    // templates carry LocalizeOnSpawn for that reason.
    for (engine::Text* label : engine::FindObjectsOfType<engine::Text>(true)) {
        const std::string& text = label->text();
        // Labels the game fills in later are left out, and so are objects kept across scenes.
        if (text.empty() || text == " " ||
            label->gameObject()->transform()->root()->gameObject()->scene() != scene)
            continue;
        localizer->Texts.emplace_back(label);
    }
}

}  // namespace scenes
