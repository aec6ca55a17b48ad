#include "scenes/game_scene.h"
#include "scenes/costume_looks.h"

#include <iterator>
#include <memory>
#include "arena/actors/hero.h"
#include "arena/actors/near_miss_dedector.h"
#include "arena/actors/obstacle_collision_dedection.h"
#include "arena/camera_input/joystick_controller.h"
#include "arena/match/game_installer.h"
#include "arena/match/game_manager.h"
#include "arena/match/handle_level_asset_reference.h"

#include "arena/actors/appearance.h"
#include "arena/match/layer_table.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/hud/shorcut_manager.h"
#include "meta/hud/ui_manager.h"
#include "meta/rewards/m_references.h"
#include "scenes/actor_rig.h"
#include "scenes/buff_prefabs.h"
#include "scenes/camera_rig.h"
#include "scenes/effect_prefabs.h"
#include "scenes/game_hud.h"
#include "scenes/level_builder.h"
#include "scenes/power_up_fx.h"
#include "scenes/power_up_prefabs.h"
#include "scenes/question_cards_view.h"
#include "scenes/revive_screen.h"
#include "scenes/scene_camera.h"
#include "scenes/scene_ui.h"
#include "scenes/sound_library.h"
#include "shell/game_data_manager.h"
#include "shell/loading_scene_localizer.h"
#include "shell/m_ab.h"
#include "shell/m_events.h"
#include "shell/opening_scene_localizer.h"
#include "shell/simple_block_pool.h"
#include "shell/user_data_manager.h"

