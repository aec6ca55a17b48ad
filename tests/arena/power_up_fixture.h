// PowerUpTest: an arena world with a pick-up catalogue of plain templates (a trigger and the
// `Collectable`; the question template carries its pad), a spawner with spawn points in a row, a
// match clock the test sets, and a scripted ad SDK whose interstitial readiness the test sets.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/qv_ad_inner_core.h"
#include "ads/vantor_ad_manager.h"
#include "ads/vantor_main_thread_dispatcher.h"
#include "arena/pickups/collectable.h"
#include "arena/pickups/collectable_manager.h"
#include "arena/pickups/collectable_manager_new.h"
#include "arena/pickups/question_pick_up.h"
#include "common/i_match_screens.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/physics/sphere_collider.h"
#include "tests/ads/fake_ad_sdk.h"
#include "tests/arena/arena_fixture.h"

namespace game::testing {

/// End screens that do nothing and a clock the test sets.
class StubScreens : public MonoBehaviour, public IMatchScreens {
public:
    float clock = 0.f;
    void ShowGameOver() override {}
    void ShowWinGame() override {}
    void ShowTimeIsUp() override {}
    void ShowInGameHud(bool) override {}
    void ShowDefeated(const std::string&) override {}
    void PopNearMiss(Vector3) override {}
    float TimePassed() const override { return clock; }
};

class PowerUpTest : public ArenaTest {
protected:
    using Container = CollectableManagerNew::CollectableContainer;

    void SetUp() override {
        ArenaTest::SetUp();
        QVAdInnerCore::ResetSharedState();
        VantorAdManager::SetSdk(&sdk);
        VantorMainThreadDispatcher::Instance();
        QVAdInnerCore::Instance();
        screens = GameObject::Create("Screens")->AddComponent<StubScreens>();
        gameManager->UIManager = screens;
        // Seconds stepped are seconds of game time.
        Time::SetTimeScale(1.f);
        GameObject* catalogue = GameObject::Create("CollectableManager");
        catalogue->SetActive(false);
        auto* manager = catalogue->AddComponent<CollectableManager>();
        const Prefab* CollectableManager::*const slots[] = {
            &CollectableManager::Health,  &CollectableManager::SpeedUp, &CollectableManager::Shield,
            &CollectableManager::Adder,   &CollectableManager::Magnet,  &CollectableManager::Double,
            &CollectableManager::Cloud,   &CollectableManager::Meteor,  &CollectableManager::Snail,
            &CollectableManager::Question};
        for (int i = 0; i < 10; ++i)
            manager->*slots[i] = &Template(static_cast<Collectabletype>(i));
        catalogue->SetActive(true);
    }

    /// A pick-up template: a trigger on the layer "PowerUp" with its `Collectable`.
    static const Prefab& Template(Collectabletype type) {
        static std::vector<std::unique_ptr<Prefab>> all = [] {
            std::vector<std::unique_ptr<Prefab>> made;
            for (int i = 0; i < static_cast<int>(Collectabletype::NumberOfTypes); ++i)
                made.push_back(std::make_unique<Prefab>(
                    Prefab{"PickUp", [i](Transform* parent) { return MakePickUp(parent, i); }}));
            return made;
        }();
        return *all[static_cast<std::size_t>(type)];
    }
    static GameObject* MakePickUp(Transform* parent, int kind) {
        const auto type = static_cast<Collectabletype>(kind);
        GameObject* object = GameObject::Create(std::string(Collectable::Name(type)), parent);
        object->layer = LayerMask::NameToLayer("PowerUp");
        auto* trigger = object->AddComponent<SphereCollider>();
        trigger->SetIsTrigger(true);
        auto* pickUp = object->AddComponent<Collectable>();
        pickUp->Ctype = type;
        if (type == Collectabletype::Question)
            object->AddComponent<QuestionPickUp>()->collectable = pickUp;
        return object;
    }

    /// A spawner with `points` spawn points 3 m apart and `kinds` as both variants' containers.
    CollectableManagerNew* MakeSpawner(int points, const std::vector<Container>& kinds) {
        GameObject* object = GameObject::Create("CollectableManagerNew");
        object->SetActive(false);
        auto* spawner = object->AddComponent<CollectableManagerNew>();
        for (int i = 0; i < points; ++i) {
            GameObject* point = GameObject::Create("SpawnPoint", object->transform());
            point->transform()->SetPosition({3.f * static_cast<float>(i), 0.5f, 20.f});
            spawner->SpawningTransform.emplace_back(point->transform());
        }
        spawner->containers = kinds;
        spawner->UpdateABContainers = kinds;
        object->SetActive(true);
        return spawner;
    }
    /// Lets the spawner start, then kicks the match off.
    void KickOff() {
        world.StepFrame();
        gameManager->OnGameStart.Invoke();
    }

    /// The pick-ups lying in the arena that can still be taken.
    static std::vector<Collectable*> Live() {
        std::vector<Collectable*> live;
        for (Collectable* pickUp : FindObjectsOfType<Collectable>())
            if (!pickUp->Taken() && !pickUp->gameObject()->IsDestroying()) live.push_back(pickUp);
        return live;
    }
    int TakenLines(const std::string& kind = "") const {
        int lines = 0;
        for (const auto& line : world.log().Lines())
            if (line.text.rfind("Power-up " + kind, 0) == 0 &&
                line.text.find(" taken by ") != std::string::npos)
                ++lines;
        return lines;
    }

    testing::FakeAdSdk sdk;
    StubScreens* screens = nullptr;
};

}  // namespace game::testing
