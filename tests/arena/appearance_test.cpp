// What enemies draw to wear by saved level, and the full-body character's bone copy.
#include "arena/actors/appearance.h"

#include <gtest/gtest.h>

#include <string>

#include "arena/actors/new_character.h"
#include "arena/actors/womanizer.h"
#include "engine/core/random.h"
#include "engine/io/player_prefs.h"
#include "tests/arena/arena_fixture.h"

namespace game::testing {
namespace {

class AppearanceTest : public ArenaTest {};

// Counts over many draws. A character is also counted as a costume, and a draw with the costume or
// the hat outside its range adds one to outOfRange.
struct Tally {
    int costumes = 0;
    int characters = 0;
    int hats = 0;
    int outOfRange = 0;
};

// Draws a costume and then a hat in each round. Both use the shared random state, so the caller
// seeds it first to get the same tally every time.
Tally Draw(int level, bool characters, int draws) {
    Tally tally;
    for (int i = 0; i < draws; ++i) {
        const int costume = Appearance::DrawEnemyCostume(level, characters);
        const int hat = Appearance::DrawEnemyHat(level);
        tally.costumes += costume > 0;
        tally.characters += costume >= Appearance::kFirstCharacter;
        tally.hats += hat > 0;
        tally.outOfRange += costume < 0 || costume > Appearance::kLastCostume || hat < 0 ||
                            hat > Appearance::kEnemyHats;
    }
    return tally;
}

TEST_F(AppearanceTest, EnemiesDressBetterTheHigherTheSavedLevel) {
    constexpr int kDraws = 4000;
    // From level 3 the costume share starts at 0.20 and the hat share at 0.45, and both grow by
    // 0.02 a level up to 1. Level 10 gives 0.20 + 7 * 0.02 = 0.34 and 0.59, while at level 31 hats
    // would reach 1.01 and stop at 1. Levels 1 and 2 give nothing, even with characters allowed.
    const struct {
        int level;
        bool characters;
        double costumeShare;
        double hatShare;
    } cases[] = {{1, true, 0.0, 0.0},     {2, true, 0.0, 0.0},    {3, false, 0.20, 0.45},
                 {10, false, 0.34, 0.59}, {31, false, 0.76, 1.0}, {43, false, 1.0, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Random::InitState(7);
        const Tally tally = Draw(c.level, c.characters, kDraws);
        // With 4000 draws the standard deviation of a share is at most about 0.008, so 0.03 leaves
        // room for chance but not for a neighbouring row's share.
        EXPECT_NEAR(tally.costumes / double(kDraws), c.costumeShare, 0.03);
        EXPECT_NEAR(tally.hats / double(kDraws), c.hatShare, 0.03);
        EXPECT_EQ(tally.outOfRange, 0);
        EXPECT_EQ(tally.characters, 0);
    }
}

TEST_F(AppearanceTest, CharactersComeOnlyWithBundlesAndAnOwnedBundleItem) {
    Random::InitState(11);
    // About 64 in 99 of the dressed enemies at level 43 swap their skin for a character.
    const Tally unlocked = Draw(43, true, 3000);
    // Every enemy is dressed at level 43, so the share of all draws equals the share of dressed
    // ones, about 0.65.
    EXPECT_NEAR(unlocked.characters / 3000.0, 64.0 / 99.0, 0.03);

    EXPECT_FALSE(Appearance::CharactersUnlocked());
    // The cohort alone does not unlock characters, and neither does the saved item alone: going
    // back to Control1 at the end locks them again while the item stays owned.
    UseCohort(AB::Bundels);
    EXPECT_FALSE(Appearance::CharactersUnlocked());
    PlayerPrefs::SetInt("IsOpen_ShopCategoryData01_10", 1);  // a skin item does not count
    EXPECT_FALSE(Appearance::CharactersUnlocked());
    PlayerPrefs::SetInt("IsOpen_ShopCategoryData01_11", 1);
    EXPECT_TRUE(Appearance::CharactersUnlocked());
    UseCohort(AB::Control1);
    EXPECT_FALSE(Appearance::CharactersUnlocked());
}

TEST_F(AppearanceTest, CostumeNumbersNameTheirAssets) {
    EXPECT_EQ(Appearance::SkinPath(11), "Mats/skin_11");
    // Character keys count from costume 12, so the number in the key is the costume less 11: 15
    // gives "Char4".
    EXPECT_EQ(Appearance::CharacterKey(15), "Char4");
    EXPECT_EQ(Appearance::CharacterKey(12), "Char1");
    EXPECT_EQ(Appearance::HatKey(3), "hat_3");
}

/// A chain of `count` bones named like a rig's, under `parent`; returns its root.
Transform* Chain(Transform* parent, int count) {
    // Stays null when `count` is 0. Otherwise each new bone becomes the parent of the next, which
    // makes one unbranched line below the hips.
    Transform* root = nullptr;
    for (int i = 0; i < count; ++i) {
        Transform* bone =
            GameObject::Create(i == 0 ? "mixamorig:Hips" : "mixamorig:Bone" + std::to_string(i),
                               parent)
                ->transform();
        if (root == nullptr) root = bone;
        parent = bone;
    }
    return root;
}

TEST_F(AppearanceTest, RigsOfDifferentLengthsPairUpAsFarAsTheShorterGoes) {
    // One pair has the longer rig on the fighter, the other on the character, so running past the
    // end of either list would show.
    for (const auto& [fighterBones, characterBones] : {std::pair{5, 3}, std::pair{2, 4}}) {
        SCOPED_TRACE(std::to_string(fighterBones) + " against " + std::to_string(characterBones));
        GameObject* fighter = GameObject::Create("Fighter");
        auto* actor = fighter->AddComponent<Enemy>();
        actor->RotateRig = fighter->transform();
        Transform* hips = Chain(fighter->transform(), fighterBones);
        GameObject* model = GameObject::Create("Char");
        Transform* modelHips = Chain(model->transform(), characterBones);
        auto* character = model->AddComponent<NewCharacter>();
        character->hipTransform = modelHips;
        // Called by hand once hipTransform is set, because the bones are collected from there.
        character->Awake();
        ASSERT_EQ(character->bones.size(), static_cast<std::size_t>(characterBones));

        auto* womanizer = fighter->AddComponent<Womanizer>();
        womanizer->SetCharacter(*character);
        // The fighter's list keeps its full length and is not cut to the shorter rig; the pairing
        // stops early in MatchBonesProperties instead.
        EXPECT_EQ(womanizer->realBones.size(), static_cast<std::size_t>(fighterBones));
        hips->SetRotation(Quaternion::Euler({0.f, 40.f, 0.f}));
        // The copied hips sit one unit higher than the fighter's, so a local height of 2 is
        // expected as 3 on the character.
        hips->SetLocalPosition({0.f, 2.f, 0.f});
        womanizer->MatchBonesProperties();
        EXPECT_NEAR(character->bones[0]->eulerAngles().y, 40.f, 0.01f);
        EXPECT_NEAR(character->hipTransform->localPosition().y, 3.f, 1e-4f);
        // SetCharacter also hangs the model under the fighter, so it moves along with it.
        EXPECT_EQ(character->transform()->parent(), fighter->transform());
    }
}

}  // namespace
}  // namespace game::testing
