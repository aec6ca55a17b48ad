/*
 * Turns a shop item's data into a prefab whose builder makes the 3D model when it is run. The
 * category key picks one of three builders: bricks and heads come from small part tables, while
 * hats, skins and characters are delegated to the costume code under a scaled holder. Whatever was
 * built is then moved as a whole to the shop layer and given its spin, so the builders themselves
 * need not care about layers.
 */
#include "scenes/shop_preview.h"

#include <memory>

#include "arena/actors/appearance.h"
#include "arena/decor/euler_spin.h"
#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "meta/shop/sc_page.h"
#include "meta/shop/shop_category_data.h"
#include "scenes/costume_looks.h"
#include "scenes/fighter_figure.h"

namespace scenes {
namespace {

using namespace engine;

struct Part {
    const char* name;
    PrimitiveType shape;
    Vector3 position;
    Vector3 scale;
    bool tinted;  // in the item's colour, else skin
};

// Hat: a head, the item's hat on top. Costume: the fighter's figure. Brick: one brick.
constexpr Part kHead[] = {
    {"Head", PrimitiveType::Sphere, {0.f, -0.45f, 0.f}, {1.1f, 1.1f, 1.1f}, false},
};
constexpr Part kBrick[] = {
    {"Brick", PrimitiveType::ChamferedCube, {0.f, 0.f, 0.f}, {1.1f, 0.55f, 0.55f}, true},
};

// The array's length is deduced, so a part table can grow without a count to keep in step. Each
// call makes its own two materials, and parts with the same `tinted` flag share one.
template <std::size_t N>
GameObject* Build(const std::string& name, Transform* parent, const Part (&parts)[N],
                  const Color& color) {
    GameObject* root = GameObject::Create(name, parent);
    auto tint = std::make_shared<Material>("Standard", name);
    tint->SetColor(color);
    auto skin = std::make_shared<Material>("Standard", "Skin");
    skin->SetColor(FighterFigure::kSkin);
    for (const Part& part : parts) {
        GameObject* piece = GameObject::Create(part.name, root->transform());
        piece->transform()->SetLocalPosition(part.position);
        piece->transform()->SetLocalScale(part.scale);
        auto* renderer = piece->AddComponent<MeshRenderer>();
        renderer->primitive = part.shape;
        renderer->SetSharedMaterial(part.tinted ? tint : skin);
    }
    return root;
}

/// Hats and characters are made for a fighter; these fit them to the preview's head and body.
constexpr float kHatScale = 1.3f;
// The head is centred at -0.45 and scaled to 1.1, so a sphere of unit diameter has its top at
// -0.45 + 0.55 = 0.1, where the hat sits.
const Vector3 kHeadTop{0.f, 0.1f, 0.f};
constexpr float kCharacterScale = 0.7f;
const Vector3 kCharacterFeet{0.f, -1.05f, 0.f};

// A layer belongs to one object and is not inherited, hence the walk through the children. Objects
// attached after this call keep their own layer.
void OnShopLayer(GameObject& object) {
    object.layer = ShopPreview::kShopLayer;
    for (Transform* child : object.transform()->children()) OnShopLayer(*child->gameObject());
}

// The scale sits on a separate parent, so the costume code can build in the fighter's own units.
Transform* Holder(const char* name, Transform* parent, const Vector3& at, float scale) {
    Transform* holder = GameObject::Create(name, parent)->transform();
    holder->SetLocalPosition(at);
    holder->SetLocalScale({scale, scale, scale});
    return holder;
}

GameObject* Hat(const std::string& name, Transform* parent, int id) {
    // The white goes unused: the only part in `kHead` is skin.
    GameObject* root = Build(name, parent, kHead, Color::white);
    CostumeLooks::BuildHat(id, Holder("HatRig", root->transform(), kHeadTop, kHatScale));
    return root;
}

/// The classic costume (and an unknown one) shows in the item's colour; skins and characters as
/// the match shows them.
GameObject* Costume(const std::string& name, Transform* parent, int id, const Color& color) {
    GameObject* root = GameObject::Create(name, parent);
    Transform* figure = Holder("Figure", root->transform(), kCharacterFeet, kCharacterScale);
    // Characters are tested first and return early, since they bring a whole model rather than
    // coloured clothes on the common figure.
    if (id >= game::Appearance::kFirstCharacter && id <= game::Appearance::kLastCostume) {
        CostumeLooks::BuildCharacter(id, figure);
        return root;
    }
    const bool skin = id >= 1 && id <= game::Appearance::kSkinCount;
    auto clothes = std::make_shared<Material>("Standard", name);
    // The costume table is consulted only for ids from 1 to kSkinCount; id 0, for one, takes the
    // item's colour.
    clothes->SetColor(skin ? CostumeLooks::Costume(id).body : color);
    FighterFigure::BuildBones(figure, clothes);
    return root;
}

}  // namespace

void ShopPreview::NameLayer() {
    LayerMask::SetLayerName(kShopLayer, kShopLayerName);
}

Prefab ShopPreview::Look(const std::string& categoryKey, const game::ShopItemData& item) {
    // The icon's own alpha is dropped, so the model's colour is opaque.
    const Color color{item.IconColor.r, item.IconColor.g, item.IconColor.b, 1.f};
    const std::string name = "Preview" + item.Name;
    // The lambda holds copies and no reference to `item`, so the prefab stays usable after the
    // item data has moved or gone.
    return {name, [categoryKey, color, name, id = item.Id](Transform* parent) {
                GameObject* root = nullptr;
                if (categoryKey == game::SCPage::kBrickKey)
                    root = Build(name, parent, kBrick, color);
                else if (categoryKey == game::SCPage::kCostumeKey)
                    root = Costume(name, parent, id, color);
                else
                    root = Hat(name, parent, id);
                // This comes after the builders because it reaches only children that already
                // exist.
                OnShopLayer(*root);
                root->AddComponent<game::RotateY>();  // a still camera's holders spin instead
                return root;
            }};
}

}  // namespace scenes
