/*
 * Runs a castle's ballista from building site to weapon, with two endless routines working on
 * shared fields. Each frame, Update refreshes the drop flag and picks the castle to aim at. The
 * intake routine, started by Initialize, reads that flag and turns the owner's bricks into build
 * progress or ammunition; the brick that completes the build calls Activate, which starts the
 * aiming routine. That routine only sets an animator bool, and the clip's event then calls Fire,
 * which throws a brick and clears the request.
 */
#include "arena/castles/balista.h"

#include "arena/actors/actor.h"
#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/camera_input/joystick_controller.h"
#include "arena/castles/castle.h"
#include "arena/castles/drop_intake.h"
#include "arena/castles/upgrade_interstitial.h"
#include "arena/match/level.h"
#include "arena/match/particle_manager.h"
#include "arena/pickups/block.h"
#include "common/cohort_flags.h"
#include "engine/anim/animation_messages.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "engine/math/quaternion.h"
#include "engine/tween/transform_tweens.h"
#include "shell/audio_manager.h"
#include "shell/m_events.h"
#include "shell/user_data_manager.h"
#include "shell/vector_extension_methods.h"

namespace game {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;

// Without a user data manager the level counts as 1.
int SavedLevel() {
    UserDataManager* data = UserDataManager::Singleton();
    return data != nullptr ? data->UserData.Progress.Level : 1;
}

// Scales by x alone, so the circle is expected to be scaled evenly: radius 2 at scale 1.5 gives 3
// world units.
float WorldRadius(const SphereCollider& circle) {
    return circle.radius() * circle.transform()->lossyScale().x;
}

// A mesh with too few materials is left as it is: slot 1 needs at least two.
void SetColor(MeshRenderer* mesh, std::size_t slot, const Color& color) {
    if (mesh == nullptr || mesh->sharedMaterials().size() <= slot) return;
    mesh->materials()[slot]->SetColor(color);
}

}  // namespace

void Balista::Awake() {
    // This name must equal the event in the firing clip. It is separate from the animator bool
    // "Fire" that CheckForFire sets.
    RegisterMessage(this, "Fire", [this](const AnimationEventArgs&) { Fire(); });
}

bool Balista::OwnerAlive() const {
    return ActorBelong && ActorBelong->isAlive;
}

void Balista::Initialize() {
    // Castle::calculate tests this flag whenever the count changes, so setting it keeps the build
    // from being started over.
    isInitialized = true;
    StackCount = 0;
    TintWithOwner();
    if (!renderers.empty() && renderers[0])
        renderers[0]->transform()->SetRotation(Quaternion::Euler(90.f, 0.f, 0.f));
    Actor* owner = ActorBelong.Get();
    // Only an Enemy owner makes this false; a missing owner also counts as the hero's side.
    isBelongToHero = dynamic_cast<Enemy*>(owner) == nullptr;
    StartCoroutine(ILookForPoorDown());
    // The pointer is for a hero who has not built a ballista yet; BuildFollowUp saves the value
    // that ends it.
    if (CohortFlags::IsOn(AB::Tutorial) && PlayerPrefs::GetInt("FirstBalista", 0) == 0 &&
        dynamic_cast<Hero*>(owner) != nullptr && !indicator)
        if (ParticleManager* effects = ParticleManager::Singleton())
            indicator = effects->SpawnParticle(
                ParticleType::Indicator, transform()->position() + Vector3::up * kIndicatorLift,
                Quaternion::identity, transform());
}

void Balista::TintWithOwner() {
    if (!ActorBelong) return;
    const Color color = ActorBelong->color;
    SetColor(SkinnedRenderer.Get(), 1, color);
    SetColor(renderer.Get(), 1, color);
    SetColor(renderer2.Get(), 0, color);
    for (const Ref<MeshRenderer>& marker : renderers) SetColor(marker.Get(), 0, color);
}

void Balista::Update() {
    UpdateDropFlag();
    ChooseTarget();
}

void Balista::UpdateDropFlag() {
    Actor* owner = ActorBelong.Get();
    if (owner == nullptr || !DropCollider) {
        isActorInsideDropArea = false;
        return;
    }
    const bool inside =
        Vector3::Distance(owner->transform()->position(), DropCollider->transform()->position()) <
        WorldRadius(*DropCollider);
    // Alternates while inside, so each intake pass sees a fresh mark.
    isActorInsideDropArea = inside && !isActorInsideDropArea && !owner->BackStack.empty();
}

void Balista::ChooseTarget() {
    // The choice is made anew each frame, so a castle that is lost or overtaken does not linger as
    // the target. Without a living owner it stays empty.
    ToCastle = nullptr;
    Level* level = Level::Singleton();
    if (!OwnerAlive() || level == nullptr) return;
    // Starts below zero so that a castle worn down to 0 can still be chosen. The comparison is
    // strict: of counts 40, 55 and 55 the first 55 wins.
    float best = -1.f;
    for (const Ref<Actor>& ref : level->Actors) {
        Actor* fighter = ref.Get();
        if (fighter == nullptr || fighter == ActorBelong.Get() || !fighter->isAlive) continue;
        for (const Ref<Castle>& castle : fighter->Castles)
            if (castle && castle->StackCount > best) {
                best = castle->StackCount;
                ToCastle = castle;
            }
    }
}

