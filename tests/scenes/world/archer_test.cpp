// Castle archers: the targets they draw from the attack circle, their arrows' flight and hits, a
// level change under them, the hero's death, the dance of a won match and how they are dressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "arena/actors/projectile.h"
#include "arena/castles/archer.h"
#include "arena/castles/bow_weapon.h"
#include "arena/castles/castle.h"
#include "engine/audio/audio_service.h"
#include "engine/core/objects.h"
#include "scenes/archer_prefab.h"
#include "scenes/castle_prefab.h"
#include "scenes/costume_looks.h"
#include "scenes/effect_prefabs.h"
#include "shell/simple_pool.h"
#include "shell/user_data_manager.h"
#include "tests/scenes/world/brick_loop_fixture.h"

namespace game::testing {
namespace {

class ArcherTest : public BrickLoopTest {
protected:
    void SetUp() override {
        BrickLoopTest::SetUp();
        // Arrows are spawned from SimplePool, so the pool has to stand before the first archer
        // shoots.
        scenes::MakePoolSystem(nullptr);
    }
    /// An enemy at `at`, listed by the level, its home castle far away.
    Enemy* MakeFoe(Level& level, const std::string& name, const Vector3& at) {
        Enemy* foe = MakeFighter(name, at);
        // For a foe at {20, 0, 20} this is 20 units away, far beyond the radius 4 of a level-1
        // attack circle, so the foe's own archers keep out of the fights near the hero's castle.
        Castle* home =
            scenes::CastlePrefab::Build(name + "Castle", nullptr, {at.x, 0, 40}, foe->color);
        // The tie is made from both ends: the tests reach this castle through foe->Castles[0],
        // while its archers find whose look to wear through ActorBelong.
        home->ActorBelong = foe;
        foe->Castles.emplace_back(home);
        level.Enemies.emplace_back(foe);
        level.Actors.emplace_back(foe);
        level.Damageable.emplace_back(foe);
        return foe;
    }
    /// Inside the hero castle's level-1 attack circle (radius 4).
    static Vector3 Inside(float x, float z) { return kHeroCastle + Vector3{x, 0, z}; }
    /// The player's saved level, which decides whether rivals dress up.
    void SaveLevel(int level) {
        // This creates the manager object itself, so it is called once in a test, ahead of
        // MakeArena and MakeFoe, and the level is in place before a rival dresses.
        GameObject::Create("UserDataManager")
            ->AddComponent<UserDataManager>()
            ->UserData.Progress.Level = level;
    }
    /// Whether a hat `key` is shown on the archer (taken-off hats stay under the holder, hidden).
    static bool Wears(const Archer& archer, const std::string& key) {
        // A hidden hat of the right name does not end the search, since the same hat may hang
        // there a second time and be shown.
        for (const Transform* hat : archer.Hatrig->children())
            if (hat->gameObject()->name == key && hat->gameObject()->activeSelf()) return true;
        return false;
    }
    // Slot 1 holds the costume's material and the slot before it the owner's colour, which the
    // tests read through sharedMaterial(). With a single slot there is no skin and the result is
    // null.
    static const Material* Skin(const Archer& archer) {
        const auto& slots = archer.skin->sharedMaterials();
        return slots.size() > 1 ? slots[1].get() : nullptr;
    }
    // The cap is drawn by the hat holder's parent. It is taken off by disabling the renderer,
    // because switching off the whole object would hide the hats below it too.
    static const MeshRenderer& Cap(const Archer& archer) {
        return *archer.Hatrig->parent()->GetComponent<MeshRenderer>();
    }
    static bool CapShown(const Archer& archer) { return Cap(archer).enabled(); }
    static Color CapColor(const Archer& archer) { return Cap(archer).sharedMaterial()->color(); }
    // Arrows resting in the pool must not turn up here: the tests take a list that is no longer
    // empty as the sign of a shot, although the pool is filled from the start.
    static std::vector<Projectile*> FlyingArrows() {
        return engine::FindObjectsOfType<Projectile>();
    }
    /// Raises or lowers `castle` to `value` and lets the level change play out.
    void SetValue(Castle& castle, float value) {
        // The world runs on for 1.2 s, so archers with a foe in reach may have shot before this
        // returns. Ask for Archers() again afterwards, as another level's archers may now be the
        // ones shown.
        castle.StackCount = value;
        castle.calculate(false);
        castle.EnableCastle(false);
        world.StepSeconds(1.2f);
    }
};

TEST_F(ArcherTest, ArchersDrawTheirTargetsFromTheFightersInsideTheAttackCircle) {
    Level* level = MakeArena(0);
    Castle* castle = HeroCastle(*level);
    // Measured from the castle against the radius 4, the hero stands at 1, Near at about 2.8 and
    // Far at 10. The hero is inside as well, so the single entry expected below shows that the
    // owner is left out.
    hero->transform()->SetPosition(Inside(1, 0));
    Enemy* near = MakeFoe(*level, "Near", Inside(2, 2));
    Enemy* far = MakeFoe(*level, "Far", Inside(10, 0));
    world.StepFrames(3);
    const std::vector<Archer*> archers = castle->Archers(false);
    ASSERT_FALSE(archers.empty());
    Archer* archer = archers[0];
    ASSERT_EQ(castle->DamageblesInRange.size(), 1u) << "the owner is never listed";
    EXPECT_EQ(archer->TargetedEnemy.Get(), static_cast<IDamageable*>(near));

    // Every change of the list draws again, from the fighters inside only.
    far->transform()->SetPosition(Inside(-2, 1));
    int drewFar = 0;
    for (int i = 0; i < 40; ++i) {
        // On even passes Near is out at 12 and Far has the circle to itself; on odd passes Near is
        // back and the two share it. Far must therefore be drawn at least once in the 40 passes,
        // and Near must win at least one of the 20 shared ones.
        near->transform()->SetPosition(Inside(i % 2 == 0 ? 12.f : 2.f, 2));
        world.StepFrame();
        IDamageable* target = archer->TargetedEnemy.Get();
        ASSERT_NE(target, nullptr);
        EXPECT_NE(target, static_cast<IDamageable*>(hero));
        const auto& list = castle->DamageblesInRange;
        EXPECT_NE(std::find(list.begin(), list.end(), target), list.end());
        if (target == static_cast<IDamageable*>(far)) ++drewFar;
    }
    EXPECT_GT(drewFar, 0);
    EXPECT_LT(drewFar, 40);

    near->transform()->SetPosition(Inside(12, 0));
    far->transform()->SetPosition(Inside(0, 12));
    world.StepFrames(2);
    // With nobody left the target is dropped, but the archer keeps the place where its last one
    // stood, here Far's new spot outside the circle.
    EXPECT_FALSE(archer->TargetedEnemy);
    EXPECT_LT(Vector3::Distance(archer->LastTargetPos, Inside(0, 12)), 0.01f);
}

TEST_F(ArcherTest, ArrowsFlyAlongTheirArcAndHurtTheFoeNotTheOwner) {
    Level* level = MakeArena(0);
    hero->transform()->SetPosition(Inside(-1, 1));
    Enemy* foe = MakeFoe(*level, "Foe", Inside(2, 2));
    ASSERT_TRUE(world.RunUntil([] { return !FlyingArrows().empty(); }, 300));
    Projectile* arrow = FlyingArrows().front();
    EXPECT_EQ(arrow->actorBelong.Get(), static_cast<Actor*>(hero));
    EXPECT_TRUE(arrow->collider->enabled());
    Vector3 last = arrow->transform()->position();
    int frames = 0;
    // The limit of 60 frames ends the loop even if the arrow never goes back to its pool; the time
    // check below then fails instead of the test hanging.
    while (arrow->gameObject()->activeSelf() && frames < 60) {
        world.StepFrame();
        ++frames;
        const Quaternion q = arrow->transform()->rotation();
        ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
                    std::isfinite(q.w));
        const Vector3 step = arrow->transform()->position() - last;
        // The step that returns the arrow to its pool is no flight, and a very short step gives no
        // steady direction, so both are passed over. A dot product of 0.9 allows about 26 degrees
        // between the nose and the path.
        if (arrow->gameObject()->activeSelf() && step.magnitude() > 0.05f) {
            EXPECT_GT(Vector3::Dot(arrow->transform()->forward(), step.normalized()), 0.9f);
        }
        last = arrow->transform()->position();
    }
    // Back to its pool 0.4 s after the shot, its trigger off.
    EXPECT_NEAR(static_cast<float>(frames) * world.frameTime, 0.4f, 0.05f);
    EXPECT_FALSE(arrow->collider->enabled());

