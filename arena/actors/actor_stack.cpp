#include "arena/actors/actor.h"

#include <algorithm>
#include <string>

#include "arena/actors/rig_builder.h"
#include "arena/camera_input/kamerin_shake.h"
#include "arena/match/level.h"
#include "arena/pickups/block.h"
#include "engine/anim/animator.h"
#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/layer_mask.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "shell/simple_block_pool.h"

namespace game {

namespace {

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
    // Capped here too: before kick-off nothing else clamps the reach, and a pile at the spawn
    // would otherwise widen it over the whole arena within a frame.
    if (CollectCollider)
        CollectCollider->SetRadius(
            std::min(CollectCollider->radius() + kPickUpGrowth, kMaxPickUpRadius));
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

}  // namespace game