Routine Balista::ILookForPoorDown() {
    for (;;) {
        // Read again on every pass. With a dead or missing owner the loop idles instead of ending,
        // so a later living owner can pour without a new start.
        Actor* owner = ActorBelong.Get();
        if (owner == nullptr || !owner->isAlive) {
            co_await NextFrame();
            continue;
        }
        auto* enemy = dynamic_cast<Enemy*>(owner);
        if (isActorInsideDropArea) {
            JoystickController* joystick = JoystickController::singleton.Get();
            // Only a non-enemy owner is held back by a moving joystick, and a missing joystick
            // does not block the pour.
            if (enemy == nullptr && joystick != nullptr && !joystick->isStop) {
                co_await NextFrame();
                continue;
            }
            if (DropIntake::Begin(*owner)) TakeBrick(*owner);
            // Waits even when no brick was taken, which limits the pour to one brick per
            // kPourSeconds.
            co_await WaitForSeconds(kPourSeconds);
        }
        // The owner may have changed during the wait, so the enemy read before it is used only if
        // it still owns the ballista.
        if (enemy != nullptr && ActorBelong.Get() == enemy) enemy->ResumeAfterPour();
        co_await NextFrame();
    }
}

// Sorts bricks by the running count. While building, bricks 1 to 10 fly into the site and go back
// to the pool, 11 to 20 take slots 1 to 10, and the twentieth activates the weapon. From then on
// the count means ammunition alone, so a brick poured onto ten stacked ones becomes number 11 and
// takes slot 11.
void Balista::TakeBrick(Actor& owner) {
    Block* block = owner.PopBrick();
    if (block == nullptr) return;
    // A tween still running on the brick would compete with the jump started below.
    block->KillTweens();
    ++StackCount;
    ShowCount();
    if (isActiveted) {
        StackBrick(*block, StackCount);
        return;
    }
    if (StackCount <= kBuildBricks) {
        block->transform()->SetParent(nullptr);
        TransformTweens::LocalRotate(block->transform(), Vector3::zero, kStackSeconds);
        block->tween = TransformTweens::Jump(block->transform(), transform()->position(),
                                             kJumpPower, 1, kStackSeconds)
                           .OnComplete([brick = Ref<Block>(block)] {
                               if (brick) brick->ReturnToPool();
                           });
        return;
    }
    StackBrick(*block, StackCount - kBuildBricks);
    if (StackCount < kFullCount) return;
    if (isBelongToHero) StartCoroutine(BuildFollowUp());
    Activate();
    // Ten of the 20 bricks went into the build and ten lie in Stack, so the count drops to 10 to
    // match Stack again. Fire lowers both together.
    StackCount = kBuildBricks;
}

void Balista::StackBrick(Block& block, int slot) {
    Stack.emplace_back(&block);
    // Parented before the jump, because the jump's end point is given in the parent's local space.
    block.transform()->SetParent(StackRig ? StackRig.Get() : transform());
    TransformTweens::LocalRotate(block.transform(), Vector3::zero, kStackSeconds);
    // With an offset of 0.18, slot 3 ends at 0.18 * 3 * 2.1 = 1.134 above the parent's origin.
    const float height = ActorBelong ? ActorBelong->StackOffset : 0.18f;
    block.tween = TransformTweens::LocalJump(
        block.transform(), {0.f, height * static_cast<float>(slot) * kStackStep, 0.f}, kJumpPower,
        1, kStackSeconds);
}

void Balista::ShowCount() {
    if (tmp) tmp->SetText(std::to_string(StackCount) + "/" + std::to_string(kFullCount));
}

Routine Balista::BuildFollowUp() {
    // Saved before the wait, so the first build is remembered even if the routine does not get to
    // its end.
    if (CohortFlags::IsOn(AB::Tutorial) && PlayerPrefs::GetInt("FirstBalista", 0) == 0)
        PlayerPrefs::SetInt("FirstBalista", 1);
    co_await WaitForSeconds(1.f);
    if (M_Events* events = M_Events::I()) events->BalistaOpened(SavedLevel());
    UpgradeInterstitial::Request();
}

void Balista::Activate() {
    isActiveted = true;
    StartCoroutine(CheckForFire());
    if (navmeshobs) navmeshobs->SetEnabled(true);
    if (ActualCollider) ActualCollider->SetEnabled(true);
    // This switches on every direct child, so the site marker and the pointer have to be hidden
    // after the loop, not before it.
    for (int i = 0; i < transform()->childCount(); ++i)
        transform()->GetChild(i)->gameObject()->SetActive(true);
    if (!renderers.empty() && renderers[0]) renderers[0]->gameObject()->SetActive(false);
    if (isBelongToHero)
        if (AudioManager* audio = AudioManager::Singleton.Get()) audio->Play(AudioType::Balista);
    if (indicator) indicator->SetActive(false);
    if (ParticleManager* effects = ParticleManager::Singleton())
        effects->SpawnParticle(ParticleType::Smoke, transform()->position());
    const Actor* owner = ActorBelong.Get();
    Debug::Log("Balista built => " + gameObject()->name + " of " +
               (owner != nullptr ? owner->gameObject()->name : std::string("nobody")));
}

