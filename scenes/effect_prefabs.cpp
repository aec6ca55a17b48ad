/*
 * Builds the match effects in code, as templates that pair a name with a function making the
 * object under a given parent. Most one-shot effects run through `BurstObject`, which turns a
 * `Burst` description into a particle system and sets the timer that ends the object. `Template`
 * holds the effect table in a static, so the pointers `MakeEffects` stores in the managers stay
 * valid for the run, and `EffectPrefab` reads the same table. The manager objects have to be
 * switched off, filled and only then switched on.
 */
#include "scenes/effect_prefabs.h"

#include <array>
#include <memory>
#include <string>

#include "arena/actors/damage_heal_pop_up_manager.h"
#include "arena/decor/euler_spin.h"
#include "arena/match/particle_manager.h"
#include "common/particle_type.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/archer_prefab.h"
#include "scenes/health_bar_prefab.h"
#include "scenes/ui_kit.h"
#include "shell/pool_system.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Prefab;
using engine::Transform;
using game::ParticleType;

constexpr int kPreloadedArrows = 40;

/// How one burst of particles looks and how long its object lasts.
struct Burst {
    // `Burst` is filled by position below, so a field added or moved here shifts the values in
    // each of those lists.
    const char* name;
    Color color;
    int count = 30;
    float speed = 5.f;
    float size = 0.35f;
    float lifetime = 0.8f;
    float gravity = 0.f;
    float angle = 60.f;
    /// Seconds until the object ends itself; 0 keeps it.
    float life = 0.f;
};

// How long a burst emits, in seconds. It is short enough that the particles seem to leave
// together, but must stay above zero because the rate is divided by it.
constexpr float kBurstSeconds = 0.1f;

// Reads neither `name` nor `life`: naming the object and ending it are up to the caller, so a
// burst can also be added to an object that already carries something else.
ParticleSystem* AddBurst(GameObject& object, const Burst& look) {
    auto* system = object.AddComponent<ParticleSystem>();
    system->loop = false;
    system->duration = kBurstSeconds;
    // Turns a count into a rate: 30 particles over 0.1 s is 300 a second. A count of 0 gives rate
    // 0, for callers that set their own rate afterwards.
    system->rateOverTime = static_cast<float>(look.count) / kBurstSeconds;
    system->startColor = look.color;
    system->startSpeed = look.speed;
    system->startSize = look.size;
    system->startLifetime = look.lifetime;
    system->gravityModifier = look.gravity;
    system->shapeAngle = look.angle;
    system->shapeRadius = 0.2f;
    return system;
}

GameObject* BurstObject(const Burst& look, Transform* parent) {
    GameObject* object = GameObject::Create(look.name, parent);
    // Bursts fly up out of the point they are spawned at.
    object->transform()->SetEulerAngles({-90.f, 0.f, 0.f});
    AddBurst(*object, look);
    // `life` has to outlast the emission plus a particle's lifetime, or the burst is cut off in
    // view. Smoke needs 0.1 + 1.5 = 1.6 s and gets 2.
    if (look.life > 0.f) engine::Destroy(object, look.life);
    return object;
}

/// The brick burst: shards in the brick's colour (the spawner tints them) thrown up and falling.
GameObject* ThrownBrick(Transform* parent) {
    // In field order: 14 shards, speed 6, size 0.3, lifetime 1.2 s, gravity 1.5, cone angle 70,
    // and the object ends after 3 s.
    return BurstObject(
        {"ThrownBrick", Color{0.8f, 0.6f, 0.4f, 1.f}, 14, 6.f, 0.3f, 1.2f, 1.5f, 70.f, 3.f},
        parent);
}

/// A fiery flash: a hot core and a spray of sparks.
GameObject* Flash(const char* name, float scale, float life, Transform* parent) {
    // `scale` changes speed and size but not count or lifetime. At 1.6 the sparks fly at 11.2 with
    // size 0.8; at 0.6 they fly at 4.2 with size 0.3.
    GameObject* object = BurstObject(
        {name, Color{1.f, 0.55f, 0.1f, 1.f}, 40, 7.f * scale, 0.5f * scale, 0.6f, 0.5f, 80.f, life},
        parent);
    // The core sits on a child because the parent already has its own particle system. It gets no
    // timer of its own and goes when the flash is destroyed.
    GameObject* core = GameObject::Create("Core", object->transform());
    AddBurst(*core, {"Core", Color{1.f, 0.95f, 0.6f, 1.f}, 6, 0.5f, 1.6f * scale, 0.3f});
    return object;
}

