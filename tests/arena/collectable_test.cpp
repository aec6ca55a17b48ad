// Taking power-ups: the fighters' touch, the burst, and the question pad's capture rules.
#include "arena/pickups/collectable.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "tests/arena/power_up_fixture.h"

namespace game::testing {
namespace {

using Kind = Collectabletype;

// Covers the ordinary pick-ups, and is the base of the pad tests further down. Pick-ups are made
// from the fixture's templates, and the touch is simulated by passing their collider to the
// fighter by hand, so no test has to move anything into contact.
class TakePowerUpTest : public PowerUpTest {
protected:
    Collectable* PickUp(Kind kind) {
        return Instantiate(Template(kind), Vector3{0.f, 1.f, 0.f}, Quaternion::identity)
            ->GetComponent<Collectable>();
    }
    Collider* Trigger(Collectable* pickUp) { return pickUp->GetComponent<Collider>(); }
};

// `GetIgnoreLayerCollision` is true for a pair that physics skips, so "HitBox" is the one layer
// tried here that must read false. "PowerUp" is paired with itself as well: two pick-ups lying
// together must not trigger each other.
TEST_F(TakePowerUpTest, OnlyHitBoxesMeetPickUps) {
    const int powerUp = LayerMask::NameToLayer("PowerUp");
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(powerUp, LayerMask::NameToLayer("HitBox")));
    for (const char* other : {"Default", "Stones", "Thrown", "Collector", "Fighter", "PowerUp"})
        EXPECT_TRUE(Physics::GetIgnoreLayerCollision(powerUp, LayerMask::NameToLayer(other)))
            << other;
}

TEST_F(TakePowerUpTest, ATouchedPickUpBurstsOnceLogsItsKindAndIsGone) {
    Collectable* pickUp = PickUp(Kind::Magnet);
    int blows = 0;
    Actor* collector = nullptr;
    pickUp->OnBlow.Add([&] { ++blows; });
    pickUp->OnCollect().Add([&](Actor* a) { collector = a; });
    // The pick-up is destroyed during this test, after which the raw `pickUp` dangles. The `Ref`
    // turns false instead, so it can still be asked at the end.
    const Ref<GameObject> object(pickUp->gameObject());
    // As the hit box hands it on.
    Actor& touching = *hero;
    touching.OnTriggerEnter(Trigger(pickUp));
    // The second touch and the direct `BlowUp` come before any frame is stepped, while the object
    // still exists. One blow and one log line therefore show that being taken is remembered at
    // once, not only when the object goes.
    touching.OnTriggerEnter(Trigger(pickUp));
    pickUp->BlowUp(hero);
    EXPECT_EQ(blows, 1);
    EXPECT_EQ(collector, hero);
    EXPECT_EQ(TakenLines("Magnet taken by Hero"), 1);
    world.StepSeconds(0.3f);
    EXPECT_FALSE(object);
}

TEST_F(TakePowerUpTest, NothingIsTakenByAnArrowOrAnInactivePickUp) {
    struct Case {
        const char* name;
        bool arrow;
        bool active;
    };
    // Each case breaks a single condition: the arrow stays active and differs only by its tag,
    // while the shrinking one keeps its tag and has only `isactive` cleared.
    for (const Case c : {Case{"arrow", true, true}, Case{"shrinking", false, false}}) {
        Collectable* pickUp = PickUp(Kind::Health);
        pickUp->isactive = c.active;
        if (c.arrow) pickUp->gameObject()->tag = "Arrow";
        EXPECT_FALSE(Collectable::TryTake(*hero, Trigger(pickUp))) << c.name;
        EXPECT_FALSE(pickUp->Taken()) << c.name;
        Destroy(pickUp->gameObject());
    }
    EXPECT_EQ(TakenLines(), 0);
}

TEST_F(TakePowerUpTest, AnEnemyTakesAPickUpByTouch) {
    Level* level = MakeLevel([&](Level& l, Transform* root) {
        MakePileRig(l, root);
        MakePlayerSide(l, root, {0, 0, -5}, {0, 0, -10});
        MakeEnemy(l, root, {5, 0, 0}, {10, 0, 0});
    });
    Enemy* enemy = level->Enemies.front().Get();
    world.StepFrame();
    Collectable* pickUp = PickUp(Kind::Snail);
    static_cast<Actor*>(enemy)->OnTriggerEnter(Trigger(pickUp));
    EXPECT_TRUE(pickUp->Taken());
    EXPECT_EQ(TakenLines("Snail taken by Enemy"), 1);

    // A dead enemy ignores what it touches; a hero fallen for its revive offer does not.
    enemy->isAlive = false;
    // The same shield is offered to the dead enemy and then to the fallen hero, so the refusal
    // must also leave it takeable. The buff flag at the end shows that the effect was applied,
    // beyond the pick-up being marked as taken.
    Collectable* left = PickUp(Kind::Shield);
    static_cast<Actor*>(enemy)->OnTriggerEnter(Trigger(left));
    EXPECT_FALSE(left->Taken());
    hero->isAlive = false;
    static_cast<Actor*>(hero)->OnTriggerEnter(Trigger(left));
    EXPECT_TRUE(left->Taken());
    EXPECT_TRUE(hero->isShieldpBuffed);
}

TEST_F(TakePowerUpTest, EveryPickUpIsListedInTheOrderMadeUntilItIsGone) {
    // Positions are counted from `before`, so the test holds whatever the list already contains.
    // Once `first` is gone, `second` moves from `before + 1` to `before`.
    const std::size_t before = Collectable::All().size();
    Collectable* first = PickUp(Kind::Magnet);
    Collectable* second = PickUp(Kind::Shield);
    second->gameObject()->SetActive(false);  // an inactive one is listed too
    ASSERT_EQ(Collectable::All().size(), before + 2);
    EXPECT_EQ(Collectable::All()[before], first);
    EXPECT_EQ(Collectable::All()[before + 1], second);
    first->BlowUp(hero);
    world.StepSeconds(0.3f);
    ASSERT_EQ(Collectable::All().size(), before + 1);
    EXPECT_EQ(Collectable::All().back(), second);
}

// Two living fighters with one hit box each: `colliders[0]` belongs to the hero and `colliders[1]`
// to `other`. The tests report entering and leaving by calling the pad's trigger methods, and the
// pad fills or drains as frames are stepped.
class QuestionPadTest : public TakePowerUpTest {
protected:
    void SetUp() override {
        TakePowerUpTest::SetUp();
        pickUp = PickUp(Kind::Question);
        pad = pickUp->GetComponent<QuestionPickUp>();
        other = GameObject::Create("Other")->AddComponent<Hero>();
        for (Actor* fighter : {static_cast<Actor*>(hero), static_cast<Actor*>(other)}) {
            GameObject* box = GameObject::Create("HitBox", fighter->transform());
            colliders.push_back(box->AddComponent<SphereCollider>());
        }
        world.StepFrame();
    }
    /// Steps about `seconds` and returns the fill (-1 once the pick-up is gone).
    float After(float seconds) {
        world.StepSeconds(seconds);
        // Checked after stepping, because a capture destroys the pad in the meantime. The -1 tells
        // a pad that is gone from one that has drained to 0.
        return pad ? pad->FillAmount() : -1.f;
    }