Routine Balista::CheckForFire() {
    for (;;) {
        while (!ToCastle || !isActiveted) co_await NextFrame();
        float left = kAimSeconds;
        // The countdown stands still in frames without a target and then continues from where it
        // was.
        while (left > 0.f) {
            if (ToCastle && ToCastle->ActorBelong && !ToCastle->ActorBelong->isAlive)
                ToCastle = nullptr;
            if (Castle* target = ToCastle.Get()) {
                // Putting the target point at the ballista's own height keeps the turn level. A
                // target straight above or below gives a zero vector, which has no direction, so
                // the turn is skipped.
                const Vector3 to = VectorExtensionMethods::WithY(target->transform()->position(),
                                                                 transform()->position().y) -
                                   transform()->position();
                // At 1 radian per second, a frame of 0.02 s allows a step of 1 * 0.02 * 57.3,
                // about 1.15 degrees.
                if (to.sqrMagnitude() > 0.f)
                    transform()->SetRotation(Quaternion::RotateTowards(
                        transform()->rotation(), Quaternion::LookRotation(to),
                        rotateSpeed * Time::deltaTime() * kRadiansToDegrees));
                left -= Time::deltaTime();
            }
            co_await NextFrame();
        }
        // isShooting stays set until Fire runs, so a slow clip does not pile up requests. Without
        // ammunition nothing is asked for and another aiming round begins.
        if (!isShooting && StackCount >= 1) {
            if (animator) animator->SetBool("Fire", true);
            isShooting = true;
        }
        co_await NextFrame();
    }
}

void Balista::Fire() {
    Castle* target = ToCastle.Get();
    // The target may have gone since the shot was asked for; then no brick is spent. The request
    // is still cleared at the end, or CheckForFire would not ask again.
    if (StackCount >= 1 && target != nullptr && !Stack.empty()) {
        Ref<Block> top = Stack.back();
        Stack.pop_back();
        --StackCount;
        if (StackCount == 0) ShowEmpty();
        if (Block* block = top.Get()) {
            // The stacking jump may still run; it would pull the shot back onto the stack.
            block->KillTweens();
            // Zeroed while still parented, so the brick leaves from the stack's base. Once
            // detached, the same call would send it to the world origin.
            block->transform()->SetLocalPosition(Vector3::zero);
            block->transform()->SetParent(nullptr);
            Debug::Log("Balista fire => " + gameObject()->name + " at " +
                       target->gameObject()->name);
            // The landing point is fixed at launch, one unit above the target's position. The
            // callbacks hold Refs because the brick or the ballista may be gone before the flight
            // ends.
            block->tween = TransformTweens::Jump(block->transform(),
                                                 target->transform()->position() + Vector3::up,
                                                 kJumpPower, 1, kShotSeconds)
                               .OnUpdate([self = Ref<Balista>(this), top] {
                                   if (self && top) self->ShotLands(*top);
                               })
                               .OnComplete([top] {
                                   // Nothing left to hit where it came down: back to the pool, not
                                   // litter.
                                   if (top && top->gameObject()->activeSelf()) top->ReturnToPool();
                               });
        }
    }
    isShooting = false;
    if (animator) animator->SetBool("Fire", false);
}

// Tests against the castle chosen at this moment. The check for an inactive brick keeps one that
// was already handed back from doing damage again.
void Balista::ShotLands(Block& block) {
    Castle* target = ToCastle.Get();
    if (target == nullptr || !target->Dropcollider || !block.gameObject()->activeSelf()) return;
    // The hit circle is one unit smaller than the drop circle: a world radius of 4 hits below 3,
    // and a radius of 1 or less cannot be hit.
    const float reach = WorldRadius(*target->Dropcollider) - 1.f;
    if (Vector3::Distance(block.transform()->position(), target->transform()->position()) >= reach)
        return;
    Debug::Log("Balista hit => " + target->gameObject()->name);
    // The castle ignores the hit while it is neutral or changing its model; the brick is spent all
    // the same.
    target->GetDamage(kShotDamage);
    block.ReturnToPool();
    if (ParticleManager* effects = ParticleManager::Singleton())
        effects->SpawnParticle(ParticleType::FuseBomb, block.transform()->position());
}

void Balista::ShowEmpty() {
    // Once spawned, the same pop-up is shown again instead of spawning another.
    if (EmptyPopUp) {
        EmptyPopUp->SetActive(true);
        return;
    }
    if (ParticleManager* effects = ParticleManager::Singleton())
        EmptyPopUp = effects->SpawnParticle(ParticleType::EmptyPopUp,
                                            transform()->position() + Vector3::up * kEmptyLift);
}

void Balista::DeActivate() {
    gameObject()->SetActive(false);
}

}  // namespace game