    // Six more seconds leave time for many shots, so the first arrow need not be the one that
    // hits.
    world.StepSeconds(6.f);
    EXPECT_GT(LogCount("Arrow hit => Foe"), 0);
    EXPECT_LT(foe->CurrentHealth, 100.f);
    EXPECT_EQ(LogCount("Arrow hit => Hero"), 0);
    EXPECT_FLOAT_EQ(hero->CurrentHealth, 100.f);
}

TEST_F(ArcherTest, AnArrowHurtsEveryFighterButTheOwnerOfTheCastleThatShotIt) {
    Level* level = MakeArena(0);
    Enemy* foe = MakeFoe(*level, "Foe", {20, 0, 20});
    struct Case {
        const char* name;
        Actor* shooter;
        Actor* struck;
        bool hurts;
    };
    for (const Case& c : {Case{"own arrow on the hero", hero, hero, false},
                          Case{"hero's arrow on the foe", hero, foe, true},
                          Case{"foe's arrow on the hero", foe, hero, true},
                          Case{"own arrow on the foe", foe, foe, false}}) {
        GameObject* arrow =
            SimplePool::Spawn(&scenes::ArcherPrefab::Arrow(), {20, 1, 20}, Quaternion::identity);
        auto* projectile = arrow->GetComponent<Projectile>();
        // The owner must be set before the hit, because the struck fighter is spared or hurt
        // according to it.
        projectile->actorBelong = c.shooter;
        // Without this reset the foe would enter the last case still hurt from the second one, and
        // its own arrow would seem to have harmed it.
        c.struck->CurrentHealth = 100.f;
        // The hit is delivered by hand and no frame is stepped, so the arrow's flight and the
        // distance between the fighters play no part.
        c.struck->OnTriggerEnter(projectile->collider.Get());
        EXPECT_EQ(c.struck->CurrentHealth < 100.f, c.hurts) << c.name;
        SimplePool::Despawn(arrow);
    }
}

TEST_F(ArcherTest, EveryArrowShotWhooshesOnceAndFillingThePoolIsSilent) {
    const auto shots = [] {
        const auto& plays = engine::AudioService::Current().recorder().Plays();
        return std::count_if(plays.begin(), plays.end(),
                             [](const auto& play) { return play.clipName == "ArrowShot"; });
    };
    world.StepFrames(2);
    EXPECT_EQ(shots(), 0);  // the pool's forty arrows woke and went back
    // The count must be exactly 1 and then 2 after three frames each, so a sound repeated on every
    // frame would fail as surely as a missing one.
    for (int shot = 1; shot <= 2; ++shot) {
        GameObject* arrow =
            SimplePool::Spawn(&scenes::ArcherPrefab::Arrow(), {0, 1, 0}, Quaternion::identity);
        world.StepFrames(3);
        EXPECT_EQ(shots(), shot);
        SimplePool::Despawn(arrow);
    }
}

TEST_F(ArcherTest, AnArrowWithoutMotionKeepsItsFacing) {
    GameObject* object =
        SimplePool::Spawn(&scenes::ArcherPrefab::Arrow(), {0, 1, 0}, Quaternion::Euler(0, 90, 0));
    auto* arrow = object->GetComponent<Projectile>();
    // A zero vector has no direction to turn to, and normalising it carelessly could put NaN into
    // the rotation. The arrow must go on facing right, as the 90 degree turn at its spawn left it.
    arrow->FaceAlong(Vector3::zero);
    EXPECT_GT(Vector3::Dot(arrow->transform()->forward(), Vector3::right), 0.999f);
    const Quaternion q = arrow->transform()->rotation();
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
                std::isfinite(q.w));
    // The length of 3 must not matter, only the direction.
    arrow->FaceAlong({0, 0, -3});
    EXPECT_GT(Vector3::Dot(arrow->transform()->forward(), Vector3::back), 0.999f);
}

