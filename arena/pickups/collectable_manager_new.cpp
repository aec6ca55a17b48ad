/*
 * Spawns pick-ups in a loop that the kick-off starts, in one of two variants fixed in `Start`.
 * Each loop calls `SpawnAttempt`, which chooses a container, reserves a point through
 * `GetRandomSpawnPos` and passes both to `Spawn`; that hooks the pick-up's `OnBlow` and starts its
 * expiry. `AvailablityList` ties these together: a reserved point is released by a failed spawn, a
 * take or an expiry.
 */
#include "arena/pickups/collectable_manager_new.h"

#include <algorithm>

#include "arena/match/game_manager.h"
#include "arena/pickups/collectable.h"
#include "arena/pickups/collectable_manager.h"
#include "common/cohort_flags.h"
#include "engine/core/random.h"
#include "shell/kestrane.h"

namespace game {

void CollectableManagerNew::Start() {
    // Read once and captured by the handler, so the container list and the spawn loop belong to
    // the same variant.
    const bool updateVariant = CohortFlags::IsOn(AB::Update);
    if (updateVariant) containers = UpdateABContainers;
    AvailablityList.assign(SpawningTransform.size(), true);
    GameManager* gameManager = GameManager::Singleton();
    if (gameManager == nullptr) return;
    kickOff_ =
        gameManager->OnGameStart.Add([self = Ref<CollectableManagerNew>(this), updateVariant] {
            if (!self || !self->isActiveAndEnabled()) return;
            self->StartCoroutine(updateVariant ? self->UpdateSpawning() : self->PlainSpawning());
        });
}

// Removes the handler, so the game manager does not keep a callback to a destroyed spawner.
void CollectableManagerNew::OnDestroy() {
    if (GameManager* gameManager = GameManager::Singleton())
        gameManager->OnGameStart.Remove(kickOff_);
}

Vector3 CollectableManagerNew::GetRandomSpawnPos(bool& HasPoint, int& index) {
    const int count = static_cast<int>(std::min(SpawningTransform.size(), AvailablityList.size()));
    HasPoint = false;
    index = 0;
    if (count == 0) return Vector3::zero;
    // The random start is followed by a full circle: with 4 points and start 3 the order is 3, 0,
    // 1, 2. A usable point is therefore found if there is one.
    const int start = Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        const int i = (start + step) % count;
        if (!AvailablityList[i] || i == LastSpawnIndex || i == LastCollectedIndex ||
            !SpawningTransform[i])
            continue;
        HasPoint = true;
        index = i;
        // Reserved here, before anything stands on it, so the caller must see that `FreePoint` is
        // called later.
        AvailablityList[i] = false;
        LastSpawnIndex = i;
        return SpawningTransform[i]->position();
    }
    return Vector3::zero;
}

Routine CollectableManagerNew::PlainSpawning() {
    // The countdown is a member, so the take hook set in `Spawn` can restart it mid-count. It
    // falls in steps of one: a `SpawnTime` of 2.5 goes 1.5, 0.5, -0.5 and so waits three seconds.
    CurrentTime = SpawnTime;
    for (;;) {
        if (CurrentTime > 0.f) {
            CurrentTime -= 1.f;
            co_await WaitForSeconds(1.f);
            continue;
        }
        SpawnAttempt(false);
        CurrentTime = SpawnTime;
        // An interval of 0 or less still leaves the frame to the rest of the game.
        if (CurrentTime <= 0.f) co_await NextFrame();
    }
}

Routine CollectableManagerNew::UpdateSpawning() {
    for (;;) {
        if (SpawnTimeUpdateAB > 0.f)
            co_await WaitForSeconds(SpawnTimeUpdateAB);
        else
            co_await NextFrame();
        // A scan that wrapped around costs one more frame before the next interval starts.
        if (SpawnAttempt(true)) co_await NextFrame();
    }
}

bool CollectableManagerNew::Skipped(const CollectableContainer& container,
                                    bool updateVariant) const {
    if (!updateVariant) return container.MaxCount == 0;
    // Only live pick-ups count: one destroyed by other means no longer holds its place.
    const auto live =
        std::count_if(container.objects.begin(), container.objects.end(),
                      [](const Ref<GameObject>& go) { return static_cast<bool>(go); });
    // A `MaxCount` of 0 also switches a container off here, since 0 live pick-ups already reach
    // it.
    if (live >= container.MaxCount) return true;
    if (container.collectableType != Collectabletype::Question) return false;
    GameManager* gameManager = GameManager::Singleton();
    // Without a game manager or its UI manager the clock reads 0, which holds the question back.
    const float clock = gameManager != nullptr && gameManager->UIManager
                            ? gameManager->UIManager->TimePassed()
                            : 0.f;
    return clock < kQuestionAfterSeconds || !Kestrane::IsInterstitialAvailable();
}