/// The speed trail that follows the fighter it is spawned under.
GameObject* SpeedTrail(Transform* parent) {
    GameObject* object = GameObject::Create("SpeedCollectable", parent);
    auto* trail = object->AddComponent<engine::TrailRenderer>();
    trail->time = 0.5f;
    trail->startWidth = 0.8f;
    trail->startColor = Color{0.3f, 0.8f, 1.f, 0.8f};
    trail->endColor = Color{0.3f, 0.8f, 1.f, 0.f};
    // Added to the trail's own object without `BurstObject`, so the sparks aren't turned upwards.
    // They fire once at the start, while the trail goes on.
    AddBurst(*object, {"Sparks", Color{0.3f, 0.8f, 1.f, 1.f}, 20, 3.f, 0.25f, 0.6f});
    // Ends the trail 6 s after it is spawned, counted from the build and not from any state of the
    // fighter.
    engine::Destroy(object, 6.f);
    return object;
}

/// The spinning marker over a castle that can be rebuilt or a first ballista.
GameObject* Indicator(Transform* parent) {
    GameObject* object = GameObject::Create("Indicator", parent);
    // The cone is a child so that its flip and stretch stay apart from the spin, which `RotateY`
    // applies to the root.
    GameObject* arrow = GameObject::Create("Arrow", object->transform());
    arrow->transform()->SetLocalEulerAngles({180.f, 0.f, 0.f});
    arrow->transform()->SetLocalScale({0.8f, 1.2f, 0.8f});
    auto* renderer = arrow->AddComponent<engine::MeshRenderer>();
    renderer->primitive = engine::PrimitiveType::Cone;
    auto material = std::make_shared<engine::Material>("Standard", "Indicator");
    material->SetColor({1.f, 0.85f, 0.1f});
    renderer->SetSharedMaterial(std::move(material));
    object->AddComponent<game::RotateY>();
    return object;
}

/// The empty ballista's floating word.
GameObject* EmptyPopUp(Transform* parent) {
    engine::RectTransform* canvas = HealthBarPrefab::WorldCanvas("EmptyPopUp", parent, 240.f, 80.f);
    LabelIn("Text", canvas, "EMPTY!", 56.f, Color{1.f, 0.3f, 0.2f, 1.f});
    // `WorldCanvas` returns the canvas, which sits below the named root. The root is what must be
    // returned, so that moving or destroying the effect takes the whole of it along.
    return canvas->parent()->gameObject();
}

// The enum value is used directly as the index, so the rows must stay in the order of
// `ParticleType`. A new kind needs its row at the matching place, or the kinds after it show the
// wrong effect. The value isn't range-checked.
const Prefab& Template(ParticleType type) {
    static const std::array<Prefab, game::ParticleManager::kTypes> templates{
        Prefab{"FuseBomb", [](Transform* p) { return Flash("FuseBomb", 1.f, 2.f, p); }},
        Prefab{"HealthCollectable",
               [](Transform* p) {
                   // Negative gravity makes the green particles float upwards instead of falling;
                   // the smoke does the same more weakly, at -0.1.
                   return BurstObject({"HealthCollectable", Color{0.3f, 1.f, 0.4f, 1.f}, 30, 3.f,
                                       0.35f, 1.f, -0.3f, 30.f, 1.5f},
                                      p);
               }},
        Prefab{"itemPick",
               [](Transform* p) {
                   return BurstObject({"itemPick", Color{1.f, 0.95f, 0.5f, 1.f}, 24, 4.f, 0.3f,
                                       0.6f, 0.f, 90.f, 1.f},
                                      p);
               }},
        Prefab{"SpeedCollectable", SpeedTrail},
        Prefab{"Smoke",
               [](Transform* p) {
                   return BurstObject({"Smoke", Color{0.6f, 0.6f, 0.6f, 0.8f}, 25, 1.5f, 1.2f, 1.5f,
                                       -0.1f, 40.f, 2.f},
                                      p);
               }},
        Prefab{"EmptyPopUp", EmptyPopUp},
        Prefab{"ThrownBrick", ThrownBrick},
        Prefab{"Meteor", [](Transform* p) { return Flash("Meteor", 0.6f, 2.f, p); }},
        Prefab{"MeteorExplosion",
               [](Transform* p) { return Flash("MeteorExplosion", 1.6f, 1.f, p); }},
        Prefab{"Indicator", Indicator},
    };
    return templates[static_cast<std::size_t>(type)];
}

