/*
 * Handles the taking of a power-up and keeps the register of existing pick-ups. `TryTake` filters
 * the contact and applies the effect, `BlowUp` marks the pick-up taken and raises the events, and
 * `ShrinkAway` ends with its destruction.
 */
#include "arena/pickups/collectable.h"

#include <array>
#include <string>

#include "arena/actors/actor.h"
#include "arena/match/particle_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/tween/transform_tweens.h"

namespace game {
namespace {

std::vector<Collectable*>& Registry() {
    // Built on first use, so it exists before the first pick-up registers.
    static std::vector<Collectable*> registry;
    return registry;
}

}  // namespace

Collectable::Collectable() {
    Registry().push_back(this);
}

Collectable::~Collectable() {
    std::erase(Registry(), this);
}

// This is the live list: making or destroying a pick-up while looping over it invalidates the
// loop.
const std::vector<Collectable*>& Collectable::All() {
    return Registry();
}

void Collectable::OnEnable() {
    // A hook added before the pick-up is enabled is lost, so the spawner must subscribe
    // afterwards.
    OnBlow.Clear();
}

void Collectable::BlowUp(Actor* ACTOR) {
    if (taken_) return;
    // Set before the events are raised, so a listener that calls back in finds the pick-up already
    // taken.
    taken_ = true;
    if (ParticleManager* effects = ParticleManager::Singleton())
        effects->SpawnParticle(ParticleType::itemPick, transform()->position());
    Debug::LogFormat("Power-up {} taken by {}", Name(Ctype),
                     ACTOR != nullptr ? ACTOR->gameObject()->name : std::string("nobody"));
    OnBlow.Invoke();
    ShrinkAway();
    _OnCollect.Invoke(ACTOR);
    _OnCollect.Clear();
}

void Collectable::ShrinkAway(std::function<void()> then) {
    isactive = false;
    TransformTweens::Scale(transform(), 0.f, kShrinkSeconds)
        .OnComplete([self = Ref<Collectable>(this), then = std::move(then)] {
            if (!self) return;
            // A burst pick-up still cannot be taken again here, since `taken_` stays true.
            self->isactive = true;
            if (then) then();
            Destroy(self->gameObject());
        });
}

bool Collectable::TryTake(Actor& fighter, Collider* other) {
    if (other == nullptr) return false;
    GameObject* touched = other->gameObject();
    if (touched->tag == "Arrow" || touched->layer == LayerMask::NameToLayer("Thrown")) return false;
    // The collider may sit on a child of the pick-up, so the parents are searched too.
    auto* pickUp = touched->GetComponentInParent<Collectable>();
    if (pickUp == nullptr || !pickUp->isactive || pickUp->taken_) return false;
    fighter.CollectableEffect(pickUp->Ctype);
    pickUp->BlowUp(&fighter);
    return true;
}

std::string_view Collectable::Name(Collectabletype type) {
    // The order must follow the enum values. The card table looks its types up by these names, so
    // renaming one here also changes what its JSON must say.
    static constexpr std::array<std::string_view, 10> kNames{
        "Health", "SpeedUp", "Shield", "Adder", "Magnet",
        "Double", "Cloud",   "Meteor", "Snail", "Question"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "None";
}

}  // namespace game