// The first container that gets a point ends the attempt. With 3 containers and start 2 the order
// is 2, 0, 1: a spawn from 2 returns false, one from 0 or 1 returns true. If nothing spawns, the
// scan has wrapped unless it started at 0.
bool CollectableManagerNew::SpawnAttempt(bool updateVariant) {
    const int count = static_cast<int>(containers.size());
    if (count == 0 || SpawningTransform.empty()) return false;
    const int start = Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        const int k = (start + step) % count;
        if (Skipped(containers[k], updateVariant)) continue;
        bool hasPoint = false;
        int point = 0;
        GetRandomSpawnPos(hasPoint, point);
        if (!hasPoint) continue;
        Spawn(k, point, updateVariant);
        return k < start;
    }
    return start > 0;
}

// Takes over a point that is already reserved. The hooks name the container by its index `k`, so
// `containers` must keep its order and size while pick-ups are out.
void CollectableManagerNew::Spawn(int k, int point, bool updateVariant) {
    CollectableManager* catalogue = CollectableManager::singleton.OrFindOfType();
    CollectableContainer& container = containers[k];
    GameObject* object = catalogue != nullptr
                             ? catalogue->SpawnParticle(
                                   container.collectableType,
                                   SpawningTransform[point]->position() + Vector3::up * kSpawnLift)
                             : nullptr;
    auto* pickUp = object != nullptr ? object->GetComponent<Collectable>() : nullptr;
    if (pickUp == nullptr) {
        // Nothing stands on the point.
        FreePoint(point);
        return;
    }
    // A pick-up can outlive its spawner, so the hooks hold a `Ref` and test it.
    const Ref<CollectableManagerNew> self(this);
    if (!updateVariant) {
        pickUp->OnBlow.Add([self, point] {
            if (!self) return;
            self->CurrentTime = self->SpawnTime;
            self->FreePoint(point);
        });
        StartCoroutine(PlainExpiry(pickUp, container.DespawnDuraton, point));
        return;
    }
    const Ref<GameObject> go(object);
    container.objects.push_back(go);
    // Taking the pick-up frees its point, bars that point from the next choice and drops the
    // entry, which makes room under `MaxCount`.
    pickUp->OnBlow.Add([self, point, k, go] {
        if (!self) return;
        self->FreePoint(point);
        self->LastCollectedIndex = point;
        std::erase(self->containers[k].objects, go);
    });
    // The shrink is part of the life: 10 s becomes a wait of 9.8 s plus 0.2 s of shrinking. A
    // duration of 0 or less starts no expiry in this variant.
    if (container.DespawnDuraton > 0.f)
        StartCoroutine(
            IDespawn(go, container.DespawnDuraton - Collectable::kShrinkSeconds, point, k));
}

Routine CollectableManagerNew::PlainExpiry(Ref<Collectable> pickUp, float time, int index) {
    co_await WaitForSeconds(time);
    // A taken pick-up has already freed its point through the hook; freeing it again could release
    // a point since reserved for another.
    if (!pickUp || pickUp->Taken()) co_return;
    // The point is free as soon as the shrink begins, whereas `IDespawn` frees it when the shrink
    // ends.
    FreePoint(index);
    pickUp->ShrinkAway();
}

Routine CollectableManagerNew::IDespawn(Ref<GameObject> go, float time, int index, int container) {
    // Membership in the container's list stands for "not yet taken", because the take hook erases
    // the entry.
    const auto listed = [this, &go, container] {
        const auto& objects = containers[container].objects;
        return std::find(objects.begin(), objects.end(), go) != objects.end();
    };
    if (!listed()) co_return;
    co_await WaitForSeconds(time);
    // Gone, or taken and already shrinking: the collect hook freed its point.
    if (!go || !listed()) co_return;
    auto* pickUp = go->GetComponent<Collectable>();
    if (pickUp == nullptr || pickUp->Taken()) co_return;
    // Expiry raises no `OnBlow`, so the entry and the point are released here instead, and
    // `LastCollectedIndex` keeps the point of the last real take.
    pickUp->ShrinkAway([self = Ref<CollectableManagerNew>(this), go, index, container] {
        if (!self) return;
        std::erase(self->containers[container].objects, go);
        self->FreePoint(index);
    });
}

void CollectableManagerNew::FreePoint(int index) {
    if (index >= 0 && index < static_cast<int>(AvailablityList.size()))
        AvailablityList[index] = true;
}

}  // namespace game
