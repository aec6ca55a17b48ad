/*
 * Builds health bars, labels and badges as small canvases in the world. WorldCanvas makes a
 * camera-facing root with the canvas as its child; MakeBar puts the behaviour on that root, and
 * TopLabel and Badge find the canvas again as the root's first child. Fit ties these steps
 * together for a fighter.
 */
#include "scenes/health_bar_prefab.h"

#include <array>

#include "arena/actors/actor.h"
#include "arena/actors/health_bar_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/billboard.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using namespace engine;

constexpr float kBarWidth = 200.f;
constexpr float kBarHeight = 36.f;
// Tall enough to read from the game camera.
constexpr float kNameHeight = 72.f;
constexpr float kInset = 4.f;
// The header repeats the two heights as plain numbers, (36 + 72) * 0.01 = 1.08 world units.
// Changing a height on one side alone stops the build here.
static_assert(HealthBarPrefab::kWorldHeight ==
              (kBarHeight + kNameHeight) * HealthBarPrefab::kCanvasScale);
constexpr Color kBack{0.1f, 0.1f, 0.12f, 0.85f};
constexpr Color kLow{0.9f, 0.15f, 0.1f, 1.f};
constexpr Color kMiddle{0.98f, 0.8f, 0.15f, 1.f};
constexpr Color kHigh{0.25f, 0.85f, 0.25f, 1.f};

// Red at 0, yellow at 0.5 and green at 1. Both alpha keys are 1, so the colour stays opaque along
// the whole bar.
Gradient HealthGradient() {
    const std::array colors{GradientColorKey{kLow, 0.f}, GradientColorKey{kMiddle, 0.5f},
                            GradientColorKey{kHigh, 1.f}};
    const std::array alphas{GradientAlphaKey{1.f, 0.f}, GradientAlphaKey{1.f, 1.f}};
    return Gradient(colors, alphas);
}

}  // namespace

// The scale shrinks canvas units to world units: a bar's 200 x 108 canvas covers 2 x 1.08 units.
// Callers reach the plain root through the returned canvas's parent.
RectTransform* HealthBarPrefab::WorldCanvas(const std::string& name, Transform* parent, float width,
                                            float height) {
    GameObject* root = GameObject::Create(name, parent);
    root->AddComponent<Billboard>();
    GameObject* object = GameObject::Create<RectTransform>("Canvas", root->transform());
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetSizeDelta({width, height});
    rect->SetLocalScale({kCanvasScale, kCanvasScale, kCanvasScale});
    object->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    return rect;
}

game::HealthBarBehaviour* HealthBarPrefab::MakeBar(const std::string& name, Transform* parent,
                                                   const Gradient& gradient) {
    RectTransform* canvas = WorldCanvas(name, parent, kBarWidth, kBarHeight + kNameHeight);
    // The behaviour sits on the turning root, not on the canvas, so moving its transform moves the
    // whole bar.
    auto* bar = canvas->parent()->gameObject()->AddComponent<game::HealthBarBehaviour>();
    bar->gradient = gradient;
    RectTransform* frame =
        Rect("Outline", canvas,
             {{0.5f, 0.f}, {0.5f, 0.f}, {0.f, kBarHeight / 2.f}, {kBarWidth, kBarHeight}});
    Fill(frame, kBack);
    bar->outline = frame;
    RectTransform* fillRect = Stretch("Fill", frame);
    // The fill stretches with the frame, less 4 units on each side: 192 x 28 inside 200 x 36,
    // which leaves the dark back showing as a border.
    fillRect->SetSizeDelta({-2.f * kInset, -2.f * kInset});
    Image* fill = Fill(fillRect, gradient.Evaluate(1.f));
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    bar->fill = fill;
    return bar;
}

Text* HealthBarPrefab::TopLabel(game::HealthBarBehaviour& bar, const std::string& name,
                                const std::string& text, float x, float width, const Color& color) {
    // The canvas must stay the root's first child, or labels would land on another object.
    Transform* canvas = bar.transform()->GetChild(0);
    // Pinned by its top edge to the canvas top: the strip above the bar, clear of it.
    RectTransform* rect =
        Rect(name, canvas, {{0.5f, 1.f}, {0.5f, 1.f}, {x, 0.f}, {width, kNameHeight}});
    return Label(rect, text, kNameHeight * 0.85f, color);
}

Text* HealthBarPrefab::Badge(game::HealthBarBehaviour& bar, const std::string& name,
                             const std::string& text, const std::string& sprite) {
    Transform* canvas = bar.transform()->GetChild(0);
    // The badge is a 108-unit square centred on the bar's left end, so half of it hangs outside
    // the bar.
    constexpr float kTall = kBarHeight + kNameHeight;
    RectTransform* badge =
        Rect(name + "Badge", canvas,
             {{0.5f, 0.5f}, {0.5f, 0.5f}, {-kBarWidth / 2.f, 0.f}, {kTall, kTall}});
    Fill(badge, Color::white)->sprite = sprite;
    // Over the shield's round top: its point takes the bottom.
    Text* label = LabelIn(name, badge, text, kTall * 0.6f);
    // Lifts the label's bottom edge by 16.2 of the badge's 108 units.
    static_cast<RectTransform*>(label->transform())->SetOffsetMin({0.f, kTall * 0.15f});
    return label;
}

// The name label takes the actor's colour as it is at this call, so set the colour first. Its text
// starts empty, and at 400 units it is twice as wide as the bar.
game::HealthBarBehaviour* HealthBarPrefab::Fit(game::Actor& actor, bool named) {
    game::HealthBarBehaviour* bar = MakeBar("HealthBar", actor.transform(), HealthGradient());
    bar->transform()->SetLocalPosition({0.f, kHeight, 0.f});
    if (named) bar->NameText = TopLabel(*bar, "Name", "", 0.f, kBarWidth * 2.f, actor.color);
    actor.healthBarBehaviour = bar;
    return bar;
}

}  // namespace scenes
