/*
 * Builds a coin fountain far from the scene, films it with its own camera into a texture and shows
 * that texture on a canvas above the menu. The root object stays inactive until its last field is
 * set, then is switched on. The burst component owns the texture, while the camera and the picture
 * only point at it.
 */
#include "scenes/menu_coin_burst.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "meta/rewards/confetti_and_money_canvas.h"
#include "meta/rewards/m_particle_coin.h"
#include "scenes/shop_view.h"

namespace scenes {
namespace {

using namespace engine;

// The fountain and the camera's culling mask must agree on this layer, or the picture stays empty.
constexpr int kCoinLayer = 21;
constexpr Vector3 kStage{0.f, -900.f, 0.f};
// Over the shop and the menu's tab bar.
constexpr int kSortingOrder = ShopView::kSortingOrder + 200;
// The fountain's reach: the camera frames these two corners.
constexpr Vector3 kFrame[] = {{-5.f, -5.f, 0.f}, {5.f, 6.f, 0.f}};

// Sets the layer on each object by hand; the root, container and canvas are made without it and
// stay off the coin layer.
GameObject* At(const char* name, Transform* parent, const Vector3& local) {
    GameObject* object = GameObject::Create(name, parent);
    object->layer = kCoinLayer;
    object->transform()->SetLocalPosition(local);
    return object;
}

}  // namespace

void BuildCoinBurst() {
    LayerMask::SetLayerName(kCoinLayer, "Coins");
    GameObject* root = GameObject::Create("M_ParticleCoin");
    // Inactive while it is put together, so nothing on it starts running with half its fields
    // unset.
    root->SetActive(false);
    root->transform()->SetPosition(kStage);
    auto* burst = root->AddComponent<game::M_ParticleCoin>();
    for (const Vector3& corner : kFrame)
        burst->_targets.emplace_back(At("Target", root->transform(), corner));
    burst->PaddingLeft = burst->PaddingRight = burst->PaddingUp = burst->PaddingDown = 1.f;

    GameObject* container = GameObject::Create("Container", root->transform());
    burst->Container = container;
    auto* camera =
        At("ParticleCamera", container->transform(), {0.f, 0.f, -20.f})->AddComponent<Camera>();
    camera->fieldOfView = 50.f;
    camera->cullingMask = 1u << kCoinLayer;
    camera->clearFlags = CameraClearFlags::SolidColor;
    // Zero alpha: where no coin is drawn, the menu shows through the picture.
    camera->backgroundColor = Color{0.f, 0.f, 0.f, 0.f};
    burst->ParticleCamera = camera;
    // One pixel is only a starting size. The unique pointer must outlive the camera's and the
    // picture's use of the texture.
    burst->RendertextureOwner = std::make_unique<RenderTexture>(1, 1);
    burst->Rendertexture = burst->RendertextureOwner.get();
    camera->targetTexture = burst->Rendertexture;

    GameObject* fountain = At("Coins", container->transform(), {0.f, -4.f, 0.f});
    fountain->transform()->SetLocalEulerAngles({-90.f, 0.f, 0.f});  // +Z up
    auto* coins = fountain->AddComponent<ParticleSystem>();
    coins->loop = false;
    coins->startColor = Color{1.f, 0.8f, 0.2f, 1.f};
    coins->startSize = 0.45f;
    // Under a gravity of 9.81, a coin shot straight up climbs about 6.2 units, from -4 to roughly
    // 2.2, below the frame's top at 6. After 2.5 seconds it is near -7.2, so it leaves the frame
    // before it disappears.
    coins->startSpeed = 11.f;
    coins->startLifetime = 2.5f;
    coins->gravityModifier = 1.f;
    coins->shapeAngle = 35.f;
    coins->shapeRadius = 0.5f;
    burst->ParticleSystem = coins;

    GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas", container->transform());
    canvasObject->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    canvasObject->AddComponent<game::ConfettiAndMoneyCanvas>();
    GameObject* picture =
        GameObject::Create<RectTransform>("CanvasRawImage", canvasObject->transform());
    auto* rect = static_cast<RectTransform*>(picture->transform());
    // The reference screen's size, so the texture gets it before the canvas is first laid out.
    rect->SetSizeDelta({1080.f, 1920.f});
    auto* image = picture->AddComponent<RawImage>();
    image->texture = burst->RendertextureOwner.get();
    // The picture covers the whole screen, so it must let presses through to the menu below.
    image->raycastTarget = false;
    burst->Canvas = canvasObject;
    burst->CanvasRawImage = rect;
    root->SetActive(true);
}

}  // namespace scenes
