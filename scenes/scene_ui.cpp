#include "scenes/scene_ui.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/cover_animation.h"
#include "shell/scene_opening_transition.h"

namespace scenes {
namespace {

using namespace engine;

constexpr int kCoverSortingOrder = 1000;

}  // namespace

GameObject* FullScreenImage(const char* name, Transform* parent, const Color& color) {
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    static_cast<RectTransform*>(object->transform())->SetAnchors({0, 0}, {1, 1});
    object->AddComponent<Image>()->color = color;
    return object;
}

GameObject* TitledCanvas(const char* name, const Color& backdrop, const std::string& title) {
    GameObject* canvas = GameObject::Create<RectTransform>(name);
    canvas->AddComponent<Canvas>();
    FullScreenImage("Background", canvas->transform(), backdrop);
    GameObject* label = GameObject::Create<RectTransform>("Title", canvas->transform());
    auto* rect = static_cast<RectTransform*>(label->transform());
    rect->SetAnchors({0.5f, 0.6f}, {0.5f, 0.6f});
    rect->SetSizeDelta({900, 200});
    label->AddComponent<Text>()->SetText("<size=120>" + title + "</size>");
    return canvas;
}

GameObject* MakeCover(const char* name, Transform* parent, const Color& color,
                      std::shared_ptr<const AnimatorController> controller) {
    GameObject* cover = FullScreenImage(name, parent, color);
    cover->AddComponent<Canvas>()->sortingOrder = kCoverSortingOrder;
    cover->AddComponent<CanvasGroup>()->alpha = 0.f;
    cover->AddComponent<Animator>()->controller = std::move(controller);
    return cover;
}

void MakeOpeningCover(Transform* parent) {
    GameObject* cover = MakeCover("OpeningCover", parent, Color::black, OpeningCoverController());
    cover->AddComponent<game::SceneOpeningTransition>()->Animator = cover->GetComponent<Animator>();
}

}  // namespace scenes
