#include "arena/actors/actor.h"

#include <algorithm>
#include <string>

#include "arena/actors/damage_heal_pop_up_manager.h"
#include "arena/actors/enemy.h"
#include "arena/actors/health_bar_behaviour.h"
#include "arena/actors/hero.h"
#include "arena/actors/i_power_up_fx.h"
#include "arena/actors/lighting_controller.h"
#include "arena/actors/meteor_controller.h"
#include "arena/actors/rig_builder.h"
#include "arena/camera_input/joystick_controller.h"
#include "arena/camera_input/kamerin_shake.h"
#include "arena/castles/archer.h"
#include "arena/castles/balista.h"
#include "arena/castles/castle.h"
#include "arena/castles/circle_shape.h"
#include "arena/castles/pour_step.h"
#include "arena/castles/projectile.h"
#include "arena/castles/upgrade_interstitial.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "arena/pickups/block.h"
#include "arena/pickups/question_canvas_controller.h"
#include "common/audio_type.h"
#include "common/cohort_flags.h"
#include "common/particle_type.h"
#include "engine/anim/animator.h"
#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/outline.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "shell/audio_groups.h"
#include "shell/audio_manager.h"
#include "shell/converter.h"
#include "shell/m_events.h"
#include "shell/quellon_localizer.h"
#include "shell/simple_block_pool.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

// Where a fighter's pop-ups start: one unit up and across.
constexpr Vector3 kPopUpOffset{1.f, 1.f, 1.f};

Castle* HomeCastle(const Actor& actor) {
    return actor.Castles.empty() ? nullptr : actor.Castles[0].Get();
}

/// Material 1 of a castle model: the one that takes the owner's colour.
Material* TintedMaterial(const Ref<MeshRenderer>& mesh) {
    if (!mesh || mesh->sharedMaterials().size() < 2) return nullptr;
    return mesh->sharedMaterials()[1].get();
}

void Tint(Material& material, const Color& color, const Color& emission) {
    material.SetColor(color);
    material.EnableKeyword("_EmissionColor");
    material.SetColor("_EmissionColor", emission);
}

void PaintRing(Castle& castle, const Color& first, const Color& second) {
    if (CircleShape* shape = castle.visualSpriteShape.Get()) {
        shape->Color = first;
        shape->ApplyColor();
    }
    if (CircleShape* shape = castle.visualSpriteShape2.Get()) {
        shape->Color = second;
        shape->ApplyColor();
        // Both outlines are tinted with the first ring's colour.
        if (shape->spriteShapeRenderer) shape->spriteShapeRenderer->color = first;
    }
}

/// The bricks of a batch not yet on the stack; they are released if the batch does not finish
/// (the fighter died or its routines were stopped), so none is left floating.
class PendingBatch {
public:
    explicit PendingBatch(Actor& actor) : actor_(&actor) {}
    PendingBatch(const PendingBatch&) = delete;
    PendingBatch& operator=(const PendingBatch&) = delete;
    ~PendingBatch() {
        Actor* actor = actor_.Get();
        for (const Ref<Block>& block : bricks)
            if (block && actor != nullptr) actor->ReleaseBlock(*block);
    }

    std::vector<Ref<Block>> bricks;

private:
    Ref<Actor> actor_;
};

}  // namespace

Actor::LeaderboardUIElements::LeaderboardUIElements(Text* nameTmp, Text* levelTmp)
    : NameTmp(nameTmp), LevelTmp(levelTmp) {
    if (levelTmp != nullptr) levelTmp->SetText("1");
}

void Actor::Awake() {
    // The carrier's rest pose, and a steady reference that follows the facing but not the body.
    if (StackRig) {
        initialStackRigLocalPos = StackRig->localPosition();
        initialStackRigRotation = StackRig->localRotation();
    }
    if (StableReferenceRig) {
        initialStableReferenceRigLocalPos = StableReferenceRig->localPosition();
        Transform* parent = StableReferenceRig->parent();
        if (parent != nullptr) StableReferenceRig->SetParent(parent->parent());
    }
}

void Actor::Start() {
    GameManager = GameManager::Singleton();
    level = Level::Singleton();
    if (renderer && renderer->material() != nullptr) renderer->material()->SetColor(color);
    if (Hatrig) {
        HatRigReference = Hatrig->parent();
        if (HatRigFallow) Hatrig->SetParent(nullptr);
    }
    lastValidPosition = transform()->position();
    if (StackRig && StackRig->childCount() > 0) StackOffset = StackRig->GetChild(0)->localScale().y;
    BackStack.clear();
    CurrentHealth = static_cast<float>(_MaxHealth);
    if (healthBarBehaviour && healthBarBehaviour->HealthText)
        healthBarBehaviour->HealthText->SetText(std::to_string(_MaxHealth));
    StartCoroutine(IlookForNeutralized());
    if (auto* outline = GetComponent<Outline>()) outline->SetEnabled(true);
    StartHatOutline();
}

void Actor::StartHatOutline() {
    if (!Hatrig) return;
    Tweens::DelayedCall(
        1.f,
        [hat = Hatrig] {
            if (!hat) return;
            if (auto* outline = hat->GetComponentInChildren<Outline>(true))
                outline->SetEnabled(true);
        },
        false);
}