TEST_F(ArcherTest, ArchersOfALevelShownOrHiddenWhileTheyAimStartAndStopWithIt) {
    Level* level = MakeArena(0);
    Castle* castle = HeroCastle(*level);
    Enemy* foe = MakeFoe(*level, "Foe", Inside(2, 2));
    SetValue(*castle, 35.f);
    const std::vector<Archer*> upper = castle->Archers(false);
    // CountFor takes the level from zero, so a value of 35 shows the second level, index 1.
    ASSERT_EQ(upper.size(), static_cast<std::size_t>(scenes::ArcherPrefab::CountFor(1)));
    for (Archer* archer : upper) EXPECT_EQ(archer->TargetedEnemy.Get(), foe);

    castle->GetDamage(7);  // back to level 1 while they aim
    world.StepSeconds(1.2f);
    // `upper` was fetched while its level was shown. Archers(false) now answers with the lower
    // level's, so these kept pointers are the way to look at the hidden ones.
    for (Archer* archer : upper) {
        EXPECT_FALSE(archer->gameObject()->activeInHierarchy());
        EXPECT_FALSE(archer->animator->GetBool("Fire"));
    }
    const std::vector<Archer*> lower = castle->Archers(false);
    ASSERT_EQ(lower.size(), static_cast<std::size_t>(scenes::ArcherPrefab::CountFor(0)));
    for (Archer* archer : lower)
        EXPECT_EQ(archer->TargetedEnemy.Get(), foe) << "shown with a fighter already inside";
    // Clearing the log drops the hits made by the upper archers, so what is counted next comes
    // from the lower level.
    world.log().Clear();
    world.StepSeconds(3.f);
    std::vector<Weapon*> shooters;
    for (Projectile* arrow : FlyingArrows()) shooters.push_back(arrow->weapon.Get());
    EXPECT_GT(LogCount("Arrow hit => Foe") + static_cast<int>(shooters.size()), 0);
    // An arrow lives about 0.4 s and three seconds have passed, so whatever still flies was shot
    // after the change and must belong to a bow of the shown level.
    for (Weapon* shooter : shooters)
        EXPECT_TRUE(std::any_of(lower.begin(), lower.end(), [&](const Archer* archer) {
            return archer->weapon.Get() == shooter;
        }));

    SetValue(*castle, 40.f);
    world.log().Clear();
    world.StepSeconds(3.f);
    // The same archers come back rather than new ones, so this also checks that having been
    // stopped in mid-aim does not keep them from shooting again.
    for (Archer* archer : upper) EXPECT_TRUE(archer->gameObject()->activeInHierarchy());
    for (const auto& line : world.log().Lines())
        EXPECT_EQ(line.text.find("inactive"), std::string::npos) << line.text;
    EXPECT_GT(LogCount("Arrow hit => Foe"), 0);
}

