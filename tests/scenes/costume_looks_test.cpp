// The hero dressed in what the shop equipped, the looks of the shop's items, and catalogue loads
// that fail or outlive their fighter.
#include "scenes/costume_looks.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "arena/actors/appearance.h"
#include "arena/actors/new_character.h"
#include "arena/actors/womanizer.h"
#include "engine/io/player_prefs.h"
#include "engine/render/material.h"
#include "scenes/actor_rig.h"
#include "scenes/level_builder.h"
#include "tests/arena/arena_fixture.h"

namespace game::testing {
namespace {

// Builds heroes from the stored shop choice, so each test sets hat and costume the way the shop
// leaves them.
class CostumeLooksTest : public ArenaTest {
protected:
    /// A fighter with the program's body and head rig, dressed from the stored choice.
    Hero* Dressed(int hat, int costume, bool start = true) {
        PlayerPrefs::SetInt("ShopCategoryData00", hat);
        PlayerPrefs::SetInt("ShopCategoryData01", costume);
        GameObject* object = GameObject::Create("DressedHero");
        // The object stays inactive while body, renderer and rig are fitted, and is switched on
        // last, so the hero wakes up with its parts in place.
        object->SetActive(false);
        GameObject* body = scenes::LevelBuilder::MakeActorBody(object->transform(), Color::blue);
        auto* dressed = object->AddComponent<Hero>();
        dressed->renderer = body->GetComponent<MeshRenderer>();
        scenes::ActorRig::Fit(*dressed);
        object->SetActive(true);
        // With start false no frame is run, which lets a test add something to the scene before
        // the hero's first frame.
        if (start) world.StepFrame();  // it reads the choice when it starts
        return dressed;
    }
    int Logged(const std::string& part) const {
        int count = 0;
        for (const auto& line : world.log().Lines())
            if (line.text.find(part) != std::string::npos) ++count;
        return count;
    }
};

TEST_F(CostumeLooksTest, TheHeroWearsTheEquippedHatAndCostume) {
    scenes::CostumeLooks::Register();
    Hero* character = Dressed(5, 15);
    Hero* skinned = Dressed(0, 11);
    Hero* bareHeaded = Dressed(0, 15);
    world.StepFrames(3);
    // No shop hat: the plain cap went with the body the character replaced.
    EXPECT_FALSE(bareHeaded->renderer->enabled());
    EXPECT_FALSE(bareHeaded->DefaultHat->enabled());

    EXPECT_EQ(character->hatID, 5);
    EXPECT_EQ(character->CostumeId, 15);
    ASSERT_TRUE(character->Hatrig);
    Transform* hat = character->Hatrig->Find("hat_5");
    ASSERT_NE(hat, nullptr);
    EXPECT_TRUE(hat->gameObject()->activeSelf());
    EXPECT_FALSE(character->DefaultHat->enabled());
    auto* womanizer = character->GetComponent<Womanizer>();
    ASSERT_NE(womanizer, nullptr);
    EXPECT_TRUE(womanizer->enabled());
    ASSERT_TRUE(womanizer->newCharacter);
    EXPECT_EQ(womanizer->newCharacter->gameObject()->name, "Char4");
    EXPECT_FALSE(character->HatRigFallow);
    EXPECT_EQ(character->Hatrig->parent(), womanizer->newCharacter->headTopTransform.Get());
    EXPECT_FALSE(character->renderer->enabled());
    EXPECT_EQ(womanizer->realBones.size(), womanizer->newCharacter->bones.size());

    EXPECT_TRUE(skinned->DefaultHat->enabled());
    EXPECT_EQ(skinned->GetComponent<Womanizer>(), nullptr);
    const auto& materials = skinned->renderer->sharedMaterials();
    ASSERT_EQ(materials.size(), 2u);
    ASSERT_NE(materials[1], nullptr);
    EXPECT_EQ(materials[1]->color(), scenes::CostumeLooks::Costume(11).body);
}

TEST_F(CostumeLooksTest, AFailedLoadKeepsTheDefaultLookAndSaysSo) {
    // Nothing registered: neither the hat nor the character can load.
    Hero* dressed = Dressed(5, 15);
    world.StepFrames(3);
    EXPECT_TRUE(dressed->DefaultHat->enabled());
    EXPECT_TRUE(dressed->renderer->enabled());
    EXPECT_TRUE(dressed->HatRigFallow);
    EXPECT_EQ(dressed->GetComponent<Womanizer>(), nullptr);
    // One line for the hat and one for the character; each load fails and is reported on its own.
    EXPECT_EQ(Logged("did not load; the default look stays"), 2);
}

/// Destroys its target at the end of the first frame it sees.
class Remover : public MonoBehaviour {
public:
    Ref<GameObject> target;
    // LateUpdate comes after the frame's starts and updates, so the target has already asked for
    // its hat when it is destroyed. The Ref turns empty after that, and later frames do nothing.
    void LateUpdate() override {
        if (target) Destroy(target.Get());
    }
};

TEST_F(CostumeLooksTest, ALoadThatOutlivesItsFighterIsThrownAway) {
    scenes::CostumeLooks::Register();
    Hero* dressed = Dressed(7, 0, false);
    // Taken now because the hero is gone by the time the holder is examined.
    const Ref<Transform> holder = dressed->Hatrig;
    // Gone in the frame it starts and asks for its hat; the hat arrives a frame later.
    GameObject::Create("Remover")->AddComponent<Remover>()->target = dressed->gameObject();
    world.StepFrames(3);
    ASSERT_TRUE(holder) << "the holder follows the head from the scene root";
    EXPECT_EQ(holder->parent(), nullptr);
    // The hat that arrives late must not be hung on the holder left behind.
    EXPECT_EQ(holder->childCount(), 0);
}

TEST_F(CostumeLooksTest, EveryHatAndCostumeLooksItsOwn) {
    // Reduces a piece to what tells it apart here: shape, width, height and colour. Depth is left
    // out, so two pieces that differ only in scale.z count as the same.
    const auto key = [](const scenes::LookPiece& p) {
        return std::make_tuple(static_cast<int>(p.shape), p.scale.x, p.scale.y, p.color.r,
                               p.color.g, p.color.b);
    };
    // Starting b at a + 1 compares each pair once and no hat with itself: for three hats 0-1, 0-2
    // and 1-2. One difference in crown or trim is enough.
    for (int a = 0; a < scenes::CostumeLooks::kHats; ++a)
        for (int b = a + 1; b < scenes::CostumeLooks::kHats; ++b) {
            const auto& x = scenes::CostumeLooks::Hat(a);
            const auto& y = scenes::CostumeLooks::Hat(b);
            EXPECT_TRUE(key(x.crown) != key(y.crown) || key(x.trim) != key(y.trim))
                << "hats " << a << " and " << b;
        }
    for (int a = 0; a < scenes::CostumeLooks::kCostumes; ++a)
        for (int b = a + 1; b < scenes::CostumeLooks::kCostumes; ++b) {
            const auto& x = scenes::CostumeLooks::Costume(a);
            const auto& y = scenes::CostumeLooks::Costume(b);
            EXPECT_TRUE(x.body != y.body || x.bodyShape != y.bodyShape ||
                        key(x.addOn) != key(y.addOn))
                << "costumes " << a << " and " << b;
        }
}

}  // namespace
}  // namespace game::testing
