#include "scenes/actor_rig.h"

#include "arena/actors/collector.h"
#include "arena/actors/hero.h"
#include "arena/actors/hit_box.h"
#include "arena/actors/rig_builder.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "scenes/blob_shadow.h"
#include "scenes/buff_prefabs.h"
#include "scenes/costume_looks.h"
#include "scenes/fighter_animation.h"
#include "scenes/fighter_figure.h"
#include "scenes/health_bar_prefab.h"
#include "scenes/level_builder.h"

namespace scenes {

void ActorRig::Fit(game::Actor& actor) {
    using engine::GameObject;
    using engine::Vector3;
    engine::Transform* body = actor.transform();
    GameObject* carrier = GameObject::Create("StackRig", body);
    // The fighter stands at its feet; behind the shoulders, the first slot at the small of the
    // back.
    constexpr float centre = LevelBuilder::kActorBodyHalfHeight;
    carrier->transform()->SetLocalPosition({0.f, centre - 0.35f, -0.62f});
    GameObject::Create("Spacer", carrier->transform())
        ->transform()
        ->SetLocalScale({1.f, kSlotHeight, 1.f});
    actor.StackRig = carrier->transform();
    actor.StackOffset = kSlotHeight;
    // The facing a throw turns: a rig of its own, so the stick's turn of the whole fighter does not
    // undo it; the body's meshes hang under it.
    GameObject* facing = GameObject::Create("RotateRig", body);
    if (auto* figure = body->gameObject()->GetComponentInChildren<FighterFigure>(true))
        figure->transform()->SetParent(facing->transform(), false);
    actor.RotateRig = facing->transform();
    CostumeLooks::FitHead(actor);
    actor.rigBuilder = body->gameObject()->AddComponent<game::RigBuilder>();
    actor.rigBuilder->SetEnabled(false);

    GameObject* trigger = GameObject::Create("Collector", body);
    trigger->layer = engine::LayerMask::NameToLayer("Collector");
    auto* capsule = trigger->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(kPickUpRadius);
    capsule->SetHeight(2.f);
    capsule->SetCenter({0.f, centre, 0.f});
    capsule->SetIsTrigger(true);
    // A kinematic body so the trigger meets the bricks' kinematic bodies as it moves.
    trigger->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    actor.CollectCollider = capsule;
    trigger->AddComponent<game::Collector>()->Actor = &actor;

    GameObject* hitBox = GameObject::Create("HitBox", body);
    hitBox->layer = engine::LayerMask::NameToLayer("HitBox");
    hitBox->tag = dynamic_cast<game::Hero*>(&actor) != nullptr ? "Player" : "Enemy";
    auto* hull = hitBox->AddComponent<engine::CapsuleCollider>();
    hull->SetRadius(kHitBoxRadius);
    hull->SetHeight(3.f);
    hull->SetCenter({0.f, centre, 0.f});
    hull->SetIsTrigger(true);
    hitBox->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    hitBox->AddComponent<game::HitBox>()->Actor = &actor;

    actor.animator = body->gameObject()->AddComponent<engine::Animator>();
    actor.animator->controller = FighterController();

    GameObject* range = GameObject::Create("AttackRange", body);
    range->transform()->SetLocalScale(Vector3::one * (2.f * kAttackRange));
    actor.AttackRangeCollider = range->transform();
    BuffPrefabs::Fit(actor);
    const bool hero = dynamic_cast<game::Hero*>(&actor) != nullptr;
    HealthBarPrefab::Fit(actor, !hero);
    BlobShadow::Under(body, 0.75f);
    BlobShadow::UnderStack(actor);
    // The player's own fighter, told apart at any camera distance.
    if (hero) BlobShadow::Marker(body, kHeroMarkerRadius, kHeroMarkerWidth, actor.color);
}

}  // namespace scenes
