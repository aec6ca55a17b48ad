/*
 * Checks what callbacks see and may change while a tree of objects is switched on, switched off or
 * destroyed. Small behaviours record the tree or rearrange it from Awake, OnEnable, OnDisable and
 * OnDestroy; the tests trigger the change and then look at counters, parents and Refs.
 * BeginConstruction and EndConstruction bracket a build so that callbacks wait for the finished
 * tree. Destruction and scene loads are checked after world.StepFrame, which sees them through.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/objects.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// Has no behaviour of its own; it is there to be counted by TreeWatcher.
class Leaf : public MonoBehaviour {};

// What a parent sees of its tree in its first callbacks.
class TreeWatcher : public MonoBehaviour {
public:
    // Zero doubles as "Awake has not run yet", which the switch-on test relies on before it
    // activates the holder.
    std::size_t leavesInAwake = 0;
    std::size_t leavesInEnable = 0;
    bool grandchildActiveInAwake = false;

    void Awake() override {
        leavesInAwake = Leaves();
        // The path is followed without a null check, so this behaviour fits only a tree shaped
        // like the one BuildTree makes.
        grandchildActiveInAwake = transform()->Find("a/deep")->gameObject()->activeInHierarchy();
    }
    void OnEnable() override { leavesInEnable = Leaves(); }

private:
    std::size_t Leaves() const {
        std::vector<Leaf*> leaves;
        // Collects leaves on active objects only, so the one under "off" is left out.
        GetComponentsInChildren(leaves);
        return leaves.size();
    }
};

// root (TreeWatcher) -> a (Leaf) -> deep (Leaf), root -> b (Leaf), root -> off (Leaf, inactive)
GameObject* BuildTree(Transform* parent = nullptr) {
    GameObject* root = GameObject::Create("root", parent);
    // The watcher is added before any child exists. Awake must therefore be held back until the
    // tree is complete; run at once, it would find no "a/deep".
    root->AddComponent<TreeWatcher>();
    GameObject* a = GameObject::Create("a", root->transform());
    a->AddComponent<Leaf>();
    GameObject::Create("deep", a->transform())->AddComponent<Leaf>();
    GameObject::Create("b", root->transform())->AddComponent<Leaf>();
    GameObject* off = GameObject::Create("off", root->transform());
    off->AddComponent<Leaf>();
    off->SetActive(false);
    return root;
}

void ExpectWholeTreeSeen(const GameObject& root) {
    const auto* watcher = root.GetComponent<TreeWatcher>();
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_NE(watcher, nullptr);
    // Three of the four leaves: a, deep and b.
    EXPECT_EQ(watcher->leavesInAwake, 3u);
    EXPECT_EQ(watcher->leavesInEnable, 3u);
    EXPECT_TRUE(watcher->grandchildActiveInAwake);
}

class ActivationTest : public testing::WorldTest {};

TEST_F(ActivationTest, ParentAwakeSeesItsActiveTreeWhenSwitchedOn) {
    world.engine().BeginConstruction();
    GameObject* holder = GameObject::Create("holder");
    holder->SetActive(false);
    GameObject* root = BuildTree(holder->transform());
    world.engine().EndConstruction();
    // Construction has ended but the holder is still off, so Awake must not have run. This shows
    // that the counts checked next come from the switch-on.
    ASSERT_EQ(root->GetComponent<TreeWatcher>()->leavesInAwake, 0u);

    holder->SetActive(true);
    ExpectWholeTreeSeen(*root);
}

TEST_F(ActivationTest, ParentAwakeSeesItsActiveTreeOnInstantiate) {
    GameObject* root =
        Instantiate(Prefab{"tree", [](Transform* parent) { return BuildTree(parent); }});
    ExpectWholeTreeSeen(*root);
}

TEST_F(ActivationTest, ParentAwakeSeesItsActiveTreeOnSceneLoad) {
    world.engine().Scenes().Register("Trees", 0, [] { BuildTree(); });
    world.engine().Scenes().LoadScene("Trees");
    world.StepFrame();
    // The scene builder drops the pointer BuildTree returns, so the root has to be found by name.
    GameObject* root = GameObject::Find("root");
    ASSERT_NE(root, nullptr);
    ExpectWholeTreeSeen(*root);
}

// Switches a child off in the parent's Awake: that child wakes only when it is switched on again.
class ChildSwitcher : public MonoBehaviour {
public:
    // Needs a first child to exist when Awake runs, hence the construction bracket in the test
    // that uses it.
    void Awake() override { transform()->GetChild(0)->gameObject()->SetActive(false); }
};
class AwakeCounter : public MonoBehaviour {
public:
    int awakes = 0;
    void Awake() override { ++awakes; }
};

TEST_F(ActivationTest, AChildSwitchedOffByItsParentsAwakeStaysAsleep) {
    world.engine().BeginConstruction();
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<ChildSwitcher>();
    auto* child = GameObject::Create("child", parent->transform())->AddComponent<AwakeCounter>();
    world.engine().EndConstruction();
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    // The child was active when construction ended, but its parent woke first and switched it off,
    // so its own Awake must be skipped and not merely followed by a disable.
    EXPECT_EQ(child->awakes, 0);
    child->gameObject()->SetActive(true);
    EXPECT_EQ(child->awakes, 1);
}

// Teardown: callbacks of a dying parent move its child elsewhere.
enum class Moment { Disable, Destroy };
enum class Target { OtherParent, Detached };

class ChildMover : public MonoBehaviour {
public:
    // Only the chosen callback moves the child, so each run tests one stage of the teardown.
    Moment moment = Moment::Disable;
    Ref<Transform> child;
    Ref<Transform> destination;  // empty: detach to the scene root

    void OnDisable() override {
        if (moment == Moment::Disable) Move();
    }
    void OnDestroy() override {
        if (moment == Moment::Destroy) Move();
    }

private:
    void Move() {
        // A Ref turns false once its object is gone, so a dead child is not touched. An empty
        // destination gives SetParent a null parent.
        if (child) child->SetParent(destination.Get());
    }
};

TEST_F(ActivationTest, AChildMovedOutByItsDyingParentLivesOnAndActivatesAgain) {
    // Runs all four combinations of callback and destination.
    for (Moment moment : {Moment::Disable, Moment::Destroy}) {
        for (Target target : {Target::OtherParent, Target::Detached}) {
            SCOPED_TRACE(::testing::Message() << "moment " << static_cast<int>(moment) << " target "
                                              << static_cast<int>(target));
            GameObject* pool = GameObject::Create("pool");
            GameObject* actor = GameObject::Create("actor");
            GameObject* brick = GameObject::Create("brick", actor->transform());
            // Stays under the actor to show that the teardown still takes the children that were
            // not moved out.
            GameObject* kept = GameObject::Create("kept", actor->transform());
            auto* counter = brick->AddComponent<AwakeCounter>();
            auto* mover = actor->AddComponent<ChildMover>();
            mover->moment = moment;
            mover->child = brick->transform();
            if (target == Target::OtherParent) mover->destination = pool->transform();
            // Raw pointers say nothing about whether their object still lives, so survival is
            // checked through Refs. The raw brick pointer is used again only after brickRef has
            // proved it valid.
            Ref<GameObject> brickRef = brick;
            Ref<GameObject> keptRef = kept;
            Ref<GameObject> actorRef = actor;

            Destroy(actor);
            world.StepFrame();

            EXPECT_FALSE(actorRef);
            EXPECT_FALSE(keptRef);
            ASSERT_TRUE(brickRef);
            // Leaving the dying tree must also free the child from its parent's pending
            // destruction.
            EXPECT_FALSE(brick->IsDestroying());
            EXPECT_EQ(brick->transform()->parent(),
                      target == Target::OtherParent ? pool->transform() : nullptr);
            // Switching off and on proves that the survivor still takes part in activation. Its
            // Awake count stays at 1 because an object wakes once in its life, not at each
            // activation.
            brick->SetActive(false);
            brick->SetActive(true);
            EXPECT_TRUE(brick->activeInHierarchy());
            EXPECT_EQ(counter->awakes, 1);
            // Clears this round's objects so that the next combination starts without them.
            Destroy(pool);
            Destroy(brick);
            world.StepFrame();
            EXPECT_FALSE(brickRef);
        }
    }
}

// Pulls an outside object under the dying tree: it goes with it.
class Adopter : public MonoBehaviour {
public:
    Ref<Transform> stray;
    void OnDestroy() override {
        // The teardown is already under way when the stray arrives, so a list of doomed objects
        // fixed beforehand would miss it.
        if (stray) stray->SetParent(transform());
    }
};

TEST_F(ActivationTest, AnObjectMovedIntoADyingTreeIsToldAndFreedWithIt) {
    GameObject* actor = GameObject::Create("actor");
    GameObject* stray = GameObject::Create("stray");
    auto* counter = stray->AddComponent<AwakeCounter>();
    actor->AddComponent<Adopter>()->stray = stray->transform();
    Ref<AwakeCounter> strayRef = counter;
    Destroy(actor);
    world.StepFrame();
    // The Ref is to the stray's component, so it shows that the component went along with the
    // object.
    EXPECT_FALSE(strayRef);
    EXPECT_EQ(GameObject::Find("stray"), nullptr);
}

// Switched off, moves every earlier sibling out from under its parent.
class SiblingEvictor : public MonoBehaviour {
public:
    void OnDisable() override {
        Transform* parent = transform()->parent();
        // Each pass detaches one child, so the loop ends when one is left. With this behaviour on
        // the last of four children, three passes remove the others and never itself.
        while (parent != nullptr && parent->childCount() > 1)
            parent->GetChild(0)->SetParent(nullptr);
    }
};

TEST_F(ActivationTest, SiblingsLostMidWalkAreAnErrorAndTheRestStillSwitchOff) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* first = GameObject::Create("first", parent->transform());
    GameObject* second = GameObject::Create("second", parent->transform());
    GameObject* third = GameObject::Create("third", parent->transform());
    GameObject* last = GameObject::Create("last", parent->transform());
    // On the last child, so that every other sibling counts as earlier and gets evicted.
    last->AddComponent<SiblingEvictor>();
    parent->SetActive(false);
    // Losing children during the walk is reported but does not stop it: the evictor itself must
    // still end up inactive.
    EXPECT_TRUE(world.log().ContainsError("'parent' lost children while they were walked"));
    EXPECT_FALSE(last->activeInHierarchy());
    for (const GameObject* evicted : {first, second, third}) {
        EXPECT_EQ(evicted->transform()->parent(), nullptr);
        // At the scene root no inactive parent is above them any more, so they count as active.
        EXPECT_TRUE(evicted->activeInHierarchy());
    }
}

}  // namespace
}  // namespace engine