TEST_F(ArcherTest, TheHerosDeathTakesEveryBowAndANeutralCastleHidesItsArchers) {
    Level* level = MakeArena(0);
    Castle* castle = HeroCastle(*level);
    SetValue(*castle, 260.f);
    Enemy* foe = MakeFoe(*level, "Foe", Inside(2, 2));
    SetValue(*foe->Castles[0], 40.f);
    const std::size_t bows = engine::FindObjectsOfType<BowWeapon>().size();
    ASSERT_EQ(bows, static_cast<std::size_t>(scenes::ArcherPrefab::CountFor(5) +
                                             scenes::ArcherPrefab::CountFor(1)));
    // Each bow listens once for the hero's death, those of the foe's castle included, which is why
    // the foe's archers lose theirs as well.
    EXPECT_EQ(hero->OnPlayerDie.Count(), bows);
    hero->Die();
    world.StepFrames(2);
    EXPECT_TRUE(engine::FindObjectsOfType<BowWeapon>().empty());
    EXPECT_EQ(hero->OnPlayerDie.Count(), 0u);
    world.StepSeconds(1.2f);
    EXPECT_TRUE(castle->Archers(false).empty());
    // This calls the animation's shooting event directly. The foe's archers are still there but
    // have no bow, so the event has to pass without an arrow.
    for (Archer* archer : foe->Castles[0]->Archers(false)) archer->ArrowAnimEvent();
    EXPECT_TRUE(FlyingArrows().empty()) << "an archer without its bow shoots nothing";
}

