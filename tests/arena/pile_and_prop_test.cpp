// Level-design pieces among the bricks: a pile recording its refill spots and the breakable prop.
#include <gtest/gtest.h>

#include <vector>

#include "arena/pickups/box_breakable.h"
#include "arena/pickups/pile.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

using PileAndPropTest = engine::testing::WorldTest;

TEST_F(PileAndPropTest, APileRecordsItsBricksWorldPositionsInOrderAndAnEmptyOneHides) {
    GameObject* rig = GameObject::Create("PileRig");
    // The offset makes local and world positions differ, so recording local ones would fail the
    // check.
    rig->transform()->SetPosition({10, 0, 0});
    auto* pile = GameObject::Create("Pile", rig->transform())->AddComponent<Pile>();
    const std::vector<Vector3> local{{1, 0.12f, 0}, {-1, 0.12f, 2}};
    for (const Vector3& at : local)
        GameObject::Create("Brick", pile->transform())->transform()->SetLocalPosition(at);
    // A stale entry: recording has to replace the list, not add to it, or the size would be 3.
    pile->positions = {{99, 99, 99}};
    pile->GetPositions();
    ASSERT_EQ(pile->positions.size(), 2u);
    for (std::size_t i = 0; i < local.size(); ++i)
        EXPECT_LT(Vector3::Distance(pile->positions[i], local[i] + Vector3{10, 0, 0}), 1e-4f);
    EXPECT_TRUE(pile->gameObject()->activeSelf());

    auto* empty = GameObject::Create("EmptyPile", rig->transform())->AddComponent<Pile>();
    // With no bricks to record, the pile hides itself and keeps the positions it already had.
    empty->positions = {{1, 0, 1}};
    empty->GetPositions();
    EXPECT_FALSE(empty->gameObject()->activeSelf());
    EXPECT_EQ(empty->positions.size(), 1u);
}

class BoxBreakableTest : public engine::testing::WorldTest {
protected:
    /// A crate of two planks with its body, resting in the air without gravity.
    BoxBreakable* MakeCrate() {
        GameObject* crate = GameObject::Create("Crate");
        crate->transform()->SetPosition({0, 5, 0});
        for (float x : {-0.5f, 0.5f}) {
            GameObject* plank = GameObject::Create("Plank", crate->transform());
            plank->transform()->SetLocalPosition({x, 0, 0});
        }
        crate->AddComponent<BoxCollider>();
        auto* prop = crate->AddComponent<BoxBreakable>();
        prop->rb = crate->AddComponent<Rigidbody>();
        // Without gravity the crate stays at height 5, where the planks are looked for after the
        // break.
        prop->rb->SetUseGravity(false);
        return prop;
    }
};

TEST_F(BoxBreakableTest, AHardKnockBreaksItFourTimesInTenAndFastFlightAlways) {
    struct Case {
        float impulse;
        int roll;  // -1: no knock, the prop flies at `speed`
        float speed;
        bool breaks;
    };
    // Rolls of 6 and up break the crate, which is four of ten values; 5 does not. The impulse has
    // to exceed 5 before a roll is made, and flight breaks it between 9.9 and 10.5 without one.
    for (const Case& c :
         {Case{5.f, 9, 0.f, false}, Case{5.1f, 6, 0.f, true}, Case{5.1f, 5, 0.f, false},
          Case{0.f, -1, 9.9f, false}, Case{0.f, -1, 10.5f, true}}) {
        BoxBreakable* prop = MakeCrate();
        // The reference turns false once the crate is destroyed, so it can be tested after the
        // frame in which that happens.
        const Ref<GameObject> crate(prop->gameObject());
        // A roll queued but not drawn would stay for later cases: the 9 would be used in place of
        // the 6, and the 6 in place of the 5, breaking a crate that should hold.
        if (c.roll >= 0) {
            // A knock of exactly 5 does not even roll.
            if (c.impulse > BoxBreakable::kBreakImpulse) world.random().PushInt(c.roll);
            prop->OnCollisionEnter(engine::Collision(prop->GetComponent<BoxCollider>(),
                                                     prop->GetComponent<BoxCollider>(), {}, false,
                                                     {0, c.impulse, 0}, {}));
        } else {
            prop->rb->SetVelocity({c.speed, 0, 0});
        }
        world.StepFrame();
        EXPECT_EQ(static_cast<bool>(crate), !c.breaks) << c.impulse << " " << c.speed;
        if (c.breaks) {
            std::vector<GameObject*> planks;
            // MakeCrate gives the planks no body, so finding them by Rigidbody shows that the
            // break added one.
            for (Rigidbody* body : engine::FindObjectsOfType<Rigidbody>())
                if (body->gameObject()->name == "Plank") planks.push_back(body->gameObject());
            ASSERT_EQ(planks.size(), 2u);
            for (GameObject* plank : planks) {
                // Detached planks outlive the crate, which is destroyed together with its
                // children.
                EXPECT_EQ(plank->transform()->parent(), nullptr);
                EXPECT_NEAR(plank->transform()->position().y, 5.f, 0.5f);
                // Loose planks would otherwise be counted again by the next case that breaks.
                engine::Destroy(plank);
            }
        } else {
            engine::Destroy(crate.Get());
        }
        world.StepFrame();
    }
}

}  // namespace
}  // namespace game
