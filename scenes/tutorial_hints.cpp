/*
 * Builds the tutorial's objects: a controller under the given root, with arrows over the brick
 * pile and the player's castle, and cameras framing that castle and the enemy. Targets are read
 * once, so the level, castles and enemy must already stand in place when BuildTutorial runs. The
 * HUD must exist too if the text fields are to be linked.
 */
#include "scenes/tutorial_hints.h"

#include <memory>
#include <string>

#include "arena/actors/enemy.h"
#include "arena/castles/castle.h"
#include "arena/decor/euler_spin.h"
#include "arena/match/level.h"
#include "arena/tutorial/tutorial_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/hud/ui_manager.h"
#include "scenes/ui_kit.h"
#include "tournament/fake_names.h"

namespace scenes {
namespace {

using namespace engine;

constexpr float kArrowHeight = 5.f;
const Color kArrow{1.f, 0.85f, 0.1f, 1.f};
// Equal height and setback put the camera 45 degrees above its target.
const Vector3 kCutAwayOffset{0.f, 14.f, -14.f};

/// A spinning arrow pointing down at `target`, hidden until its step.
GameObject* Guide(const std::string& name, Transform* parent, const Vector3& target) {
    GameObject* guide = GameObject::Create(name, parent);
    guide->transform()->SetPosition(target + Vector3::up * kArrowHeight);
    guide->AddComponent<game::RotateY>();
    // Both pieces of the arrow share this one material.
    auto material = std::make_shared<Material>("Standard", name);
    material->SetColor(kArrow);
    const struct {
        PrimitiveType shape;
        Vector3 position;
        Vector3 scale;
        Vector3 euler;
    } parts[] = {{PrimitiveType::Cone, {0.f, 0.f, 0.f}, {1.4f, 1.4f, 1.4f}, {180.f, 0.f, 0.f}},
                 {PrimitiveType::Cylinder, {0.f, 1.3f, 0.f}, {0.5f, 0.8f, 0.5f}, {0.f, 0.f, 0.f}}};
    // Positions are local to the guide, so both pieces turn with it. The cone is flipped 180
    // degrees to point down, and the cylinder sits 1.3 above it as the shaft.
    for (const auto& part : parts) {
        GameObject* piece = GameObject::Create("Arrow", guide->transform());
        piece->transform()->SetLocalPosition(part.position);
        piece->transform()->SetLocalScale(part.scale);
        piece->transform()->SetLocalEulerAngles(part.euler);
        auto* renderer = piece->AddComponent<MeshRenderer>();
        renderer->primitive = part.shape;
        renderer->SetSharedMaterial(material);
    }
    guide->SetActive(false);
    return guide;
}

/// A camera drawn over the main one, framing `target`; inactive until its cut-away.
GameObject* CutAway(const std::string& name, Transform* parent, const Vector3& target) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(target + kCutAwayOffset);
    // LookAt aims from the current position, so the camera has to be moved before it.
    object->transform()->LookAt(target);
    object->AddComponent<Camera>()->depth = 1.f;
    object->SetActive(false);
    return object;
}

/// The instruction line on the HUD canvas, outside the in-match HUD the tutorial keeps hidden.
Text* Instruction(Transform* hud) {
    return Label(
        Rect("TutorialInstruction", hud, {{0.5f, 0.8f}, {0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 160.f}}),
        "Collect Bricks!", 80.f);
}

}  // namespace

game::TutorialController* BuildTutorial(game::Level& level, game::Enemy& enemy, Transform* root) {
    GameObject* object = GameObject::Create("TutorialController", root);
    auto* tutorial = object->AddComponent<game::TutorialController>();
    tutorial->Enemy = &enemy;
    if (!enemy.Castles.empty()) tutorial->EnemyCastle = enemy.Castles[0];
    // The first child of PileRig marks the pile; without a rig or children the arrow goes to the
    // world origin, and the castle below falls back the same way.
    const Vector3 pile = level.PileRig && level.PileRig->childCount() > 0
                             ? level.PileRig->GetChild(0)->position()
                             : Vector3::zero;
    const Vector3 home =
        level.PlayerCastle ? level.PlayerCastle->transform()->position() : Vector3::zero;
    GameObject* collect = Guide("CollectGuide", object->transform(), pile);
    // Guide returns its arrow hidden, and collecting is the first step, so this one is switched on
    // at once.
    collect->SetActive(true);
    tutorial->TutSequences = {collect, Guide("PourGuide", object->transform(), home)};
    tutorial->CastleCamera = CutAway("CastleCamera", object->transform(), home);
    tutorial->EnemyCamera =
        CutAway("EnemyCamera", object->transform(), enemy.transform()->position());
    tutorial->EnemyName = game::FakeNames::GetRandomName();
    // The level is made after the HUD, so its canvas and first standings row are there to take.
    if (const game::UIManager* ui = game::UIManager::singleton.Get()) {
        // These four links are set only when a UIManager is present; otherwise the fields keep the
        // defaults the controller gave them.
        tutorial->tmp = Instruction(ui->transform());
        tutorial->InGameUI = ui->InGameUI;
        tutorial->EnemyRowName = ui->PlayerTmps[0];
        tutorial->EnemyRowLevel = ui->PlayerLvls[0];
    }
    return tutorial;
}

}  // namespace scenes
