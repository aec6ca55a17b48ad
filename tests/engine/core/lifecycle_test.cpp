/*
 * Pins down the order and timing of lifecycle callbacks, and also covers destruction, prefabs,
 * component lookups and transform parenting. In the ordering tests, Recorder components append
 * their callbacks to one shared journal, which is compared with the exact sequence expected and
 * cleared between phases. Awake, OnEnable and the OnDisable caused by a switch are checked at
 * once, while Start and the effects of Destroy are checked after a stepped frame. The journal
 * pointer has to be set within a construction bracket, or the first callbacks would go unrecorded.
 */
#include <gtest/gtest.h>

#include <stdexcept>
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

using Journal = std::vector<std::string>;

// Writes "<object>.<callback>" for every lifecycle call it gets.
class Recorder : public MonoBehaviour {
public:
    // While this is null, callbacks pass without a note, so it must be set before the component
    // wakes.
    Journal* journal = nullptr;
    int updates = 0;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(name() + "." + what);
    }
};

// The journal outlives the world, whose teardown still reports OnDisable and OnDestroy.
class LifecycleTest : public ::testing::Test {
protected:
    // Has to stay declared above world: members are destroyed in reverse order of declaration, so
    // the world goes first.
    Journal journal;
    testing::TestWorld world;

    Recorder* Make(const std::string& objectName, Transform* parent = nullptr) {
        // Callbacks wait for EndConstruction, which leaves time to set the journal before Awake.
        // Without the bracket, AddComponent would wake the component with a null journal.
        world.engine().BeginConstruction();
        GameObject* object = GameObject::Create(objectName, parent);
        auto* recorder = object->AddComponent<Recorder>();
        recorder->journal = &journal;
        world.engine().EndConstruction();
        return recorder;
    }
};

TEST_F(LifecycleTest, AwakeAndEnableAreSynchronousStartWaitsForTheNextFrameInHierarchyOrder) {
    world.engine().BeginConstruction();
    GameObject* root = GameObject::Create("root");
    GameObject* second = GameObject::Create("second", root->transform());
    GameObject* first = GameObject::Create("first", root->transform());
    // Makes the sibling order first, second, although second was created earlier.
    first->transform()->SetAsFirstSibling();
    // Components are added in a third order, so the expected journal can come neither from
    // creation order nor from the order of adding, just from the hierarchy.
    for (GameObject* object : {second, root, first})
        object->AddComponent<Recorder>()->journal = &journal;
    world.engine().EndConstruction();

    // Each object gets Awake and OnEnable as a pair before the next object is touched; they are
    // not two passes over the tree.
    EXPECT_EQ(journal, (Journal{"root.Awake", "root.OnEnable", "first.Awake", "first.OnEnable",
                                "second.Awake", "second.OnEnable"}));
    journal.clear();
    world.StepFrame();
    EXPECT_EQ(journal, (Journal{"root.Start", "first.Start", "second.Start"}));
}