namespace scenes {
namespace {

using engine::GameObject;

// Above the transition covers.
constexpr int kLoadingSortingOrder = 1001;
/// Arrows passing this close to the hero's middle count as near misses.
constexpr float kNearMissRadius = 2.5f;
// The playing order of the `Tutorial` and `Update` cohorts (entry 0 is never read): the first
// three levels once, then 4 to 6 over and over, as in the plain numbering.
constexpr int kLevelOrder[] = {0, 1, 2, 3, 4, 5, 6};

/// The shared services come from the opening scene; a `Game` scene opened directly makes its own.
void EnsureSharedServices() {
    // Each service is tested on its own, so those already present are kept and no duplicates are
    // made.
    if (game::UserDataManager::Singleton() == nullptr)
        GameObject::Create("UserDataManager")->AddComponent<game::UserDataManager>();
    if (game::M_Events::I() == nullptr)
        GameObject::Create("M_Events")->AddComponent<game::M_Events>();
    if (game::M_AB::Singleton() == nullptr) GameObject::Create("M_AB")->AddComponent<game::M_AB>();
}

/// A ring around the hero that arrows passing close by leave.
void MakeNearMissRing(GameObject& hero) {
    GameObject* ring = GameObject::Create("NearMiss", hero.transform());
    // The name must be in the layer table, which BuildGameScene applies first.
    ring->layer = engine::LayerMask::NameToLayer("NearMiss");
    ring->transform()->SetLocalPosition(engine::Vector3::up * LevelBuilder::kActorBodyHalfHeight);
    auto* trigger = ring->AddComponent<engine::SphereCollider>();
    // A trigger notices arrows without deflecting them.
    trigger->SetIsTrigger(true);
    trigger->SetRadius(kNearMissRadius);
    ring->AddComponent<game::NearMissDedector>();
}

void MakeHero(engine::Transform* parent) {
    GameObject* object = GameObject::Create("Hero", parent);
    object->tag = "Player";
    GameObject* body = LevelBuilder::MakeActorBody(object->transform(), LevelBuilder::kHeroColor);
    // The one-shot sounds without a source of their own play here.
    SoundLibrary::AddSource(*object);
    auto* hero = object->AddComponent<game::Hero>();
    hero->color = LevelBuilder::kHeroColor;
    hero->renderer = body->GetComponent<engine::MeshRenderer>();
    ActorRig::Fit(*hero);
    object->layer = engine::LayerMask::NameToLayer("Fighter");
    auto* controller = object->AddComponent<engine::CharacterController>();
    controller->SetCenter(engine::Vector3::up * LevelBuilder::kActorBodyHalfHeight);
    controller->SetRadius(0.5f);
    controller->SetHeight(2.f * LevelBuilder::kActorBodyHalfHeight);
    object->AddComponent<game::ObstacleCollisionDedectiıon>();
    MakeNearMissRing(*object);
    auto* joystick = object->AddComponent<game::JoystickController>();
    joystick->CharacterController = controller;
    joystick->animator = hero->animator;
    joystick->GroundCheckTrans =
        GameObject::Create("GroundCheck", object->transform())->transform();
    joystick->GroundMask = engine::LayerMask::GetMask({"Default"});
    object->SetActive(false);
}

/// The sea around the arena, shown while no zone scenery is loaded (the tutorial).
GameObject* MakeWater() {
    GameObject* water = GameObject::Create("WaterObj");
    // Slightly below zero, so the sea lies under ground placed at height 0.
    water->transform()->SetPosition({0.f, -0.4f, 0.f});
    water->transform()->SetLocalScale({20.f, 1.f, 20.f});
    auto* renderer = water->AddComponent<engine::MeshRenderer>();
    renderer->primitive = engine::PrimitiveType::Plane;
    auto material = std::make_shared<engine::Material>("Standard", "Water");
    material->SetColor({0.2f, 0.45f, 0.75f});
    renderer->SetSharedMaterial(std::move(material));
    return water;
}

/// The plain brick surface a brick is reset to before it takes a fighter's colour.
std::shared_ptr<engine::Material> MakeBlockMaterialClear() {
    auto clear = std::make_shared<engine::Material>("Standard", "BlockMaterialClear");
    clear->SetColor(engine::Color::white);
    return clear;
}

// anchorY is a fraction of the parent's height, 0 at the bottom. With both anchors in one point,
// the size delta is the label's full size.
engine::Text* LoadingLabel(const char* name, engine::Transform* parent, float anchorY) {
    GameObject* object = GameObject::Create<engine::RectTransform>(name, parent);
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    rect->SetAnchors({0.5f, anchorY}, {0.5f, anchorY});
    rect->SetSizeDelta({800, 120});
    auto* label = object->AddComponent<engine::Text>();
    label->fontSize = 64.f;
    return label;
}

/// The "Loading..." labels over the closed cover; they go once the level is in place.
void MakeLoadingLabels(game::GameInstaller& installer) {
    GameObject* canvas = GameObject::Create<engine::RectTransform>("LoadingCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kLoadingSortingOrder;
    auto* opening = canvas->AddComponent<game::OpeningSceneLocalizer>();
    opening->LoadingText = LoadingLabel("LoadingText", canvas->transform(), 0.5f);
    opening->LoadingText2 = LoadingLabel("LoadingText2", canvas->transform(), 0.42f);
    canvas->AddComponent<game::LoadingSceneLocalizer>()->LoadingText =
        LoadingLabel("LoadingSceneText", canvas->transform(), 0.34f);
    // The callback may outlive the canvas, so it holds a Ref and tests it instead of using a raw
    // pointer. The labels are hidden, not destroyed.
    installer.OnLoadcompleted.Add([labels = engine::Ref<GameObject>(canvas)] {
        if (labels) labels->SetActive(false);
    });
}

}  // namespace

void BuildGameScene(const GameSceneOptions& options) {
    game::LayerTable::Apply();
    // High enough to frame the whole arena in portrait.
    engine::Camera* camera = MakeMainCamera({0.f, 55.f, -45.f}, {0.f, 0.f, 0.f},
                                            engine::Color{0.55f, 0.75f, 0.95f, 1.f});
    CameraRig::Build(*camera);
    // No sun shadows in the match: under software GL they halve its frame rate.
    MakeSun(*camera, false);
    EnsureSharedServices();
    SoundLibrary::MakeSceneAudio();
    GameObject::Create("SimpleBlockPool")->AddComponent<game::SimpleBlockPool>()->ObjectPooled =
        &LevelBuilder::BrickPrefab();
    auto* screens = BuildGameHud();
    PowerUpPrefabs::BuildCatalogue();
    BuildReviveScreen(screens->transform());
    // Started before the match singleton, which takes back its effects when it starts.
    MakePoolSystem(nullptr);
    BuffPrefabs::MakeMeteorController(nullptr);
    MakeEffects();
    PowerUpFx::Make();
    GameObject::Create("M_References")->AddComponent<game::M_References>()->newCharacterPrefab = {
        "NewCharacter", [](engine::Transform* parent) {
            return CostumeLooks::BuildCharacter(game::Appearance::kFirstCharacter, parent);
        }};
    GameObject* match = GameObject::Create("GameManager");
    auto* gameManager = match->AddComponent<game::GameManager>();
    gameManager->UIManager = screens;
    gameManager->levelEndConfetties = MakeLevelEndConfetti(camera->transform());
    gameManager->BlockMaterialClear = MakeBlockMaterialClear();
    match->AddComponent<game::GameDataManager>();
    if (options.devTools) match->AddComponent<game::ShorcutManager>();

    GameObject* installer = GameObject::Create("GameInstaller");
    auto* loader = installer->AddComponent<game::HandleLevelAssetReference>();
    loader->WaterObj = MakeWater();
    loader->LevelOrder.assign(std::begin(kLevelOrder), std::end(kLevelOrder));
    auto* bootstrap = installer->AddComponent<game::GameInstaller>();
    bootstrap->GameManager = gameManager;
    MakeHero(installer->transform());
    MakeLoadingLabels(*bootstrap);
    QuestionCardsView::Build(screens->transform());
    PlaceSceneLocalizer();
}

}  // namespace scenes
