#include "scenes/costume_looks.h"

#include <memory>
#include <string>

#include "arena/actors/actor.h"
#include "arena/actors/appearance.h"
#include "arena/actors/new_character.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/material.h"
#include "scenes/fighter_figure.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using P = PrimitiveType;

// The head top sits on the 2 m body; hats are built from there up.
const HatLook kHatLooks[CostumeLooks::kHats] = {
    // 0 cap: a red dome (one piece: it is the fighter's plain hat)
    {{P::Sphere, {0.62f, 0.3f, 0.62f}, {0, 0.02f, 0}, {0.9f, 0.4f, 0.4f}}, {}},
    // 1 crown: a gold band with a point
    {{P::Cylinder, {0.5f, 0.12f, 0.5f}, {0, 0.1f, 0}, {1.f, 0.8f, 0.1f}},
     {P::Pyramid, {0.32f, 0.25f, 0.32f}, {0, 0.3f, 0}, {1.f, 0.8f, 0.1f}}},
    // 2 top hat: tall black with a wide brim
    {{P::Cylinder, {0.42f, 0.28f, 0.42f}, {0, 0.3f, 0}, {0.08f, 0.08f, 0.1f}},
     {P::Cylinder, {0.72f, 0.02f, 0.72f}, {0, 0.03f, 0}, {0.08f, 0.08f, 0.1f}}},
    // 3 beanie: green dome with a white bobble
    {{P::Sphere, {0.6f, 0.42f, 0.6f}, {0, 0.06f, 0}, {0.3f, 0.7f, 0.3f}},
     {P::Sphere, {0.18f, 0.18f, 0.18f}, {0, 0.3f, 0}, Color::white}},
    // 4 cowboy: brown crown on a very wide brim
    {{P::Cylinder, {0.44f, 0.14f, 0.44f}, {0, 0.16f, 0}, {0.55f, 0.35f, 0.18f}},
     {P::Cylinder, {1.f, 0.02f, 1.f}, {0, 0.03f, 0}, {0.45f, 0.28f, 0.14f}}},
    // 5 helmet: steel-blue shell with a dark visor
    {{P::Sphere, {0.66f, 0.5f, 0.66f}, {0, 0.02f, 0}, {0.4f, 0.55f, 0.75f}},
     {P::Cube, {0.5f, 0.12f, 0.08f}, {0, -0.02f, 0.3f}, {0.1f, 0.1f, 0.15f}}},
    // 6 viking: grey dome with ivory horns
    {{P::Sphere, {0.6f, 0.4f, 0.6f}, {0, 0.04f, 0}, {0.6f, 0.6f, 0.62f}},
     {P::Wedge, {1.f, 0.3f, 0.14f}, {0, 0.18f, 0}, {0.95f, 0.92f, 0.8f}}},
    // 7 pirate: black tricorn with a white badge
    {{P::Wedge, {0.85f, 0.28f, 0.45f}, {0, 0.14f, 0}, {0.12f, 0.1f, 0.1f}},
     {P::Sphere, {0.14f, 0.14f, 0.06f}, {0, 0.16f, 0.22f}, Color::white}},
    // 8 chef: white tube with a puff
    {{P::Cylinder, {0.46f, 0.2f, 0.46f}, {0, 0.2f, 0}, {0.97f, 0.97f, 0.97f}},
     {P::Sphere, {0.62f, 0.34f, 0.62f}, {0, 0.48f, 0}, {0.97f, 0.97f, 0.97f}}},
    // 9 wizard: tall purple cone on a brim
    {{P::Cone, {0.55f, 0.9f, 0.55f}, {0, 0.45f, 0}, {0.45f, 0.2f, 0.75f}},
     {P::Cylinder, {0.85f, 0.02f, 0.85f}, {0, 0.03f, 0}, {0.35f, 0.15f, 0.6f}}},
    // 10 party: small pink cone with a yellow bobble
    {{P::Cone, {0.34f, 0.55f, 0.34f}, {0, 0.28f, 0}, {0.95f, 0.35f, 0.7f}},
     {P::Sphere, {0.14f, 0.14f, 0.14f}, {0, 0.58f, 0}, {1.f, 0.95f, 0.2f}}},
    // 11 halo: a floating gold ring
    {{P::Cylinder, {0.62f, 0.015f, 0.62f}, {0, 0.35f, 0}, {1.f, 0.9f, 0.45f}},
     {P::Cylinder, {0.5f, 0.02f, 0.5f}, {0, 0.35f, 0}, {1.f, 1.f, 0.85f}}},
    // 12 fez: short red tube with a black tassel
    {{P::Cylinder, {0.36f, 0.16f, 0.36f}, {0, 0.16f, 0}, {0.8f, 0.1f, 0.12f}},
     {P::Cube, {0.05f, 0.18f, 0.05f}, {0.15f, 0.2f, 0}, {0.05f, 0.05f, 0.05f}}},
    // 13 bucket: denim bucket with a soft brim
    {{P::Cylinder, {0.52f, 0.16f, 0.52f}, {0, 0.16f, 0}, {0.3f, 0.45f, 0.7f}},
     {P::Cylinder, {0.75f, 0.03f, 0.75f}, {0, 0.04f, 0}, {0.25f, 0.38f, 0.6f}}},
    // 14 robot: silver box with a red antenna
    {{P::RoundedCube, {0.5f, 0.3f, 0.5f}, {0, 0.15f, 0}, {0.78f, 0.8f, 0.85f}},
     {P::Cone, {0.08f, 0.35f, 0.08f}, {0, 0.45f, 0}, {0.9f, 0.1f, 0.1f}}},
    // 15 flower: a yellow heart on pink petals
    {{P::Cylinder, {0.5f, 0.03f, 0.5f}, {0, 0.05f, 0}, {1.f, 0.55f, 0.75f}},
     {P::Sphere, {0.24f, 0.2f, 0.24f}, {0, 0.12f, 0}, {1.f, 0.85f, 0.1f}}},
};

