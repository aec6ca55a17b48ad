/*
 * Checks the health bar and the pop-ups for damage, dodges and healing. HealthBarTest builds one
 * bar by hand and reads its fill, frame scale and colour at chosen moments of the tweens.
 * PopUpTest gives the pop-up manager two small templates, finds the pop-ups on show through their
 * Text objects and reads the waiting ones from SimplePool. The step lengths are picked to fall
 * between the stages of an animation, so a change to a duration in the bar or the manager moves
 * these checks too.
 */
#include "arena/actors/health_bar_behaviour.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "arena/actors/damage_heal_pop_up_manager.h"
#include "engine/core/objects.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "shell/simple_pool.h"
#include "tests/arena/arena_fixture.h"

namespace game {
namespace {

class HealthBarTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // At scale 1 the seconds stepped in the tests are also the seconds of the tweens.
        Time::SetTimeScale(1.f);
        GameObject* root = GameObject::Create("Bar");
        bar = root->AddComponent<HealthBarBehaviour>();
        GameObject* frame = GameObject::Create<RectTransform>("Outline", root->transform());
        bar->outline = static_cast<RectTransform*>(frame->transform());
        // The fill hangs under the outline, so a pulse of the frame scales the fill with it.
        GameObject* fill = GameObject::Create<RectTransform>("Fill", frame->transform());
        bar->fill = fill->AddComponent<Image>();
        // fillAmount changes what is drawn only on an image of the Filled type.
        bar->fill->type = Image::Type::Filled;
        bar->HealthText = root->AddComponent<Text>();
        // Red when empty, green when full, blended between: a quarter-full bar is 0.75 red and
        // 0.25 green.
        const std::array colors{GradientColorKey{Color::red, 0.f},
                                GradientColorKey{Color::green, 1.f}};
        const std::array alphas{GradientAlphaKey{1.f, 0.f}, GradientAlphaKey{1.f, 1.f}};
        bar->gradient = Gradient(colors, alphas);
        world.StepFrame();
    }
    float Fill() const { return bar->fill->fillAmount(); }
    float FrameScale() const { return bar->outline->localScale().x; }

    HealthBarBehaviour* bar = nullptr;
};

TEST_F(HealthBarTest, TheFillTweensToTheShareOfTheMaximumAndStaysWithinTheBar) {
    struct Case {
        float health;
        float maximum;
        float fill;
    };
    // A share above 1 is cut to 1 and one below 0 to 0. A maximum of zero or less means an empty
    // bar whatever the health: plain division would give -5 / -20 = 0.25 and make 7 / 0 infinite.
    // The same bar serves the whole table, so a case starts from the fill the last one left.
    for (const Case& c : {Case{50.f, 100.f, 0.5f}, Case{5.f, 20.f, 0.25f}, Case{150.f, 100.f, 1.f},
                          Case{-10.f, 100.f, 0.f}, Case{0.f, -20.f, 0.f}, Case{-5.f, -20.f, 0.f},
                          Case{7.f, 0.f, 0.f}}) {
        bar->SetHealth(c.health, c.maximum, false);
        // Longer than the 0.15 s the fill needs to arrive.
        world.StepSeconds(0.2f);
        EXPECT_FLOAT_EQ(Fill(), c.fill) << c.health << " of " << c.maximum;
        EXPECT_FALSE(bar->isHealthColorActive);
    }
}

TEST_F(HealthBarTest, TheValueTextShowsOnlyWhenTheBarHasOne) {
    bar->SetHealth(100.f, 100.f, false);
    EXPECT_EQ(bar->HealthText->text(), "");
    // The flag is looked at when health is set, so the text changes with the next SetHealth and
    // not here.
    bar->isHealthTextAvaialble = true;
    bar->SetHealth(100.f, 100.f, false);
    EXPECT_EQ(bar->HealthText->text(), "100");
    bar->SetHealth(1.5f, 100.f, false);
    EXPECT_EQ(bar->HealthText->text(), "1.5");
}

TEST_F(HealthBarTest, AnAnimatedChangePulsesTheFrameAndTheColourFollowsOnlyWhileItRuns) {
    bar->SetHealth(0.f, 20.f, true);
    EXPECT_TRUE(bar->isHealthColorActive);
    // 0.4 s falls between the fill's arrival at 0.15 s and the start of the way back at 0.65 s, so
    // the frame is at its peak. The way back ends at 1.05 s, just before the 1.1 s reached by the
    // next step.
    world.StepSeconds(0.4f);
    EXPECT_NEAR(FrameScale(), HealthBarBehaviour::kPulseScale, 0.02f);
    EXPECT_FLOAT_EQ(Fill(), 0.f);
    // The gradient near an empty bar (the last frame of the change saw it all but empty).
    EXPECT_NEAR(bar->fill->color.r, 1.f, 0.05f);
    EXPECT_NEAR(bar->fill->color.g, 0.f, 0.05f);
    // Back to 1 half a second after the fill arrived (0.15 s), in 0.4 s.
    world.StepSeconds(0.7f);
    EXPECT_NEAR(FrameScale(), 1.f, 0.02f);
    // Afterwards the colour stays where the change left it.
    bar->fill->color = Color::blue;
    // The gradient holds no blue, so a further colour write in these frames would show.
    world.StepFrames(5);
    EXPECT_EQ(bar->fill->color, Color::blue);
}

