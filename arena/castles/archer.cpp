/*
 * Picks a target from the fighters its castle reports, turns the figure toward it and passes the
 * shooting clip's events on to the bow. The castle is reached through the weapon, so without a bow
 * there is no list to draw from and the clip events do nothing. Targets change when the castle's
 * list changes or when `Update` finds the current one gone from it. Dressing is a separate path:
 * it starts in `SetCostumeAndHat` and may finish later, when a hat has loaded, with `dressing_`
 * telling a current hat from an outdated one.
 */
#include "arena/castles/archer.h"

#include <algorithm>

#include "arena/actors/actor.h"
#include "arena/actors/appearance.h"
#include "arena/actors/hero.h"
#include "arena/castles/bow_weapon.h"
#include "arena/castles/castle.h"
#include "engine/anim/animation_messages.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "shell/user_data_manager.h"
#include "shell/vector_extension_methods.h"

namespace game {

void Archer::Awake() {
    // A bow destroyed at the hero's death leaves these events with nothing to do.
    RegisterMessage(this, "ArrowAnimEvent",
                    [this](const AnimationEventArgs&) { ArrowAnimEvent(); });
    RegisterMessage(this, "DrawArrowFake", [this](const AnimationEventArgs&) { DrawArrowFake(); });
    RegisterMessage(this, "PlaceBackArrow",
                    [this](const AnimationEventArgs&) { PlaceBackArrow(); });
}

void Archer::Start() {
    SetCostumeAndHat();
}

Castle* Archer::castle() const {
    return weapon ? weapon->castle.Get() : nullptr;
}

void Archer::OnEnable() {
    // The castle is remembered so that `OnDisable` unsubscribes from the same one, even if the bow
    // is gone or covers another castle by then.
    listened_ = castle();
    if (Castle* covered = listened_.Get())
        covered->OnEnemiesChanged.Add(this, &Archer::ReassignEnemy);
    // Shown by a level change, it takes on the fighters already in the circle.
    ReassignEnemy();
}

void Archer::OnDisable() {
    if (Castle* covered = listened_.Get())
        covered->OnEnemiesChanged.Remove(this, &Archer::ReassignEnemy);
    listened_ = nullptr;
}

// Draws one index from 0 to size - 1 with equal chance. An empty list returns early, so the old
// target stays until `Update` drops it.
void Archer::ReassignEnemy() {
    Castle* covered = castle();
    if (covered == nullptr || covered->DamageblesInRange.empty()) return;
    const auto& list = covered->DamageblesInRange;
    TargetedEnemy = list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

// Compares squared distances, which order the same way as real ones and need no root. On a tie the
// earlier entry wins. With nobody in range it clears the target and puts the drawn arrow away,
// where `ReassignEnemy` would keep the target.
IDamageable* Archer::ReassignClosestEnemy() {
    Castle* covered = castle();
    IDamageable* best = nullptr;
    float bestDistance = 0.f;
    if (covered != nullptr)
        for (const Ref<IDamageable>& entry : covered->DamageblesInRange) {
            if (!entry) continue;
            const float distance =
                (entry->transform()->position() - transform()->position()).sqrMagnitude();
            if (best == nullptr || distance < bestDistance) {
                best = entry.Get();
                bestDistance = distance;
            }
        }
    if (best == nullptr) PlaceBackArrow();
    TargetedEnemy = best;
    return best;
}

bool Archer::TargetInRange() const {
    Castle* covered = castle();
    if (covered == nullptr) return false;
    const auto& list = covered->DamageblesInRange;
    return std::find(list.begin(), list.end(), TargetedEnemy.Get()) != list.end();
}

void Archer::Update() {
    IDamageable* target = TargetedEnemy.Get();
    if (target == nullptr) return;
    if (!TargetInRange()) {
        // The position and heading are saved before the reference is cleared, as they cannot be
        // read from it afterwards. Turning toward a new target starts with the next frame.
        LastTargetPos = target->transform()->position();
        LastTargetForward = target->transform()->forward();
        TargetedEnemy = nullptr;
        ReassignEnemy();
        return;
    }
    FaceTarget(target->transform()->position());
}

void Archer::FaceTarget(const Vector3& position) {
    // The target is lifted or lowered to the archer's own height, so the figure turns about the
    // vertical axis and does not tilt.
    const Vector3 to = VectorExtensionMethods::WithY(position, transform()->position().y) -
                       transform()->position();
    // A target straight above or below leaves no direction to look in.
    if (to.sqrMagnitude() <= 0.f) return;
    // Turns by a share of the remaining angle: a frame of 0.02 s covers 20 * 0.02 = 0.4 of it, so
    // the turn slows as it closes in.
    transform()->SetRotation(Quaternion::Slerp(
        transform()->rotation(), Quaternion::LookRotation(to), kTurnRate * Time::deltaTime()));
}

Actor* Archer::Dresser() const {
    Castle* covered = castle();
    if (covered != nullptr && covered->ActorBelong) return covered->ActorBelong.Get();
    return Hero::Singleton();
}

void Archer::SetCostumeAndHat() {
    Actor* owner = Dresser();
    if (owner == nullptr) return;
    // Makes hats still loading from an earlier dressing outdated; it must precede `PutOnHat`,
    // which captures the new count.
    ++dressing_;
    if (owner == Hero::Singleton()) {
        // Costume 11 is worn as it is, while 12 and above fall back to skin 0.
        PutOnSkin(owner->CostumeId < kHeroSkinLimit ? owner->CostumeId : 0);
        PutOnHat(*owner);
    } else if (UserDataManager::SavedLevel() < Appearance::kDressFromLevel) {
        // Rivals dress up only from that level on; a captured castle sheds the old owner's skin.
        PutOnSkin(0);
        ShowCap(owner->color);
    } else {
        PutOnHat(*owner);
        PutOnSkin(owner->CostumeId);
    }
    if (skin)
        if (Material* material = skin->material()) material->SetColor(owner->color);
}

void Archer::PutOnSkin(int n) {
    if (skin) Appearance::PutOnSkin(*skin, n);
}

void Archer::PutOnHat(const Actor& owner) {
    // The plain cap stays on until the hat has really arrived (and when it never does).
    ShowCap(owner.color);
    // An id of 0 or less means no hat, and the cap shown above stays.
    if (owner.hatID <= 0 || !Hatrig) return;
    Appearance::LoadLook<Archer>(*this, Appearance::ArcherHatKey(owner.hatID), Hatrig.Get(),
                                 [dressing = dressing_](Archer& archer, GameObject& made) {
                                     // Dressed again (or undressed) while it loaded.
                                     if (dressing != archer.dressing_) {
                                         Destroy(&made);
                                         return;
                                     }
                                     archer.HideCap();
                                     made.SetActive(true);
                                 });
}

// Looks the renderer up on each call and gives nullptr when the holder, its parent or the renderer
// is absent, so `ShowCap` and `HideCap` then do nothing.
MeshRenderer* Archer::Cap() const {
    Transform* holder = Hatrig.Get();
    return holder != nullptr && holder->parent() != nullptr
               ? holder->parent()->GetComponent<MeshRenderer>()
               : nullptr;
}

void Archer::ShowCap(const Color& color) {
    if (MeshRenderer* cap = Cap()) {
        cap->SetEnabled(true);
        if (Material* material = cap->material()) material->SetColor(color);
    }
}

void Archer::HideCap() {
    if (MeshRenderer* cap = Cap()) cap->SetEnabled(false);
}

void Archer::RemoveHat() {
    // Raised before the holder is checked, so a pending hat is outdated in any case.
    ++dressing_;
    Transform* holder = Hatrig.Get();
    if (holder == nullptr) return;
    // The hats are switched off, not destroyed, so the child count stays the same during the loop.
    for (int i = 0; i < holder->childCount(); ++i)
        holder->GetChild(i)->gameObject()->SetActive(false);
    HideCap();
}

void Archer::ArrowAnimEvent() {
    if (BowWeapon* bow = weapon.Get()) bow->Fire();
}

void Archer::DrawArrowFake() {
    // The coroutine runs on the archer, though its body belongs to the bow.
    if (BowWeapon* bow = weapon.Get()) StartCoroutine(bow->EnableFakeArrow());
}

void Archer::PlaceBackArrow() {
    if (BowWeapon* bow = weapon.Get(); bow != nullptr && bow->ArrowFakeDraw)
        bow->ArrowFakeDraw->SetActive(false);
}

}  // namespace game