CostumeLook Skin(const Color& body) {
    return {body, P::Capsule, {}};
}

CostumeLook Character(const Color& body, P bodyShape, const LookPiece& addOn) {
    return {body, bodyShape, addOn};
}

const CostumeLook kCostumeLooks[CostumeLooks::kCostumes] = {
    {},                           // 0 classic: the fighter's own colour
    Skin({0.62f, 0.64f, 0.7f}),   // 1 knight
    Skin({0.1f, 0.1f, 0.12f}),    // 2 ninja
    Skin({1.f, 0.55f, 0.05f}),    // 3 builder
    Skin({0.35f, 0.5f, 0.78f}),   // 4 farmer
    Skin({0.12f, 0.18f, 0.45f}),  // 5 sailor
    Skin({0.96f, 0.97f, 1.f}),    // 6 doctor
    Skin({0.9f, 0.08f, 0.1f}),    // 7 racer
    Skin({0.45f, 0.3f, 0.18f}),   // 8 miner
    Skin({1.f, 0.88f, 0.15f}),    // 9 diver
    Skin({0.42f, 0.48f, 0.22f}),  // 10 pilot
    Skin({0.95f, 0.9f, 0.75f}),   // 11 chef
    Character({0.7f, 0.72f, 0.78f}, P::RoundedCube,
              {P::Cube, {0.7f, 0.5f, 0.3f}, {0, 1.2f, -0.45f}, {0.3f, 0.3f, 0.35f}}),  // robot
    Character({0.45f, 0.62f, 0.35f}, P::Capsule,
              {P::Cube, {1.2f, 0.18f, 0.18f}, {0, 1.4f, 0.35f}, {0.35f, 0.45f, 0.3f}}),  // zombie
    Character({0.9f, 0.86f, 0.72f}, P::Cylinder,
              {P::Cylinder, {1.05f, 0.12f, 1.05f}, {0, 0.9f, 0}, {0.75f, 0.7f, 0.58f}}),  // mummy
    Character({0.97f, 0.97f, 0.97f}, P::Capsule,
              {P::Sphere, {0.9f, 0.9f, 0.9f}, {0, 1.75f, 0}, {0.55f, 0.8f, 1.f}}),  // astronaut
    Character({0.85f, 0.15f, 0.1f}, P::Capsule,
              {P::Cylinder, {0.35f, 0.3f, 0.35f}, {0, 1.1f, -0.5f}, {0.95f, 0.85f, 0.2f}}),  // fire
    Character({0.1f, 0.15f, 0.4f}, P::Capsule,
              {P::Pyramid, {0.3f, 0.3f, 0.1f}, {0.2f, 1.4f, 0.48f}, {1.f, 0.85f, 0.2f}}),  // police
    Character({1.f, 0.5f, 0.8f}, P::Sphere,
              {P::Sphere, {0.3f, 0.3f, 0.3f}, {0, 1.55f, 0.5f}, {1.f, 0.1f, 0.1f}}),  // clown
    Character({0.95f, 0.78f, 0.2f}, P::Cylinder,
              {P::Pyramid, {1.1f, 0.6f, 0.5f}, {0, 1.75f, -0.2f}, {0.15f, 0.3f, 0.7f}}),  // pharaoh
    Character({0.55f, 0.1f, 0.12f}, P::Cube,
              {P::Wedge, {1.3f, 0.25f, 0.5f}, {0, 1.55f, 0}, {0.15f, 0.15f, 0.15f}}),  // samurai
    Character({0.65f, 0.42f, 0.25f}, P::Capsule,
              {P::Cylinder, {1.05f, 0.08f, 1.05f}, {0, 0.8f, 0}, {0.2f, 0.12f, 0.08f}}),  // cowboy
    Character({0.25f, 0.45f, 0.2f}, P::Capsule,
              {P::Wedge, {0.9f, 1.2f, 0.15f}, {0, 1.f, -0.5f}, {0.2f, 0.35f, 0.15f}}),  // ranger
    Character({0.95f, 0.55f, 0.1f}, P::Cylinder,
              {P::Cube, {1.1f, 0.12f, 0.6f}, {0, 1.5f, 0}, {0.8f, 0.35f, 0.05f}}),  // monk
    Character({0.6f, 0.2f, 0.7f}, P::Capsule,
              {P::Cone, {0.9f, 0.5f, 0.9f}, {0, 1.7f, 0}, {0.2f, 0.75f, 0.3f}}),  // jester
    Character({0.75f, 0.6f, 0.4f}, P::Cube,
              {P::Cube, {1.3f, 0.5f, 0.7f}, {0, 1.4f, 0}, {0.8f, 0.75f, 0.7f}}),  // gladiator
    Character(
        {0.97f, 0.95f, 0.9f}, P::Capsule,
        {P::Sphere, {0.5f, 0.12f, 0.5f}, {0.45f, 1.2f, 0.3f}, {0.2f, 0.5f, 0.95f}}),  // painter
    Character(
        {0.3f, 0.55f, 0.45f}, P::Capsule,
        {P::RoundedCube, {0.6f, 0.8f, 0.4f}, {0, 1.2f, -0.5f}, {0.75f, 0.35f, 0.15f}}),  // hiker
    Character({0.2f, 0.2f, 0.25f}, P::Capsule,
              {P::RoundedCube, {1.f, 0.08f, 0.3f}, {0, 0.05f, 0}, {0.95f, 0.3f, 0.1f}}),  // skater
    Character(
        {0.9f, 0.2f, 0.25f}, P::Cube,
        {P::Sphere, {0.45f, 0.45f, 0.45f}, {0.6f, 1.1f, 0.2f}, {0.95f, 0.1f, 0.1f}}),  // boxer
    Character(
        {0.2f, 0.75f, 0.85f}, P::Capsule,
        {P::RoundedCube, {0.3f, 1.6f, 0.08f}, {0, 1.1f, -0.5f}, {1.f, 0.9f, 0.3f}}),  // surfer
    Character({0.3f, 0.35f, 0.5f}, P::Cylinder,
              {P::Cube, {0.15f, 0.6f, 0.15f}, {0.55f, 1.f, 0}, {0.85f, 0.4f, 0.1f}}),  // mechanic
    Character({0.98f, 0.9f, 0.8f}, P::Sphere,
              {P::Cylinder, {0.7f, 0.3f, 0.7f}, {0, 1.2f, 0.2f}, {0.6f, 0.35f, 0.2f}}),  // baker
    Character({0.45f, 0.05f, 0.35f}, P::Capsule,
              {P::Wedge, {1.2f, 1.4f, 0.2f}, {0, 0.9f, -0.5f}, {0.85f, 0.1f, 0.15f}}),  // royal
};