TEST_F(HealthBarTest, OfTwoChangesInOneFrameOnlyTheSecondRunsAndWithoutAnimNothingPulses) {
    bar->SetHealth(10.f, 100.f, false);
    // The second call has to replace the first one's tween; if both ran, they would pull the same
    // fill towards 0.1 and 0.8.
    bar->SetHealth(80.f, 100.f, false);
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Fill(), 0.8f);
    EXPECT_FLOAT_EQ(FrameScale(), 1.f);
}

TEST_F(HealthBarTest, AQuietChangeThatKillsARunningPulseReturnsTheFrameToItsSize) {
    bar->SetHealth(50.f, 100.f, true);
    world.StepSeconds(0.2f);
    ASSERT_GT(FrameScale(), 1.1f);
    // This call stops the pulse halfway, and with it the tween that would have shrunk the frame
    // again. The scale therefore has to be put back within the call, or the frame would stay
    // enlarged.
    bar->SetHealth(40.f, 100.f, false);
    EXPECT_FLOAT_EQ(FrameScale(), 1.f);
    // Runs past the old pulse's whole length, so a leftover tween would have shown itself.
    world.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(FrameScale(), 1.f);
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
}

/// A pop-up template: a world text object.
const Prefab& PopUpPrefab() {
    // Static because SimplePool finds its pools by the prefab's address, which must stay the same
    // for as long as the pool is in use.
    static const Prefab popUp{
        "TestPopUp", [](Transform* parent) {
            GameObject* root = GameObject::Create("TestPopUp", parent);
            GameObject::Create<RectTransform>("Text", root->transform())->AddComponent<Text>();
            return root;
        }};
    return popUp;
}
const Prefab& HealPrefab() {
    // Has a name of its own so that Shown can tell heal pop-ups from damage ones.
    static const Prefab popUp{
        "TestHeal", [](Transform* parent) {
            GameObject* root = GameObject::Create("TestHeal", parent);
            GameObject::Create<RectTransform>("Text", root->transform())->AddComponent<Text>();
            return root;
        }};
    return popUp;
}

class PopUpTest : public testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        GameObject* object = GameObject::Create("DamageHealPopUpManager");
        // The object sleeps while it is put together: the manager wakes at the second SetActive,
        // when both templates are set and the pool can be filled from them.
        object->SetActive(false);
        popUps = object->AddComponent<DamageHealPopUpManager>();
        popUps->DamegePopUpObj = &PopUpPrefab();
        popUps->HealPopUpObj = &HealPrefab();
        object->SetActive(true);
        Time::SetTimeScale(1.f);
    }
    static std::vector<GameObject*> Shown(const Prefab& prefab) {
        std::vector<GameObject*> shown;
        // The search finds active objects only, so pop-ups waiting in the pool are not counted.
        // Names are compared by their beginning, which leaves room for a suffix on an instance's
        // name.
        for (Text* text : FindObjectsOfType<Text>()) {
            Transform* popUp = text->transform()->parent();
            if (popUp != nullptr && popUp->gameObject()->name.rfind(prefab.name, 0) == 0)
                shown.push_back(popUp->gameObject());
        }
        return shown;
    }
    static Text* TextOf(GameObject* popUp) { return popUp->GetComponentInChildren<Text>(); }
    static std::size_t Waiting(const Prefab& prefab) {
        // at() throws if no pool exists for this template, so a missing pool fails the test
        // instead of reading as zero.
        return SimplePool::pools.at(&prefab)->inactive.size();
    }

    DamageHealPopUpManager* popUps = nullptr;
};

TEST_F(PopUpTest, FifteenDamagePopUpsWaitInThePoolFromTheStart) {
    EXPECT_EQ(Waiting(PopUpPrefab()), 15u);
}

