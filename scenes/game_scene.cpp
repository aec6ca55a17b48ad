#include "scenes/game_scene.h"

#include "arena/actors/hero.h"
#include "arena/match/game_manager.h"
#include "arena/match/handle_level_asset_reference.h"
#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/game_hud.h"
#include "scenes/level_builder.h"
#include "scenes/scene_camera.h"
#include "shell/game_data_manager.h"
#include "shell/game_installer.h"
#include "shell/m_ab.h"
#include "shell/m_events.h"
#include "shell/simple_block_pool.h"
#include "shell/user_data_manager.h"

namespace scenes {
namespace {

using engine::GameObject;

void NameLayers() {
    int slot = 8;
    for (const char* name : {"Stones", "UnCollectable", "Thrown", "Castle", "DeadAI"})
        engine::LayerMask::SetLayerName(slot++, name);
}

/// The shared services come from the opening scene; a `Game` scene opened directly makes its own.
void EnsureSharedServices() {
    if (game::UserDataManager::Singleton() == nullptr)
        GameObject::Create("UserDataManager")->AddComponent<game::UserDataManager>();
    if (game::M_Events::I() == nullptr)
        GameObject::Create("M_Events")->AddComponent<game::M_Events>();
    if (game::M_AB::Singleton() == nullptr) GameObject::Create("M_AB")->AddComponent<game::M_AB>();
}

void MakeHero(engine::Transform* parent) {
    GameObject* body = GameObject::Create("Hero", parent);
    body->tag = "Player";
    body->AddComponent<engine::MeshRenderer>()->primitive = engine::PrimitiveType::Capsule;
    body->AddComponent<game::Hero>();
    body->SetActive(false);
}

}  // namespace

void BuildGameScene() {
    NameLayers();
    // High enough to frame the whole arena in portrait.
    MakeMainCamera({0.f, 55.f, 45.f}, {0.f, 0.f, 0.f}, engine::Color{0.55f, 0.75f, 0.95f, 1.f});
    MakeSun();
    EnsureSharedServices();
    GameObject::Create("SimpleBlockPool")->AddComponent<game::SimpleBlockPool>()->ObjectPooled =
        &LevelBuilder::BrickPrefab();
    BuildGameHud();
    GameObject* match = GameObject::Create("GameManager");
    auto* gameManager = match->AddComponent<game::GameManager>();
    match->AddComponent<game::GameDataManager>();

    GameObject* installer = GameObject::Create("GameInstaller");
    installer->AddComponent<game::HandleLevelAssetReference>();
    installer->AddComponent<game::GameInstaller>()->GameManager = gameManager;
    MakeHero(installer->transform());
}

}  // namespace scenes