    Collectable* pickUp = nullptr;
    Ref<QuestionPickUp> pad;
    Hero* other = nullptr;
    std::vector<Collider*> colliders;
};

TEST_F(QuestionPadTest, TheTouchIgnoresThePadAndAFighterAloneCapturesItInAboutASecond) {
    EXPECT_FALSE(Collectable::TryTake(*hero, Trigger(pickUp)));
    pad->OnTriggerEnter(colliders[0]);
    EXPECT_NEAR(After(0.9f), 0.9f, 0.05f);
    EXPECT_TRUE(pad->isEnabled);
    // The fill grows by about 1 per second, so 0.9 + 0.15 = 1.05 s is just past the capture, yet
    // early enough in the shrinking for the pad to be still there to inspect.
    world.StepSeconds(0.15f);
    ASSERT_TRUE(pad);
    EXPECT_FALSE(pad->isEnabled);
    EXPECT_TRUE(pickUp->Taken());
    EXPECT_EQ(TakenLines("Question taken by Hero"), 1);
    EXPECT_EQ(After(0.3f), -1.f);  // it shrank away
}

TEST_F(QuestionPadTest, LeavingDrainsTheFillAndASecondFighterHoldsIt) {
    pad->OnTriggerEnter(colliders[0]);
    EXPECT_NEAR(After(0.9f), 0.9f, 0.05f);
    pad->OnTriggerExit(colliders[0]);
    // Draining runs at the speed of filling: 0.9 less 0.5 s leaves about 0.4.
    EXPECT_NEAR(After(0.5f), 0.4f, 0.05f);
    pad->OnTriggerEnter(colliders[0]);
    pad->OnTriggerEnter(colliders[1]);
    pad->OnTriggerEnter(colliders[1]);  // listed once
    EXPECT_EQ(pad->ActorsEntered.size(), 2u);
    const float held = pad->FillAmount();
    // Two seconds would be enough to fill the pad from 0.4 or to empty it, so an unchanged value
    // means that neither happens while two fighters stand on it.
    EXPECT_FLOAT_EQ(After(2.f), held);
    EXPECT_TRUE(pad->isEnabled);
    pad->OnTriggerExit(colliders[0]);
    // `Other` is now alone and goes on from the held fill: 0.4 + 0.8 passes 1, and the capture is
    // credited to the fighter who remained.
    world.StepSeconds(0.8f);
    EXPECT_EQ(TakenLines("Question taken by Other"), 1);
}

TEST_F(QuestionPadTest, ADeadFighterIsDroppedAndNeverListed) {
    pad->OnTriggerEnter(colliders[0]);
    pad->OnTriggerEnter(colliders[1]);
    other->isAlive = false;
    // No exit is reported for the dead fighter; the pad drops it by itself during the frame.
    world.StepFrame();
    EXPECT_EQ(pad->ActorsEntered.size(), 1u);
    pad->OnTriggerEnter(colliders[1]);
    EXPECT_EQ(pad->ActorsEntered.size(), 1u);
    hero->isAlive = false;
    // With the last fighter dead the pad counts as empty, so the little it gained in the single
    // frame before drains away again.
    EXPECT_NEAR(After(0.5f), 0.f, 0.02f);
    EXPECT_TRUE(pad->ActorsEntered.empty());
    EXPECT_EQ(TakenLines(), 0);
}

}  // namespace
}  // namespace game::testing
