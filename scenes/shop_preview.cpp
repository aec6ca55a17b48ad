#include "scenes/shop_preview.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "meta/shop/sc_page.h"
#include "meta/shop/shop_category_data.h"

namespace scenes {
namespace {

using namespace engine;

const Color kSkin{0.96f, 0.78f, 0.62f, 1.f};

struct Part {
    const char* name;
    PrimitiveType shape;
    Vector3 position;
    Vector3 scale;
    bool tinted;  // in the item's colour, else skin
};

// Hat: a head wearing a brimmed cone. Costume: a body with a bare head. Brick: one brick.
constexpr Part kHat[] = {
    {"Head", PrimitiveType::Sphere, {0.f, -0.45f, 0.f}, {1.1f, 1.1f, 1.1f}, false},
    {"Brim", PrimitiveType::Cylinder, {0.f, 0.05f, 0.f}, {1.35f, 0.04f, 1.35f}, true},
    {"Crown", PrimitiveType::Cone, {0.f, 0.45f, 0.f}, {0.9f, 0.8f, 0.9f}, true},
};
constexpr Part kCostume[] = {
    {"Body", PrimitiveType::Capsule, {0.f, -0.35f, 0.f}, {0.85f, 0.7f, 0.85f}, true},
    {"Head", PrimitiveType::Sphere, {0.f, 0.75f, 0.f}, {0.65f, 0.65f, 0.65f}, false},
};
constexpr Part kBrick[] = {
    {"Brick", PrimitiveType::RoundedCube, {0.f, 0.f, 0.f}, {1.1f, 0.55f, 0.55f}, true},
};

template <std::size_t N>
GameObject* Build(const std::string& name, Transform* parent, const Part (&parts)[N],
                  const Color& color) {
    GameObject* root = GameObject::Create(name, parent);
    root->layer = ShopPreview::kShopLayer;
    auto tint = std::make_shared<Material>("Standard", name);
    tint->SetColor(color);
    auto skin = std::make_shared<Material>("Standard", "Skin");
    skin->SetColor(kSkin);
    for (const Part& part : parts) {
        GameObject* piece = GameObject::Create(part.name, root->transform());
        piece->layer = ShopPreview::kShopLayer;
        piece->transform()->SetLocalPosition(part.position);
        piece->transform()->SetLocalScale(part.scale);
        auto* renderer = piece->AddComponent<MeshRenderer>();
        renderer->primitive = part.shape;
        renderer->SetSharedMaterial(part.tinted ? tint : skin);
    }
    return root;
}

}  // namespace

void ShopPreview::NameLayer() {
    LayerMask::SetLayerName(kShopLayer, kShopLayerName);
}

Prefab ShopPreview::Look(const std::string& categoryKey, const game::ShopItemData& item) {
    const Color color{item.IconColor.r, item.IconColor.g, item.IconColor.b, 1.f};
    const std::string name = "Preview" + item.Name;
    return {name, [categoryKey, color, name](Transform* parent) {
                if (categoryKey == game::SCPage::kBrickKey)
                    return Build(name, parent, kBrick, color);
                if (categoryKey == game::SCPage::kCostumeKey)
                    return Build(name, parent, kCostume, color);
                return Build(name, parent, kHat, color);
            }};
}

}  // namespace scenes