TEST_F(LifecycleTest, InactiveObjectsAwakeOnFirstActivationAndMissedStartsComeLater) {
    Recorder* late = Make("late");
    late->gameObject()->SetActive(false);  // deactivated before its Start turn
    journal.clear();
    world.StepFrames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(late->updates, 0);

    late->gameObject()->SetActive(true);
    world.StepFrame();
    // Awake already ran in Make and is not repeated, while the Start missed through deactivation
    // is made up for in the next frame.
    EXPECT_EQ(journal, (Journal{"late.OnEnable", "late.Start"}));
    EXPECT_EQ(late->updates, 1);

    world.engine().BeginConstruction();
    GameObject* dormant = GameObject::Create("dormant");
    dormant->SetActive(false);
    // Added to an inactive object, so EndConstruction does not wake it.
    dormant->AddComponent<Recorder>()->journal = &journal;
    world.engine().EndConstruction();
    journal.clear();
    dormant->SetActive(true);
    // The journal was cleared just before activation, so finding Awake here shows that it had not
    // run until then.
    EXPECT_EQ(journal, (Journal{"dormant.Awake", "dormant.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenFirstAndStopsTheirUpdates) {
    Recorder* parent = Make("parent");
    Recorder* child = Make("child", parent->transform());
    world.StepFrame();
    journal.clear();

    parent->gameObject()->SetActive(false);
    // Switching off goes from the children up, the reverse of the parent-first order of
    // activation.
    EXPECT_EQ(journal, (Journal{"child.OnDisable", "parent.OnDisable"}));
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    // activeSelf is the child's own switch and stays on; the inactive parent shows just in
    // activeInHierarchy.
    EXPECT_TRUE(child->gameObject()->activeSelf());
    const int updates = child->updates;
    world.StepFrames(3);
    EXPECT_EQ(child->updates, updates);

    journal.clear();
    child->SetEnabled(false);  // disabled while the hierarchy is inactive: no callback now
    parent->gameObject()->SetActive(true);
    // The child's object is active again, but its component is still disabled and so gets no
    // OnEnable.
    EXPECT_EQ(journal, (Journal{"parent.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesRefs) {
    Recorder* parent = Make("parent");
    Make("child", parent->transform());
    Ref<GameObject> handle = parent->gameObject();
    Ref<Recorder> component = parent;
    world.StepFrame();
    journal.clear();

    Destroy(parent->gameObject());
    EXPECT_TRUE(handle);  // still there until the frame ends
    EXPECT_TRUE(handle->IsDestroying());
    // Destroy marks the children at once, even though nothing is freed before the frame ends.
    EXPECT_TRUE(parent->transform()->GetChild(0)->gameObject()->IsDestroying());
    world.StepFrame();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    // Access through an emptied Ref throws instead of reading freed memory. The cast to void
    // discards the value, as the exception is what counts.
    EXPECT_THROW((void)component->updates, MissingReferenceError);
    // Two passes, each with children first: both OnDisable calls come before the first OnDestroy.
    EXPECT_EQ(journal, (Journal{"child.OnDisable", "parent.OnDisable", "child.OnDestroy",
                                "parent.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("parent"), nullptr);
}

TEST_F(LifecycleTest, TimedDestroyWaitsForScaledTime) {
    Recorder* doomed = Make("doomed");
    Ref<Recorder> handle = doomed;
    Destroy(doomed->gameObject(), 0.5f);
    // 0.4 s is short of the 0.5 s delay; the 0.2 s stepped afterwards makes 0.6 s and passes it.
    world.StepSeconds(0.4f);
    EXPECT_TRUE(handle);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(handle);
}

class Thrower : public MonoBehaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AnExceptionInOneUpdateIsLoggedAndTheOthersStillRun) {
    GameObject::Create("bad")->AddComponent<Thrower>();
    Recorder* good = Make("good");
    world.StepFrames(2);
    // The exception costs the throwing component its own call alone: good still gets one Update in
    // each of the two frames.
    EXPECT_EQ(good->updates, 2);
    EXPECT_TRUE(world.log().ContainsError("bad"));
    EXPECT_TRUE(world.log().ContainsError("boom"));
}

class Configured : public MonoBehaviour {
public:
    int value = 0;
    // Starts at -1 to tell the failures apart: -1 means that Awake never ran, 0 that it ran before
    // the builder set value.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
};

TEST_F(LifecycleTest, PrefabBuildersSetFieldsBeforeAwake) {
    const Prefab prefab{"thing", [](Transform* parent) {
                            GameObject* root = GameObject::Create("thing", parent);
                            // Awake must not run inside AddComponent here, or it would see 0.
                            // Instantiate holds it back until the builder has returned.
                            root->AddComponent<Configured>()->value = 7;
                            return root;
                        }};
    GameObject* made = Instantiate(prefab, Vector3{1, 2, 3}, Quaternion::identity);
    EXPECT_EQ(made->GetComponent<Configured>()->seenInAwake, 7);
    EXPECT_EQ(made->transform()->position(), (Vector3{1, 2, 3}));
    // A default-made prefab yields null rather than an empty object.
    EXPECT_EQ(Instantiate(Prefab{}), nullptr);
}

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual int Greet() const = 0;
};
// IGreeter is unrelated to the component classes, so a lookup by it has to find the interface from
// the component's actual type.
class Greeter : public MonoBehaviour, public IGreeter {
public:
    int Greet() const override { return 42; }
};

TEST_F(LifecycleTest, LookupsWorkByInterfaceAndAcrossTheHierarchy) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    child->AddComponent<Greeter>();
    EXPECT_EQ(root->GetComponentInChildren<IGreeter>()->Greet(), 42);
    Ref<IGreeter> greeter = child->GetComponent<IGreeter>();
    EXPECT_TRUE(greeter);
    // The search starts at the object itself, so it finds the child's own Transform and not the
    // root's.
    EXPECT_EQ(child->GetComponentInParent<Transform>(), child->transform());
    EXPECT_EQ(root->transform()->Find("child"), child->transform());
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<IGreeter>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<IGreeter>(true), nullptr);
    EXPECT_EQ(FindObjectOfType<Greeter>(), nullptr);
    EXPECT_NE(FindObjectOfType<Greeter>(true), nullptr);
    Destroy(child);
    world.StepFrame();
    // A Ref held through an interface is emptied on destruction like one to a component class.
    EXPECT_FALSE(greeter);
}

TEST_F(LifecycleTest, WorldPoseFollowsParentsAndReparentingKeepsIt) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    child->transform()->SetLocalPosition({0, 0, 1});
    // The local point (0, 0, 1) is scaled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0) and
    // moved by (10, 0, 0), which gives (12, 0, 0). The tolerance covers rounding in the rotation.
    EXPECT_LT(Vector3::Distance(child->transform()->position(), {12, 0, 0}), 1e-4f);
    EXPECT_EQ(child->transform()->lossyScale(), (Vector3{2, 2, 2}));

    child->transform()->SetParent(nullptr);
    // Detaching keeps the world position, so the local position has to be rewritten from (0, 0, 1)
    // to (12, 0, 0).
    EXPECT_LT(Vector3::Distance(child->transform()->position(), {12, 0, 0}), 1e-4f);
    parent->transform()->SetParent(child->transform());
    // parent now sits under child, so this call would close a loop.
    child->transform()->SetParent(parent->transform());  // a cycle is refused
    // The refused call changes nothing: child stays at the root, where it was detached to.
    EXPECT_EQ(child->transform()->parent(), nullptr);
    EXPECT_TRUE(world.log().ContainsError("Cannot parent"));
}

}  // namespace
}  // namespace engine