std::shared_ptr<engine::Material> Colored(const std::string& name, const Color& color) {
    auto material = std::make_shared<engine::Material>("Standard", name);
    material->SetColor(color);
    return material;
}

GameObject* Piece(const std::string& name, Transform* parent, const LookPiece& piece) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(piece.offset);
    object->transform()->SetLocalScale(piece.scale);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->primitive = piece.shape;
    renderer->SetSharedMaterial(Colored(name, piece.color));
    return object;
}

bool Shows(const LookPiece& piece) {
    return piece.scale.x > 0.f;
}

}  // namespace

const HatLook& CostumeLooks::Hat(int id) {
    return kHatLooks[id >= 0 && id < kHats ? id : 0];
}

const CostumeLook& CostumeLooks::Costume(int id) {
    return kCostumeLooks[id >= 0 && id < kCostumes ? id : 0];
}

GameObject* CostumeLooks::BuildHat(int id, Transform* parent) {
    GameObject* root = GameObject::Create(game::Appearance::HatKey(id), parent);
    const HatLook& look = Hat(id);
    Piece("Crown", root->transform(), look.crown);
    if (Shows(look.trim)) Piece("Trim", root->transform(), look.trim);
    return root;
}

GameObject* CostumeLooks::BuildCharacter(int id, Transform* parent) {
    GameObject* root = GameObject::Create(game::Appearance::CharacterKey(id), parent);
    const CostumeLook& look = Costume(id);
    // The fighter's figure in the character's shape and colour: its bones follow the fighter's.
    const FigureBones bones =
        FighterFigure::BuildBones(root->transform(), Colored("Torso", look.body), look.bodyShape);
    // Add-ons are placed from the feet; they hang on the upper body to lean with it.
    if (Shows(look.addOn)) {
        LookPiece addOn = look.addOn;
        addOn.offset.y -= FighterFigure::kHipHeight;
        Piece("AddOn", bones.spine, addOn);
    }
    auto* character = root->AddComponent<game::NewCharacter>();
    character->hipTransform = bones.hips;
    character->headTopTransform = bones.headTop;
    return root;
}