TEST_F(PopUpTest, TextsAndColoursOfDamageCriticalShieldAndHeal) {
    EXPECT_EQ(DamageHealPopUpManager::DamageText(3.f, false), "-3");
    // A critical hit shows its number without the minus sign, under its own heading.
    EXPECT_EQ(DamageHealPopUpManager::DamageText(2.5f, true), "Critical\n2.5");
    EXPECT_EQ(DamageHealPopUpManager::HealText(10.f), "+10");
    struct Case {
        std::function<void()> show;
        std::string text;
        Color color;
    };
    GameObject* carrier = GameObject::Create("Carrier");
    // The dodge uses the damage template and healing has its own, so the loop gathers both kinds
    // and expects one pop-up in total.
    for (const Case& c :
         {Case{[&] { popUps->DamagePopUp({}, 3.f, 0.f, 0.f, false); }, "-3", Color::white},
          Case{[&] { popUps->DamagePopUp({}, 4.f, 0.f, 0.f, true); }, "Critical\n4",
               DamageHealPopUpManager::kCriticalColor},
          Case{[&] { popUps->Shield({}); }, "Dodge", Color::white},
          Case{[&] { popUps->HealPopUp({}, 10.f, carrier->transform()); }, "+10",
               DamageHealPopUpManager::kHealColor}}) {
        c.show();
        std::vector<GameObject*> shown = Shown(PopUpPrefab());
        for (GameObject* heal : Shown(HealPrefab())) shown.push_back(heal);
        ASSERT_EQ(shown.size(), 1u) << c.text;
        EXPECT_EQ(TextOf(shown[0])->text(), c.text);
        EXPECT_EQ(TextOf(shown[0])->color, c.color) << c.text;
        // Outlasts the longest pop-up, the heal's 2.5 s, so the next case starts with none on
        // show.
        world.StepSeconds(3.f);
    }
}

TEST_F(PopUpTest, DamageAndShieldPopUpsLandNearTheirPointAndGoBackAfterTheirFade) {
    const Vector3 at{10.f, 0.f, 10.f};
    // Thirty rounds are twice the pool's 15, so they succeed without new objects only if pop-ups
    // really come back. They also sample the random offset many times.
    for (int i = 0; i < 30; ++i) {
        i % 2 == 0 ? popUps->Shield(at) : popUps->DamagePopUp(at, 2.f, 0.f, 0.f, false);
        world.StepSeconds(1.1f);  // the jump has landed, the fade still runs
        std::vector<GameObject*> shown = Shown(PopUpPrefab());
        ASSERT_EQ(shown.size(), 1u);
        const Vector3 offset = shown[0]->transform()->position() - at;
        EXPECT_GE(offset.x, -2.f);
        EXPECT_LE(offset.x, 1.f);
        // The sideways offset is rolled in whole units: -2, -1, 0 or 1.
        EXPECT_EQ(offset.x, std::round(offset.x));
        EXPECT_GE(offset.z, -2.f);
        EXPECT_LE(offset.z, 1.f);
        EXPECT_GE(offset.y, 0.25f - 1e-4f);
        EXPECT_LE(offset.y, 2.f + 1e-4f);
        world.StepSeconds(0.2f);  // 0.2 s delay + 1 s fade
        EXPECT_TRUE(Shown(PopUpPrefab()).empty());
    }
    EXPECT_EQ(Waiting(PopUpPrefab()), 15u);  // the pool was enough: nothing new made
}

TEST_F(PopUpTest, AHealPopUpRidesWithItsFighterAndGoesBackAfterTwoAndAHalfSeconds) {
    GameObject* carrier = GameObject::Create("Carrier");
    carrier->transform()->SetPosition({3.f, 0.f, 0.f});
    popUps->HealPopUp({3.f, 1.f, 0.f}, 10.f, carrier->transform());
    ASSERT_EQ(Shown(HealPrefab()).size(), 1u);
    GameObject* heal = Shown(HealPrefab())[0];
    EXPECT_EQ(heal->transform()->parent(), carrier->transform());
    world.StepSeconds(2.05f);
    // Spawned 1 above its carrier, the pop-up has risen by 0.5 in the carrier's own space.
    EXPECT_NEAR(heal->transform()->localPosition().y, 1.5f, 1e-3f);
    EXPECT_TRUE(heal->activeSelf());
    world.StepSeconds(0.5f);
    EXPECT_FALSE(heal->activeSelf());
}

TEST_F(PopUpTest, AHitShowsTheRolledDamageAndAShieldedFighterOnlyDodges) {
    world.StepFrame();
    hero->transform()->SetPosition({2.f, 0.f, 2.f});
    hero->GetDamage(true, false, false);
    std::vector<GameObject*> shown = Shown(PopUpPrefab());
    ASSERT_EQ(shown.size(), 1u);
    // The damage is rolled inside GetDamage, so the test works it out from the health lost,
    // counting from a full 100.
    const float taken = 100.f - hero->CurrentHealth;
    EXPECT_EQ(TextOf(shown[0])->text(), DamageHealPopUpManager::DamageText(taken, false));
    // Lets the first pop-up fade, or the dodge below would be the second one on show.
    world.StepSeconds(2.f);
    hero->isShieldpBuffed = true;
    const float health = hero->CurrentHealth;
    hero->GetDamage(true, false, false);
    shown = Shown(PopUpPrefab());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(TextOf(shown[0])->text(), "Dodge");
    EXPECT_FLOAT_EQ(hero->CurrentHealth, health);
}

}  // namespace
}  // namespace game