void Actor::Update() {
    if (CohortFlags::IsOn(AB::ShootingBricks)) SteadyStackRig();
    if (!GameManager || !GameManager->isStarted || !isAlive) return;
    UpdateDropFlags();
    UpdatePickUpRadius();
}

void Actor::SteadyStackRig() {
    if (!StableReferenceRig || !RotateRig || !StackRig) return;
    StableReferenceRig->SetPositionAndRotation(
        RotateRig->TransformPoint(initialStableReferenceRigLocalPos), RotateRig->rotation());
    if (!lockStackRig) return;
    const float t = std::min(500.f * Time::deltaTime(), 1.f);
    StackRig->SetPositionAndRotation(
        Vector3::Lerp(StackRig->position(), StableReferenceRig->position(), t),
        Quaternion::Slerp(StackRig->rotation(), StableReferenceRig->rotation(), t));
}

bool Actor::IsInsideDropCircle(const Castle& castle) const {
    const SphereCollider* drop = castle.Dropcollider.Get();
    if (drop == nullptr) return false;
    return Vector3::Distance(transform()->position(), drop->transform()->position()) <
           drop->radius() * drop->transform()->lossyScale().x;
}

void Actor::UpdateDropFlags() {
    for (const Ref<Castle>& ref : Castles) {
        Castle* castle = ref.Get();
        if (castle == nullptr) continue;
        castle->isActorInsideDropArea = PourStep::NextInsideMark(
            IsInsideDropCircle(*castle), castle->isActorInsideDropArea, *this);
    }
}

void Actor::UpdatePickUpRadius() {
    if (!CollectCollider) return;
    const float radius = CollectCollider->radius();
    float next = isMagnetBuffed ? radius : std::clamp(radius, kMinPickUpRadius, kMaxPickUpRadius);
    if (MultiCollectTimer > 0.f)
        MultiCollectTimer -= Time::deltaTime();
    else if (!isMagnetBuffed)
        next = std::max(next - kPickUpShrink, kMinPickUpRadius);
    // A new radius rebuilds the trigger's shape: only when it changes.
    if (next != radius) CollectCollider->SetRadius(next);
}

void Actor::LateUpdate() {
    if (HatRigFallow && Hatrig && HatRigReference)
        Hatrig->SetPositionAndRotation(HatRigReference->position(), HatRigReference->rotation());
}

void Actor::SetRig(bool on) {
    if (rigBuilder) rigBuilder->SetEnabled(on);
}