TEST_F(ArcherTest, TheHerosArchersDanceAtAWin) {
    Level* level = MakeArena(0);
    Castle* castle = HeroCastle(*level);
    SetValue(*castle, 75.f);
    // The foe's castle is the counterpart: its archers live through the same five seconds of the
    // win and must not dance.
    Enemy* foe = MakeFoe(*level, "Foe", {20, 0, 20});
    gameManager->StartCoroutine(gameManager->WinGame());
    world.StepSeconds(5.f);
    for (Archer* archer : castle->Archers(false)) EXPECT_TRUE(archer->animator->GetBool("dance"));
    for (Archer* archer : foe->Castles[0]->Archers(false))
        EXPECT_FALSE(archer->animator->GetBool("dance"));
}

// `costume` and `hat` are what the owner has, `skin` and `capped` what its archers must show. The
// two can differ: the hero's costume 15 with hat 0 gives no skin and a cap, while a rival's
// costume 15 at saved level 5 gives skin 15.
struct DressCase {
    const char* name;
    bool heroOwns;
    int savedLevel, costume, hat;
    int skin;  // 0: none, the owner's colour shows
    bool capped;
};

class ArcherDressTest : public ArcherTest, public ::testing::WithParamInterface<DressCase> {};

TEST_P(ArcherDressTest, ArchersWearTheOwnersSkinAndHatAsTheOwnerAndTheSavedLevelAllow) {
    const DressCase& c = GetParam();
    scenes::CostumeLooks::Register();
    SaveLevel(c.savedLevel);
    Level* level = MakeArena(0);
    Enemy* foe = MakeFoe(*level, "Foe", {20, 0, 20});
    world.StepFrame();  // past the rival's own dressing up
    Actor* owner = c.heroOwns ? static_cast<Actor*>(hero) : foe;
    owner->CostumeId = c.costume;
    owner->hatID = c.hat;
    Castle* castle = c.heroOwns ? HeroCastle(*level) : foe->Castles[0].Get();
    // The castle rises only after the ids are set, so the second level's archers find them when
    // they appear and no call to dress them is needed here.
    SetValue(*castle, 40.f);
    const std::vector<Archer*> archers = castle->Archers(false);
    ASSERT_EQ(archers.size(), static_cast<std::size_t>(scenes::ArcherPrefab::CountFor(1)));
    for (const Archer* archer : archers) {
        // The owner's colour stays underneath in every case; a skin is added to it and does not
        // replace it.
        EXPECT_EQ(archer->skin->sharedMaterial()->color(), owner->color);
        const Material* skin = Skin(*archer);
        if (c.skin == 0) {
            EXPECT_EQ(skin, nullptr);
        } else {
            ASSERT_NE(skin, nullptr);
            EXPECT_EQ(skin->color(), scenes::CostumeLooks::Costume(c.skin).body);
        }
        // Hat and cap exclude each other. With hat 0 the key becomes "Ahat_0", which must not be
        // shown, and the cap stays on.
        EXPECT_EQ(Wears(*archer, "Ahat_" + std::to_string(c.hat)), !c.capped);
        EXPECT_EQ(CapShown(*archer), c.capped);
        if (c.capped) {
            EXPECT_EQ(CapColor(*archer), owner->color);
        }
    }
}

