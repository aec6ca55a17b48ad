/*
 * Flies thrown objects through a trigger ring around the origin and checks when a near miss is
 * reported. The test moves the object itself and steps physics after each move; the detector's
 * report reaches RecordingScreens, installed as the game manager's UIManager, which stores the
 * position. A report is due when a projectile leaves the ring, not when it enters or vanishes
 * inside.
 */
#include "arena/actors/near_miss_dedector.h"

#include <gtest/gtest.h>

#include <vector>

#include "arena/actors/projectile.h"
#include "common/i_match_screens.h"
#include "tests/arena/arena_fixture.h"

namespace game {
namespace {

class RecordingScreens : public MonoBehaviour, public IMatchScreens {
public:
    std::vector<Vector3> nearMisses;
    void ShowGameOver() override {}
    void ShowWinGame() override {}
    void ShowTimeIsUp() override {}
    void ShowInGameHud(bool) override {}
    void ShowDefeated(const std::string&) override {}
    void PopNearMiss(Vector3 pos) override { nearMisses.push_back(pos); }
    float TimePassed() const override { return 0.f; }
};

class NearMissTest : public testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        screens = GameObject::Create("Screens")->AddComponent<RecordingScreens>();
        gameManager->UIManager = screens;
        GameObject* ring = GameObject::Create("NearMiss");
        ring->layer = LayerMask::NameToLayer("NearMiss");
        auto* trigger = ring->AddComponent<SphereCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetRadius(2.f);
        ring->AddComponent<NearMissDedector>();
    }

    static GameObject* Arrow(const Vector3& at) {
        GameObject* arrow = GameObject::Create("Arrow");
        arrow->layer = LayerMask::NameToLayer("Thrown");
        arrow->transform()->SetPosition(at);
        arrow->AddComponent<BoxCollider>()->SetIsTrigger(true);
        // Kinematic, so gravity does not pull it off the line that Fly sets.
        arrow->AddComponent<Rigidbody>()->SetIsKinematic(true);
        arrow->AddComponent<Projectile>();
        return arrow;
    }

    /// Moves `arrow` along x in steps of half a metre, a fixed step each.
    void Fly(GameObject* arrow, float fromX, float toX) {
        // Half a metre is small against the ring's radius of 2, so the object cannot jump across
        // it. Steps of 0.5 are exact in a float, so the end point is reached as well.
        for (float x = fromX; x <= toX; x += 0.5f) {
            arrow->transform()->SetPosition({x, 0.f, 0.5f});
            world.StepFrames(2);
        }
    }

    RecordingScreens* screens = nullptr;
};

TEST_F(NearMissTest, AnArrowThatPassesShowsOnePopUpWhereItLeft) {
    GameObject* arrow = Arrow({-5, 0, 0.5f});
    Fly(arrow, -5.f, 5.f);
    ASSERT_EQ(screens->nearMisses.size(), 1u);
    // At z 0.5 the ring spans x from about -1.94 to 1.94, so a report made on entry would have a
    // negative x.
    EXPECT_GT(screens->nearMisses[0].x, 1.5f);  // on the far side of the ring
}

TEST_F(NearMissTest, AnArrowRemovedInsideOrAnythingElseShowsNone) {
    GameObject* arrow = Arrow({-5, 0, 0.5f});
    Fly(arrow, -5.f, 0.f);
    arrow->SetActive(false);  // it hit the hero and went back to its pool
    world.StepFrames(4);

    GameObject* brick = GameObject::Create("Brick");
    brick->layer = LayerMask::NameToLayer("Thrown");
    brick->AddComponent<BoxCollider>()->SetIsTrigger(true);
    brick->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // Same layer, trigger and body as an arrow; what it lacks is the Projectile component, and
    // that alone must keep the detector quiet.
    Fly(brick, -5.f, 5.f);
    EXPECT_TRUE(screens->nearMisses.empty());
}

}  // namespace
}  // namespace game