void CostumeLooks::Register() {
    using game::Appearance;
    // Archers of a rival in a character costume wear its colour as a skin: every costume has one.
    for (int n = 1; n <= Appearance::kLastCostume; ++n)
        engine::Resources::Register<engine::Material>(
            Appearance::SkinPath(n), Colored("skin_" + std::to_string(n), Costume(n).body));
    for (int n = Appearance::kFirstCharacter; n <= Appearance::kLastCostume; ++n)
        engine::Catalogue::RegisterPrefab(Appearance::CharacterKey(n),
                                          {Appearance::CharacterKey(n), [n](Transform* parent) {
                                               return BuildCharacter(n, parent);
                                           }});
    // Fighters and archers wear the same hats; the archer's holder scales them down.
    for (int h = 1; h < kHats; ++h)
        for (const std::string& key : {Appearance::HatKey(h), Appearance::ArcherHatKey(h)})
            engine::Catalogue::RegisterPrefab(key, {key, [h, key](Transform* parent) {
                                                        GameObject* hat = BuildHat(h, parent);
                                                        hat->name = key;
                                                        // Shown once the load hands it over.
                                                        hat->SetActive(false);
                                                        return hat;
                                                    }});
}

void CostumeLooks::FitHead(game::Actor& actor) {
    auto* figure = actor.GetComponentInChildren<FighterFigure>(true);
    if (figure == nullptr) return;
    Transform* top = figure->headTop();
    GameObject* plain = BuildHat(0, top);
    plain->name = "DefaultHat";
    actor.DefaultHat =
        plain->transform()->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>();
    actor.Hatrig = GameObject::Create("HatRig", top)->transform();
}

}  // namespace scenes