// The rivals' rows lie on both sides of the level rule: at saved level 2 costume 3 and hat 5 have
// no effect, at level 5 costume and hat show. The hero's rows use level 1, where the hero's own
// dress already counts.
INSTANTIATE_TEST_SUITE_P(
    Owners, ArcherDressTest,
    ::testing::Values(DressCase{"HeroInASkinAndAHat", true, 1, 4, 9, 4, false},
                      DressCase{"HeroInACharacterWithoutAHat", true, 1, 15, 0, 0, true},
                      DressCase{"RivalBeforeDressingUp", false, 2, 3, 5, 0, true},
                      DressCase{"RivalDressedAsACharacter", false, 5, 15, 5, 15, false},
                      DressCase{"RivalWithAHatOnly", false, 5, 0, 2, 0, false}),
    [](const ::testing::TestParamInfo<DressCase>& info) { return std::string(info.param.name); });

TEST_F(ArcherTest, ACapturedCastlesArchersChangeIntoTheNewOwnersLookEvenMidLoad) {
    scenes::CostumeLooks::Register();
    SaveLevel(5);
    Level* level = MakeArena(0);
    hero->CostumeId = 4;
    hero->hatID = 9;
    Castle* castle = HeroCastle(*level);
    SetValue(*castle, 40.f);
    Enemy* foe = MakeFoe(*level, "Foe", {20, 0, 20});
    world.StepFrame();
    foe->CostumeId = 0;
    foe->hatID = 5;
    Archer* archer = castle->Archers(false).front();
    // The hero's hat must really be on first, or its absence at the end would prove nothing.
    ASSERT_TRUE(Wears(*archer, "Ahat_9"));

    // Taken over twice before the second owner's hat can arrive: only the last owner's shows.
    castle->ActorBelong = foe;
    archer->RemoveHat();
    archer->SetCostumeAndHat();
    castle->ActorBelong = hero;
    archer->RemoveHat();
    archer->SetCostumeAndHat();
    castle->ActorBelong = foe;
    archer->RemoveHat();
    archer->SetCostumeAndHat();
    // No frame ran during the three changes, so requests for hats 5, 9 and 5 may all be waiting.
    // These frames let them finish, and a late hat 9 must not be put on.
    world.StepFrames(3);
    EXPECT_TRUE(Wears(*archer, "Ahat_5"));
    EXPECT_FALSE(Wears(*archer, "Ahat_9"));
    EXPECT_FALSE(CapShown(*archer));
    EXPECT_EQ(Skin(*archer), nullptr) << "the old owner's skin goes with the castle";
    EXPECT_EQ(archer->skin->sharedMaterial()->color(), foe->color);
}

TEST_F(ArcherTest, ArchersAreSmallToyFiguresWhoseLimbsWearTheOwnersColour) {
    Level* level = MakeArena(0);
    Castle* castle = HeroCastle(*level);
    Enemy* foe = MakeFoe(*level, "Foe", {20, 0, 20});
    world.StepFrames(2);
    Archer* archer = castle->Archers(false).front();
    std::vector<MeshRenderer*> parts;
    archer->GetComponentsInChildren(parts);
    const auto limbsWear = [&parts](const Color& color) {
        int limbs = 0;
        for (const MeshRenderer* part : parts) {
            const std::string& name = part->gameObject()->name;
            if (name != "Sleeve" && name != "Leg") continue;
            ++limbs;
            if (part->sharedMaterial()->color() != color) return false;
        }
        // The exact count keeps a figure whose limbs are missing or renamed from passing just
        // because no wrong colour was found.
        return limbs == 4;
    };
    EXPECT_TRUE(limbsWear(hero->color));
    // Half a fighter or so: a head, a body and limbs under the cap.
    const float top = Cap(*archer).transform()->position().y - archer->transform()->position().y;
    // The height runs from the archer's own origin up to the cap, so it does not depend on how
    // high the castle's platform lies.
    EXPECT_GT(top, 0.8f);
    EXPECT_LT(top, 1.5f);
    castle->ActorBelong = foe;
    // `parts` was gathered before the castle changed hands, so dressing has to recolour these same
    // renderers; limbs built anew would leave the old ones in the list.
    archer->SetCostumeAndHat();
    world.StepFrames(2);
    EXPECT_TRUE(limbsWear(foe->color));
}

}  // namespace
}  // namespace game::testing
