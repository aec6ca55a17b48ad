#include "arena/actors/actor.h"

#include <algorithm>
#include <string>

#include "arena/actors/enemy.h"
#include "arena/actors/health_bar_behaviour.h"
#include "arena/actors/hero.h"
#include "arena/actors/rig_builder.h"
#include "arena/castles/balista.h"
#include "arena/castles/castle.h"
#include "arena/castles/circle_shape.h"
#include "arena/castles/upgrade_interstitial.h"
#include "arena/match/game_manager.h"
#include "arena/match/level.h"
#include "arena/pickups/block.h"
#include "common/cohort_flags.h"
#include "engine/anim/animator.h"
#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/outline.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "shell/audio_groups.h"
#include "shell/m_events.h"
#include "shell/simple_block_pool.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

int SavedLevel() {
    UserDataManager* data = UserDataManager::Singleton();
    return data != nullptr ? data->UserData.Progress.Level : 1;
}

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
        // Set on every other frame only, so each intake pass starts from a fresh mark.
        castle->isActorInsideDropArea =
            IsInsideDropCircle(*castle) && !castle->isActorInsideDropArea && !BackStack.empty();
    }
}

void Actor::UpdatePickUpRadius() {
    if (!CollectCollider) return;
    if (!isMagnetBuffed)
        CollectCollider->SetRadius(
            std::clamp(CollectCollider->radius(), kMinPickUpRadius, kMaxPickUpRadius));
    if (MultiCollectTimer > 0.f)
        MultiCollectTimer -= Time::deltaTime();
    else if (!isMagnetBuffed)
        CollectCollider->SetRadius(
            std::max(CollectCollider->radius() - kPickUpShrink, kMinPickUpRadius));
}

void Actor::LateUpdate() {
    if (HatRigFallow && Hatrig && HatRigReference)
        Hatrig->SetPositionAndRotation(HatRigReference->position(), HatRigReference->rotation());
}

void Actor::SetRig(bool on) {
    if (rigBuilder) rigBuilder->SetEnabled(on);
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
    if (block.rb) block.rb->SetIsKinematic(false);
    block.gameObject()->layer = LayerMask::NameToLayer("UnCollectable");
    block.SetBackToLevelMat();
    if (block.collider) block.collider->SetEnabled(true);
    if (Level* arena = level.Get()) {
        block.JoinLevel(arena);
        if (std::find(arena->ActiveBlocks.begin(), arena->ActiveBlocks.end(), block.transform()) ==
            arena->ActiveBlocks.end())
            arena->ActiveBlocks.emplace_back(block.transform());
    }
}

Block* Actor::DropCubes(bool returnblockRandom) {
    if (isShieldpBuffed) return nullptr;
    if (dynamic_cast<Hero*>(this) != nullptr) Haptics::Play(HapticType::Failure);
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

void Actor::Die() {
    isAlive = false;
    DropCubes(false);
    ReleaseCastles();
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
            auto* enemy = dynamic_cast<Enemy*>(this);
            if (enemy != nullptr) enemy->StopForPour();
            if (BackStack.size() == 1) SetRig(false);
            if (BackStack.empty()) {
                if (enemy != nullptr && enemy->agent && enemy->agent->isStopped) {
                    enemy->GoBackToCollect();
                    enemy->ResumeAfterPour();
                }
                continue;
            }
            if (PourIntoNeutral(*castle)) {
                // The castle left the list: the next one moved into its place waits a pass.
                co_await AfterCapture();
            }
            co_await WaitForSeconds(Castle::kPourSeconds);
            if (enemy != nullptr) enemy->ResumeAfterPour();
        }
        co_await NextFrame();
    }
}

bool Actor::PourIntoNeutral(Castle& castle) {
    const bool hero = dynamic_cast<Hero*>(this) != nullptr;
    castle.StackCount += hero ? kHeroNeutralBrick : kEnemyNeutralBrick;
    if (hero)
        if (AudioGroups* audio = AudioGroups::singleton.Get()) audio->PlayStoneDropClip(true, 1.f);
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
    if (dynamic_cast<Hero*>(this) == nullptr) co_return;
    UpgradeInterstitial::Request();
    if (M_Events* events = M_Events::I()) events->NeutraizedCastle(SavedLevel());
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
    const bool hero = dynamic_cast<Hero*>(this) != nullptr;
    if (CohortFlags::IsOn(AB::Tutorial) && PlayerPrefs::GetInt("FirstCastle", 0) == 0) {
        if (castle.indicator) castle.indicator->SetActive(false);
        if (hero) PlayerPrefs::SetInt("FirstCastle", 1);
    }
    if (hero)
        if (AudioGroups* audio = AudioGroups::singleton.Get()) audio->PlayCastleUpgrade(1);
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