/// A floating text on its own little world canvas.
GameObject* PopUpText(const char* name, Transform* parent) {
    // Both the damage and the heal pop-up are built here and differ only in name, so a change of
    // size or font applies to both.
    engine::RectTransform* canvas = HealthBarPrefab::WorldCanvas(name, parent, 220.f, 90.f);
    LabelIn("Text", canvas, "", 64.f);
    return canvas->parent()->gameObject();
}

const Prefab& DamagePopUp() {
    // Static because `MakeEffects` keeps its address; a local would leave the manager with a
    // dangling pointer.
    static const Prefab popUp{"DamagePopUp",
                              [](Transform* p) { return PopUpText("DamagePopUp", p); }};
    return popUp;
}

const Prefab& HealPopUp() {
    static const Prefab popUp{"HealPopUp", [](Transform* p) { return PopUpText("HealPopUp", p); }};
    return popUp;
}

}  // namespace

const Prefab& EffectPrefab(ParticleType type) {
    return Template(type);
}

GameObject* MakeLevelEndConfetti(Transform* parent) {
    GameObject* confetti = GameObject::Create("LevelEndConfetties", parent);
    // Six units up and fourteen ahead in the parent's own space, so the confetti moves and turns
    // with the parent.
    confetti->transform()->SetLocalPosition({0.f, 6.f, 14.f});
    const std::array<Color, 4> colors{Color{1.f, 0.25f, 0.3f, 1.f}, Color{0.25f, 0.6f, 1.f, 1.f},
                                      Color{1.f, 0.85f, 0.2f, 1.f}, Color{0.35f, 0.9f, 0.4f, 1.f}};
    // One looping stream per colour, since a stream is given a single start colour.
    for (const Color& color : colors) {
        GameObject* stream = GameObject::Create("Confetti", confetti->transform());
        // Thrown up in a wide cone, then drifting down across the view.
        stream->transform()->SetLocalEulerAngles({-90.f, 0.f, 0.f});
        // The count of 0 is only a placeholder: `AddBurst` sets up a one-shot of 0.1 s, and the
        // lines below replace its loop, duration, rate and radius. They must therefore come after
        // this call.
        ParticleSystem* system =
            AddBurst(*stream, {"Confetti", color, 0, 6.f, 0.25f, 3.f, 0.35f, 50.f});
        system->loop = true;
        system->duration = 1.f;
        // Four streams at 25 a second make 100 new pieces a second. With a lifetime of 3 s, about
        // 300 are in the air once it has settled.
        system->rateOverTime = 25.f;
        system->shapeRadius = 4.f;
    }
    confetti->SetActive(false);
    return confetti;
}

void MakePoolSystem(Transform* parent) {
    auto* pools =
        engine::GameObject::Create("PoolSystem", parent)->AddComponent<game::PoolSystem>();
    // The row keeps a pointer to the arrow template, not a copy, so the template must live as long
    // as the pool.
    pools->SpawnObjects.push_back({kPreloadedArrows, &ArcherPrefab::Arrow()});
}

void MakeEffects() {
    GameObject* effects = GameObject::Create("ParticleManager");
    // Switched off before the component is added, so the manager can't wake up with its template
    // fields still empty. Switching it on at the end lets it start with all of them set.
    effects->SetActive(false);
    auto* manager = effects->AddComponent<game::ParticleManager>();
    manager->FuseBomb = &Template(ParticleType::FuseBomb);
    manager->HealthCollectable = &Template(ParticleType::HealthCollectable);
    manager->itemPick = &Template(ParticleType::itemPick);
    manager->SpeedCollectable = &Template(ParticleType::SpeedCollectable);
    manager->Smoke = &Template(ParticleType::Smoke);
    manager->EmptyPopUp = &Template(ParticleType::EmptyPopUp);
    manager->ThrownBrick = &Template(ParticleType::ThrownBrick);
    manager->Meteor = &Template(ParticleType::Meteor);
    manager->MeteorExplosion = &Template(ParticleType::MeteorExplosion);
    manager->Indicator = &Template(ParticleType::Indicator);
    effects->SetActive(true);

    GameObject* popUps = GameObject::Create("DamageHealPopUpManager");
    popUps->SetActive(false);
    // The same order as above: both texts are assigned while the object is off.
    auto* texts = popUps->AddComponent<game::DamageHealPopUpManager>();
    texts->DamegePopUpObj = &DamagePopUp();
    texts->HealPopUpObj = &HealPopUp();
    popUps->SetActive(true);
}

}  // namespace scenes