namespace {

/// The name the analytics hook gets for each effect; empty: none.
const char* EffectName(Collectabletype type) {
    switch (type) {
        case Collectabletype::Health:
            return "Health";
        case Collectabletype::SpeedUp:
            return "SpeedUp";
        case Collectabletype::Shield:
            return "Shield";
        case Collectabletype::Adder:
            return "Multiplier";
        case Collectabletype::Magnet:
            return "Magnet";
        case Collectabletype::Double:
            return "Double";
        case Collectabletype::Cloud:
            return "Cloud";
        case Collectabletype::Meteor:
            return "Meteor";
        case Collectabletype::Snail:
            return "Snail";
        case Collectabletype::Question:
            return "Question";
        case Collectabletype::NumberOfTypes:
            break;
    }
    return "";
}

void Show(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void Actor::CollectableEffect(Collectabletype type) {
    // A falling hero still takes what its contacts bring; a dead enemy takes nothing.
    if (!isAlive && !IsHero()) return;
    const std::string name = EffectName(type);
    if (!name.empty()) Debug::Log("Power-up effect " + name + " on " + gameObject()->name);
    ApplyEffect(type);
    if (!IsHero()) return;
    if (!name.empty())
        if (M_Events* events = M_Events::I()) events->Booster(UserDataManager::SavedLevel(), name);
    if (AudioManager* audio = AudioManager::Singleton.Get())
        audio->Play(Random::Range(0, 2) == 0 ? AudioType::Powerup1 : AudioType::PowerUp2, false,
                    0.f, 1.f);
    Haptics::Play(HapticType::Success);
}

void Actor::ApplyEffect(Collectabletype type) {
    const Vector3 here = transform()->position();
    switch (type) {
        case Collectabletype::Health:
            Heal();
            break;
        case Collectabletype::SpeedUp:
            if (IPowerUpFx* fx = IPowerUpFx::singleton.Get())
                fx->SpawnParticle(ParticleType::SpeedCollectable, here, transform());
            SpeedDuration += kBuffSeconds;
            if (!isSpeedUpBuffed) StartCoroutine(CheckSpeedUps());
            break;
        case Collectabletype::Shield:
            ShieldDuration += kBuffSeconds;
            if (!isShieldpBuffed) StartCoroutine(CheckShieldUps());
            break;
        case Collectabletype::Adder:
            StartCoroutine(DoubleMultiplier(here, kAdderBricks));
            break;
        case Collectabletype::Magnet:
            MagnetDuration += kBuffSeconds;
            StartCoroutine(CheckMagnet());
            break;
        case Collectabletype::Double:
            // On an empty stack an empty batch: nothing is added.
            StartCoroutine(DoubleMultiplier(here, static_cast<int>(BackStack.size())));
            break;
        case Collectabletype::Cloud:
            CloudDuration += kCloudSeconds;
            StartCoroutine(CheckLightingUps());
            break;
        case Collectabletype::Meteor:
            StartCoroutine(CheckMeteor());
            break;
        case Collectabletype::Snail:
            SnailDuration += kBuffSeconds;
            StartCoroutine(CheckSnailUps());
            break;
        case Collectabletype::Question:
            if (IsHero()) {
                CheckQuestion();
                break;
            }
            // An enemy never opens the cards: it gets one of the other effects at random.
            for (;;) {
                const auto drawn = static_cast<Collectabletype>(
                    Random::Range(0, static_cast<int>(Collectabletype::Question) + 1));
                if (drawn == Collectabletype::Question) continue;
                CollectableEffect(drawn);
                break;
            }
            break;
        case Collectabletype::NumberOfTypes:
            break;
    }
}

void Actor::Heal() {
    const int heal = IsHero() ? kHeroHeal : kEnemyHeal;
    IPowerUpFx* fx = IPowerUpFx::singleton.Get();
    if (fx != nullptr)
        fx->SpawnParticle(ParticleType::HealthCollectable, transform()->position(), nullptr);
    const auto maxHealth = static_cast<float>(_MaxHealth);
    CurrentHealth = std::clamp(CurrentHealth + static_cast<float>(heal), 0.f, maxHealth);
    if (healthBarBehaviour) healthBarBehaviour->SetHealth(CurrentHealth, maxHealth, false);
    if (fx != nullptr) fx->HealPopUp(heal, transform()->position());
}

void Actor::CheckQuestion() {
    if (GameManager && GameManager->GameEnd) return;
    if (QuestionCanvasController* cards = QuestionCanvasController::singleton.Get())
        cards->RandomlyInitialize();
}

Routine Actor::RunDown(float& seconds, int epoch) {
    // A fall before a revive does not hold a buff: only a death that ended them all does.
    while (epoch == buffEpoch_ && seconds > 0.f) {
        seconds -= Time::deltaTime();
        co_await NextFrame();
    }
}

Routine Actor::CheckSpeedUps() {
    const int epoch = buffEpoch_;
    isSpeedUpBuffed = true;
    for (const Ref<GameObject>& object : SpeedParticleobjects) Show(object, true);
    SetMoveSpeed(kBuffedSpeed);
    SetAnimatorSpeed(kBuffedAnimatorSpeed);
    co_await RunDown(SpeedDuration, epoch);
    if (epoch == buffEpoch_) EndSpeed();
}

void Actor::EndSpeed() {
    SetMoveSpeed(kPlainSpeed);
    SpeedDuration = 0.f;
    SetAnimatorSpeed(1.f);
    isSpeedUpBuffed = false;
    for (const Ref<GameObject>& object : SpeedParticleobjects) Show(object, false);
}

Routine Actor::CheckShieldUps() {
    const int epoch = buffEpoch_;
    isShieldpBuffed = true;
    Show(ShieldParticleObject, true);
    co_await RunDown(ShieldDuration, epoch);
    if (epoch == buffEpoch_) EndShield();
}

void Actor::EndShield() {
    ShieldDuration = 0.f;
    isShieldpBuffed = false;
    Show(ShieldParticleObject, false);
}

Routine Actor::CheckMagnet() {
    const int epoch = buffEpoch_;
    const float noted = CollectCollider ? CollectCollider->radius() : kMinPickUpRadius;
    if (!isMagnetBuffed) magnetRestoreRadius_ = noted;
    isMagnetBuffed = true;
    Show(MagnetParticleObject, true);
    if (CollectCollider) CollectCollider->SetRadius(kMagnetRadius);
    co_await RunDown(MagnetDuration, epoch);
    // A later countdown noted the magnet's own radius; the per-frame clamp brings it back.
    if (epoch == buffEpoch_) EndMagnet(noted);
}

void Actor::EndMagnet(float radius) {
    MagnetDuration = 0.f;
    if (CollectCollider) CollectCollider->SetRadius(radius);
    isMagnetBuffed = false;
    LandMagnetFlights();
    Show(MagnetParticleObject, false);
}

void Actor::LandMagnetFlights() {
    if (!MagnetParticleObject) return;
    // Hiding the magnet would disable the bricks still flying to it and strand them: each goes on
    // to its slot now.
    const Transform* magnet = MagnetParticleObject->transform();
    for (const Ref<Block>& block : BackStack)
        if (block && block->transform()->parent() == magnet) block->tween.Complete();
}

Routine Actor::CheckLightingUps() {
    const int epoch = buffEpoch_;
    isCloudBuffed = true;
    if (lightingController) lightingController->gameObject()->SetActive(true);
    co_await RunDown(CloudDuration, epoch);
    if (epoch == buffEpoch_) EndCloud();
}

void Actor::EndCloud() {
    CloudDuration = 0.f;
    isCloudBuffed = false;
    if (lightingController) lightingController->gameObject()->SetActive(false);
}

Routine Actor::CheckSnailUps() {
    const int epoch = buffEpoch_;
    SlowOthers(true);
    co_await RunDown(SnailDuration, epoch);
    if (epoch == buffEpoch_) EndSnail();
}

void Actor::EndSnail() {
    SlowOthers(false);
    SnailDuration = 0.f;
}

void Actor::SlowOthers(bool slow) {
    if (!level) return;
    for (const Ref<IDamageable>& entry : level->Damageable) {
        auto* other = dynamic_cast<Actor*>(entry.Get());
        if (other == nullptr || other == this || !other->isAlive) continue;
        other->isSnailBuffed = slow;
        Show(other->StunnedParticleObject, slow);
        other->SetMoveSpeed(slow ? kSnailSpeed : kPlainSpeed);
        other->SetAnimatorSpeed(slow ? kSnailAnimatorSpeed : 1.f);
    }
}

Routine Actor::CheckMeteor() {
    if (MeteorController* meteors = MeteorController::singleton.Get()) {
        meteors->SendMeteor(*this);
        MeteorActive = true;
    }
    co_await NextFrame();
}

void Actor::SetMoveSpeed(float speed) {
    if (auto* enemy = dynamic_cast<Enemy*>(this)) {
        if (enemy->agent) enemy->agent->speed = speed;
    } else if (IsHero()) {
        if (JoystickController* joystick = JoystickController::singleton.Get())
            joystick->Speed = speed;
    }
}

void Actor::SetAnimatorSpeed(float speed) {
    if (animator) animator->speed = speed;
}

void Actor::EndBuffs() {
    // The countdowns still running stop without ending anything a second time.
    ++buffEpoch_;
    if (isSpeedUpBuffed) EndSpeed();
    if (isShieldpBuffed) EndShield();
    if (isMagnetBuffed) EndMagnet(magnetRestoreRadius_);
    if (isCloudBuffed) EndCloud();
    if (SnailDuration > 0.f) EndSnail();
    isSnailBuffed = false;
    Show(StunnedParticleObject, false);
}

void Actor::Collect(Collider* /*other*/, Block* block) {
    // Two fighters touching one brick in the same step: only the first takes it.
    if (block == nullptr || !block->collider || !block->collider->enabled() ||
        block->gameObject()->layer != LayerMask::NameToLayer("Stones") || !StackRig)
        return;
    block->collider->SetEnabled(false);
    if (level) std::erase(level->ActiveBlocks, block->transform());
    BackStack.emplace_back(block);
    SetRig(true);
    const Vector3 slot{0.f, static_cast<float>(BackStack.size()) * StackOffset, 0.f};
    if (isMagnetBuffed && MagnetParticleObject) {
        FlyToMagnet(*block, slot);
        return;
    }
    block->transform()->SetParent(StackRig.Get());
    block->Collect(slot, color, slot.y, this);
    if (CollectCollider) CollectCollider->SetRadius(CollectCollider->radius() + kPickUpGrowth);
    MultiCollectTimer = kPickUpHoldSeconds;
}

void Actor::FlyToMagnet(Block& block, const Vector3& slot) {
    block.transform()->SetParent(MagnetParticleObject->transform());
    block.tween.Kill();
    block.tween = TransformTweens::LocalMove(block.transform(), Vector3::zero, kMagnetSeconds)
                      .OnComplete([self = Ref<Actor>(this), brick = Ref<Block>(&block), slot] {
                          if (!self || !brick || !self->StackRig) return;
                          brick->transform()->SetParent(self->StackRig.Get());
                          self->SetRig(true);
                          brick->Collect(slot, self->color, slot.y, self.Get());
                      });
}

Block* Actor::PopBrick() {
    while (!BackStack.empty()) {
        Ref<Block> top = BackStack.back();
        BackStack.pop_back();
        if (top) return top.Get();
    }
    return nullptr;
}

void Actor::ReleaseBlock(Block& block) {
    block.KillTweens();
    block.transform()->SetParent(nullptr);
    block.Loosen();
    block.SetBackToLevelMat();
    if (block.collider) block.collider->SetEnabled(true);
    if (Level* arena = level.Get()) {
        block.JoinLevel(arena);
        arena->ListOnGround(*block.transform());
    }
}

void Actor::ShowShield() const {
    if (DamageHealPopUpManager* popUps = DamageHealPopUpManager::Singleton())
        popUps->Shield(transform()->position() + kPopUpOffset);
}

Block* Actor::DropCubes(bool returnblockRandom) {
    if (isShieldpBuffed) {
        ShowShield();
        return nullptr;
    }
    if (IsHero()) {
        KamerinShake::Hit();
        Haptics::Play(HapticType::Failure);
    }
    if (animator) animator->CrossFade("Hit" + std::to_string(Random::Range(1, 3)), 0.f, 1);
    const int n = static_cast<int>(BackStack.size());
    const int pick = returnblockRandom ? Random::Range(0, n) : -1;
    Block* picked = nullptr;
    for (int k = 0; k < n; ++k) {
        Block* block = PopBrick();
        if (block == nullptr) break;
        ReleaseBlock(*block);
        if (k == pick) picked = block;
    }
    SetRig(false);
    return picked;
}

Routine Actor::DoubleMultiplier(Vector3 p, int count) {
    // The brick template stands unrotated, at the height of a ground brick.
    GameObject* holder = GameObject::Create("BrickBatch");
    const Ref<Transform> rig(holder->transform());
    rig->SetPositionAndRotation(p, Quaternion::identity);
    if (StackRig) rig->SetLocalScale(StackRig->lossyScale());
    PendingBatch batch(*this);
    for (int i = 0; i < count; ++i) {
        if (!isAlive || !rig) co_return;
        GameObject* spawned =
            SimpleBlockPool::Spawn(nullptr, p, Quaternion::identity, nullptr, false);
        auto* block = spawned != nullptr ? spawned->GetComponent<Block>() : nullptr;
        if (block == nullptr) break;
        spawned->SetActive(true);
        spawned->transform()->SetParent(rig.Get(), false);
        spawned->transform()->SetLocalPosition({0.f, static_cast<float>(i) * StackOffset, 0.f});
        spawned->transform()->SetLocalRotation(Quaternion::identity);
        if (block->collider) block->collider->SetEnabled(false);
        Haptics::Play(HapticType::SoftImpact);
        block->Paint(color);
        batch.bricks.emplace_back(block);
        co_await WaitForSeconds(kBatchStepSeconds);
    }
    if (!isAlive || !rig || !StackRig) co_return;
    rig->SetParent(StackRig.Get());
    const int n = static_cast<int>(BackStack.size());
    SetRig(true);
    TransformTweens::LocalRotate(rig.Get(), Vector3::zero, Block::kCollectSeconds);
    for (const Ref<Block>& block : batch.bricks)
        if (block) BackStack.push_back(block);
    batch.bricks.clear();
    TransformTweens::LocalJump(rig.Get(), {0.f, static_cast<float>(n + 1) * StackOffset, 0.f},
                               Block::kCollectJumpPower, 1, Block::kCollectSeconds);
}

void Actor::OnEnable() {
    OnEnemiesChanged.Add(this, &Actor::ReassignEnemy);
}

void Actor::OnDisable() {
    OnEnemiesChanged.Remove(this, &Actor::ReassignEnemy);
}

void Actor::OnTriggerEnter(Collider* other) {
    if (other == nullptr) return;
    GameObject* touched = other->gameObject();
    const std::string& tag = touched->tag;
    if (tag == "Player" || tag == "Enemy") {
        if (Actor* fighter = touched->GetComponentInParent<Actor>();
            fighter != nullptr && fighter != this)
            Bump(*fighter);
        return;
    }
    if (tag == "Arrow") {
        HitByArrow(*other);
        return;
    }
    if (touched->layer == LayerMask::NameToLayer("Thrown")) HitByBlock(other);
}

void Actor::HitByArrow(Collider& other) {
    const auto* arrow = other.GetComponent<Projectile>();
    if (arrow == nullptr || arrow->actorBelong.Get() == this) return;
    const bool hero = IsHero();
    if (hero)
        if (AudioGroups* audio = AudioGroups::singleton.Get()) audio->PlayPlayerHit();
    Debug::Log("Arrow hit => " + gameObject()->name);
    GetDamage(false, hero, false);
}

void Actor::SetWalking(bool on) {
    auto* enemy = dynamic_cast<Enemy*>(this);
    if (enemy == nullptr || !enemy->agent) return;
    // A dead enemy's agent stays off.
    enemy->agent->SetEnabled(on && isAlive);
}

void Actor::Die() {
    isAlive = false;
    EndBuffs();
    if (MagnetParticleObject && MagnetParticleObject->activeSelf()) {
        LandMagnetFlights();
        MagnetParticleObject->SetActive(false);
    }
    if (level) level->ReOrderLeaderBoard();
    if (Text* name = leaderBoardElements.NameTmp.Get();
        name != nullptr && name->transform()->childCount() > 0)
        name->transform()->GetChild(0)->gameObject()->SetActive(true);
    if (GameManager && GameManager->UIManager) GameManager->UIManager->ShowDefeated(DefeatText());
    DropCubes(false);
    ReleaseCastles();
}

std::string Actor::DefeatText() const {
    const Text* name = leaderBoardElements.NameTmp.Get();
    const std::string shown = name != nullptr ? name->text() : gameObject()->name;
    const std::string format =
        IsHero() ? "<u>\"{0}\"</u>\nhave been defeated" : "<u>\"{0}\"</u>\nhas been defeated";
    std::string text = QuellonLocalizer::Localize(format);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, shown);
    return text;
}

float Actor::AttackRange() const {
    return AttackRangeCollider ? 0.5f * AttackRangeCollider->lossyScale().x : 0.f;
}

bool Actor::InRangeList(const IDamageable* d) const {
    return std::find(DamagablesInRange.begin(), DamagablesInRange.end(), d) !=
           DamagablesInRange.end();
}

namespace {

bool SeenByPlayer(const Vector3& position) {
    const Camera* camera = Camera::main();
    return camera != nullptr && Converter::OnScreen(*camera, position);
}

bool OverGround(const Vector3& position) {
    constexpr float kProbe = 3.f;
    return Physics::Raycast(position + Vector3::up, Vector3::down, kProbe,
                            LayerMask::GetMask({"Default"}), QueryTriggerInteraction::Ignore);
}

bool Owns(const Actor& actor, const Castle& castle) {
    return std::find(actor.Castles.begin(), actor.Castles.end(), &castle) != actor.Castles.end();
}

bool CastleAims(const Castle& castle, const Actor& actor) {
    return std::find(castle.DamageblesInRange.begin(), castle.DamageblesInRange.end(),
                     static_cast<const IDamageable*>(&actor)) != castle.DamageblesInRange.end();
}

}  // namespace

bool Actor::KeepsCastle(Castle& castle) const {
    return SeenByPlayer(castle.transform()->position()) && castle.StackCount >= 0.f &&
           CastleAims(castle, *this);
}

void Actor::TryAddTarget(IDamageable& d, Actor* fighter, Castle* castle) {
    if (InRangeList(&d)) return;
    if (fighter != nullptr && fighter != this && fighter->isAlive &&
        SeenByPlayer(fighter->transform()->position()))
        DamagablesInRange.emplace_back(&d);
    else if (castle != nullptr && !Owns(*this, *castle) && castle->StackCount >= 0.f &&
             castle->IsOnScreen() && CastleAims(*castle, *this))
        DamagablesInRange.emplace_back(&d);
}

Routine Actor::IlookForEnemy() {
    for (;;) {
        for (std::size_t i = 0; level && i < level->Damageable.size();) {
            IDamageable* d = level->Damageable[i].Get();
            auto* fighter = d != nullptr ? d->AsActor() : nullptr;
            auto* castle = d != nullptr ? d->AsCastle() : nullptr;
            if (d == nullptr || fighter == this) {
                ++i;
                co_await NextFrame();
                continue;
            }
            const bool listed = InRangeList(d);
            const bool dropFighter =
                fighter != nullptr && listed &&
                (!fighter->isAlive || !SeenByPlayer(fighter->transform()->position()));
            if (dropFighter || (castle != nullptr && listed && Owns(*this, *castle))) {
                std::erase(DamagablesInRange, d);
                co_await NextFrame();
                continue;
            }
            if (castle != nullptr && listed && !KeepsCastle(*castle))
                std::erase(DamagablesInRange, d);
            if (Vector3::Distance(transform()->position(), d->transform()->position()) <
                AttackRange())
                TryAddTarget(*d, fighter, castle);
            else
                std::erase(DamagablesInRange, d);
            OnEnemiesChanged.Invoke();
            ++i;
        }
        for (int k = 0; k < kScanEndOfFrames; ++k) co_await WaitForEndOfFrame();
        co_await NextFrame();
    }
}

void Actor::ReassignEnemy() {
    std::erase_if(DamagablesInRange, [](const Ref<IDamageable>& d) { return !d; });
    const Vector3 here = transform()->position();
    std::stable_sort(DamagablesInRange.begin(), DamagablesInRange.end(),
                     [&](const Ref<IDamageable>& a, const Ref<IDamageable>& b) {
                         return Vector3::Distance(here, a->transform()->position()) <
                                Vector3::Distance(here, b->transform()->position());
                     });
    Targeted = DamagablesInRange.empty() ? Ref<IDamageable>() : DamagablesInRange.front();
}

Routine Actor::ILookForAttack() {
    for (;;) {
        if (!isAttack) {
            co_await NextFrame();
            continue;
        }
        // By index, re-reading the count: a capture may add a castle while this waits.
        for (std::size_t c = 0; c < Castles.size(); ++c)
            if (Castles[c] && Castles[c]->isActorInsideDropArea) co_await NextFrame();
        if (AtHomeBalista() || !Throw()) {
            co_await NextFrame();
            continue;
        }
        co_await AfterThrow();
    }
}

bool Actor::AtHomeBalista() const {
    const Castle* home = HomeCastle(*this);
    // Bricks meant for the ballista are not thrown away while it takes them.
    return home != nullptr && home->Balista && home->Balista->isActorInsideDropArea;
}

bool Actor::Throw() {
    IDamageable* target = Targeted.Get();
    if (BackStack.empty() || target == nullptr) return false;
    Block* block = PopBrick();
    if (block == nullptr) return false;
    SetWalking(false);
    if (animator) animator->CrossFade("Throw", 0.f);
    SetRig(false);
    block->isBelongToHero = IsHero();
    block->ThrownBy(*this);
    block->KillTweens();
    block->transform()->SetParent(nullptr);
    const Vector3 from = transform()->position();
    Vector3 dir = target->transform()->position() - from;
    dir = dir.sqrMagnitude() > 0.f ? dir.normalized() : transform()->forward();
    if (RotateRig) {
        const Vector3 flat{dir.x, 0.f, dir.z};
        if (flat.sqrMagnitude() > 0.f)
            RotateRig->SetRotation(Quaternion::LookRotation(flat, Vector3::up));
    }
    const Vector3 lift = Vector3::up * kThrowHeight;
    block->transform()->SetPosition(from + lift + dir * kThrowStart);
    block->transform()->SetLocalScale(Level::kLooseBrickScale);
    const Ref<Actor> self(this);
    const Ref<Block> brick(block);
    block->ThrowTween =
        TransformTweens::Move(block->transform(), from + lift + dir * kThrowReach, kThrowSpeed)
            .SetSpeedBased()
            .SetEase(curve)
            .SetLink(block)
            .OnUpdate([brick] {
                if (brick)
                    brick->transform()->Rotate(Vector3::up *
                                               (kThrowSpinPerSecond * Time::deltaTime()));
            })
            .OnComplete([self, brick, dir] {
                if (brick && self) self->FlyOn(*brick, dir);
            });
    block->gameObject()->layer = LayerMask::NameToLayer("Thrown");
    if (block->rb) block->rb->SetIsKinematic(false);
    if (block->collider) block->collider->SetEnabled(true);
    return true;
}

void Actor::FlyOn(Block& block, const Vector3& dir) {
    Vector3 start = block.transform()->position();
    start.y = transform()->position().y;
    block.transform()->SetPosition(start);
    const Ref<Block> brick(&block);
    block.ThrowTween =
        TransformTweens::Move(block.transform(), start + dir * kThrowRollOn, kThrowSpeed)
            .SetSpeedBased()
            .SetEase(curve)
            .SetLink(&block)
            .OnUpdate([brick] {
                if (brick)
                    brick->transform()->Rotate(Vector3::up *
                                               (kThrowSpinPerSecond * Time::deltaTime()));
            })
            .OnComplete([brick] {
                if (!brick) return;
                brick->EndFlight();
                // A brick that flew past the arena's edge would hang in the air out of reach.
                if (!OverGround(brick->transform()->position())) {
                    brick->ReturnToPool();
                    return;
                }
                brick->MakeGroundBrick();
                brick->SetBackToLevelMat();
                if (Level* arena = Level::Singleton()) {
                    brick->JoinLevel(arena);
                    arena->ListOnGround(*brick->transform());
                }
            });
}

Routine Actor::AfterThrow() {
    co_await WaitForSeconds(kThrowHalfPause);
    if (!BackStack.empty()) SetRig(true);
    if (auto* enemy = dynamic_cast<Enemy*>(this); enemy != nullptr && RotateRig)
        RotateRig->SetRotation(transform()->rotation());
    SetWalking(true);
    co_await WaitForSeconds(kThrowHalfPause);
    co_await NextFrame();
}

void Actor::HitByBlock(Collider* other) {
    auto* block = other != nullptr ? other->GetComponent<Block>() : nullptr;
    if (block == nullptr || block == ThrownBlock.Get() || !block->gameObject()->activeSelf())
        return;
    if (block->isBelongToHero) {
        Haptics::Play(HapticType::Success);
        block->isBelongToHero = false;
    }
    block->Burst(block->transform()->position());
    block->ReturnToPool();
    lockStackRig = true;
    SetRig(false);
    const bool hero = IsHero();
    if (animator)
        animator->CrossFade("Hit" + std::to_string(Random::Range(1, 3)), 0.f, hero ? 1 : 0);
    if (!hero)
        if (auto* enemy = dynamic_cast<Enemy*>(this))
            enemy->anger = std::clamp(enemy->anger + 5.f, 0.f, 100.f);
    GetDamage(false, hero, false);
    if (!hero) SetWalking(false);
    StartCoroutine(SteadyAfterHit());
}

Routine Actor::SteadyAfterHit() {
    co_await WaitForSeconds(kHitSteadySeconds);
    lockStackRig = false;
    if (StackRig) {
        StackRig->SetLocalPosition(initialStackRigLocalPos);
        StackRig->SetLocalRotation(initialStackRigRotation);
    }
    if (IsHero()) {
        if (!BackStack.empty()) SetRig(true);
    } else {
        SetWalking(true);
    }
}

void Actor::GetDamage(bool notDrop, bool isEffectEnable, bool isLightening) {
    if (!isAlive) return;
    if (isEffectEnable) {
        Haptics::Play(HapticType::SoftImpact);
        KamerinShake::Hit();
    }
    if (isShieldpBuffed) {
        ShowShield();
        return;
    }
    if (isLightening) StartCoroutine(LightningStun());
    const bool hero = IsHero();
    const bool tutorial =
        CohortFlags::IsOn(AB::Tutorial) && PlayerPrefs::GetInt("Tutorial", 0) == 0;
    const int damage = hero ? (tutorial ? Random::Range(4, 8) : Random::Range(2, 5))
                            : (tutorial ? Random::Range(6, 10) : Random::Range(1, 4));
    if (DamageHealPopUpManager* popUps = DamageHealPopUpManager::Singleton())
        popUps->DamagePopUp(transform()->position() + kPopUpOffset, static_cast<float>(damage), 0.f,
                            0.f, false);
    CurrentHealth =
        std::clamp(CurrentHealth - static_cast<float>(damage), 0.f, static_cast<float>(_MaxHealth));
    if (healthBarBehaviour)
        healthBarBehaviour->SetHealth(CurrentHealth, static_cast<float>(_MaxHealth), true);
    if (CurrentHealth <= 0.f) {
        if (auto* self = dynamic_cast<Hero*>(this))
            self->FallOrDie();
        else
            Die();
    }
    if (!notDrop) KnockOff();
}

void Actor::KnockOff() {
    const int n = static_cast<int>(BackStack.size());
    if (n <= 0) return;
    const int k = CohortFlags::IsOn(AB::Balancing) ? Random::Range(1, 3)
                                                   : Random::Range(2, std::max(3, n / 2));
    for (int i = 0; i < std::min(k, n); ++i)
        if (Block* block = PopBrick()) ReleaseBlock(*block);
    if (BackStack.empty()) SetRig(false);
}

void Actor::Shove(const Vector3& offset) {
    StartCoroutine(Slide(offset));
}

Routine Actor::Slide(Vector3 offset) {
    const Ref<CharacterController> body(GetComponent<CharacterController>());
    for (float left = kShoveSeconds; left > 0.f;) {
        const float dt = std::min(Time::deltaTime(), left);
        const Vector3 step = offset * (dt / kShoveSeconds);
        if (body)
            body->Move(step);
        else
            transform()->SetPosition(transform()->position() + step);
        left -= dt;
        co_await NextFrame();
    }
}

Routine Actor::LightningStun() {
    if (animator) animator->CrossFade("Electric", 0.f);
    SetWalking(false);
    SetRig(false);
    if (LightningMeshSurfaceScript) LightningMeshSurfaceScript->Flash(kStunFlashSeconds);
    co_await WaitForSeconds(1.f);
    SetRig(true);
    SetWalking(true);
}

float Actor::GetBiggestCastle() const {
    float sum = 0.f;
    for (const Ref<Castle>& castle : Castles)
        if (castle) sum += castle->StackCount;
    return sum;
}

Routine Actor::IlookForNeutralized() {
    for (;;) {
        for (std::size_t i = 0; level && i < level->NeutralizedCastles.size(); ++i) {
            Castle* castle = level->NeutralizedCastles[i].Get();
            if (castle == nullptr || !IsInsideDropCircle(*castle)) continue;
            if (!PourStep::HaltAndOfferBrick(*this)) continue;
            if (PourIntoNeutral(*castle)) {
                // The castle left the list: the next one moved into its place waits a pass.
                co_await AfterCapture();
            }
            co_await WaitForSeconds(PourStep::kSeconds);
            ResumeAfterPour();
        }
        co_await NextFrame();
    }
}

bool Actor::PourIntoNeutral(Castle& castle) {
    castle.StackCount += IsHero() ? kHeroNeutralBrick : kEnemyNeutralBrick;
    castle.TakeBrick(*this);
    if (castle.StackBar)
        castle.StackBar->SetHealth(castle.StackCount - Castle::kNeutralCount,
                                   -Castle::kNeutralCount, true);
    if (castle.StackCount < 0.f) return false;
    Capture(castle);
    return true;
}

Routine Actor::AfterCapture() {
    co_await WaitForSeconds(1.f);
    if (!IsHero()) co_return;
    UpgradeInterstitial::Request();
    if (M_Events* events = M_Events::I()) events->NeutraizedCastle(UserDataManager::SavedLevel());
}

void Actor::Capture(Castle& castle) {
    castle.ActorBelong = this;
    if (castle.RebuildPopUp) castle.RebuildPopUp->SetActive(false);
    if (castle.lvl) {
        castle.lvl->SetText("1");
        Transform* labels = castle.lvl->transform()->parent();
        if (labels != nullptr && labels->childCount() > 0)
            if (auto* text = labels->GetChild(0)->GetComponent<Text>()) text->SetEnabled(true);
    }
    DressArchers(castle);
    if (Castle* home = HomeCastle(*this); home != nullptr && home != &castle) {
        for (std::size_t j = 0; j < castle.castleMeshes.size() && j < home->castleMeshes.size();
             ++j) {
            Material* mine = TintedMaterial(castle.castleMeshes[j]);
            Material* theirs = TintedMaterial(home->castleMeshes[j]);
            if (mine != nullptr && theirs != nullptr)
                Tint(*mine, theirs->color(), theirs->GetColor("_EmissionColor"));
        }
        if (castle.StackBar && home->StackBar) castle.StackBar->gradient = home->StackBar->gradient;
        if (home->visualSpriteShape && home->visualSpriteShape2)
            PaintRing(castle, home->visualSpriteShape->Color, home->visualSpriteShape2->Color);
    }
    if (castle.Balista) castle.Balista->isInitialized = true;
    castle.calculate(false);
    castle.EnableCastle(false);
    castle.StartIntake();
    Castles.emplace_back(&castle);
    if (level) std::erase(level->NeutralizedCastles, &castle);
    const bool hero = IsHero();
    if (CohortFlags::IsOn(AB::Tutorial) && PlayerPrefs::GetInt("FirstCastle", 0) == 0) {
        if (castle.indicator) castle.indicator->SetActive(false);
        if (hero) PlayerPrefs::SetInt("FirstCastle", 1);
    }
    if (hero)
        if (AudioGroups* audio = AudioGroups::singleton.Get()) audio->PlayCastleUpgrade(1);
}

void Actor::DressArchers(Castle& castle) {
    Castle* home = HomeCastle(*this);
    const std::vector<Archer*> homeArchers =
        home != nullptr ? home->Archers(true) : std::vector<Archer*>{};
    MeshRenderer* quiver = homeArchers.empty() ? nullptr : homeArchers.front()->quivierMesh.Get();
    for (Archer* archer : castle.Archers(true)) {
        archer->TargetedEnemy = nullptr;
        archer->RemoveHat();
        archer->SetCostumeAndHat();
        if (quiver != nullptr && archer->quivierMesh && archer->quivierMesh.Get() != quiver)
            archer->quivierMesh->SetSharedMaterials(quiver->sharedMaterials());
        archer->gameObject()->SetActive(true);
    }
}

void Actor::ReleaseCastles() {
    for (const Ref<Castle>& ref : Castles) {
        Castle* castle = ref.Get();
        if (castle == nullptr) continue;
        for (const Ref<MeshRenderer>& mesh : castle->castleMeshes)
            if (Material* tinted = TintedMaterial(mesh)) Tint(*tinted, Color::white, Color::white);
        if (castle->Balista) castle->Balista->isInitialized = true;
        PaintRing(*castle, Color::white, Color::white);
        castle->castleIndex = 0;
        castle->EnableCastle(true);
    }
    if (Castle* home = HomeCastle(*this); home != nullptr && home->Balista)
        home->Balista->gameObject()->SetActive(false);
}

}  // namespace game
