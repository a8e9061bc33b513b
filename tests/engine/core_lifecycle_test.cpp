// Lifecycle order, Start timing, activation, destruction and messages of the object model.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

// Drives small object trees through whole frames and checks which hooks ran, in what order, and
// which handles still point to something. Recorder components append "id.Hook" lines to this
// shared journal, and most order tests compare it as a whole, so an extra or missing call fails as
// well as a wrong order. The fixture empties it before each test and owns an engine whose frames
// last 0.02 s. Creation, activation and message calls take effect at once, while Start, updates
// and destruction need a step.
std::vector<std::string> journal;

// Each line is built from `id` when the hook runs, so an id changed before Awake shows up in all
// of the component's lines.
class Recorder : public MonoBehaviour {
public:
    std::string id;
    explicit Recorder(std::string name = "r") : id(std::move(name)) {}
    void Awake() override { journal.push_back(id + ".Awake"); }
    void OnEnable() override { journal.push_back(id + ".OnEnable"); }
    void Start() override { journal.push_back(id + ".Start"); }
    void FixedUpdate() override { journal.push_back(id + ".FixedUpdate"); }
    void Update() override { journal.push_back(id + ".Update"); }
    void LateUpdate() override { journal.push_back(id + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(id + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
};

// Creates another recorder during its first Update.
class Spawner : public MonoBehaviour {
public:
    bool spawned = false;
    void Update() override {
        // Without this guard every frame would add another child, and the "late" lines of several
        // recorders would mix.
        if (spawned) return;
        spawned = true;
        journal.push_back("spawn");
        // Made in the middle of the Update pass: Awake and OnEnable run inside AddComponent, but
        // Start has to wait for the next frame.
        GameObject::Create("child")->AddComponent<Recorder>("late");
    }
};

// Copies the lines that begin with `prefix`, in their order. The search is tied to position 0, so
// "late" picks "late.Awake" but not "a.LateUpdate".
std::vector<std::string> only(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& j : journal)
        if (j.rfind(prefix, 0) == 0) out.push_back(j);
    return out;
}

class Lifecycle : public ::testing::Test {
protected:
    // The journal is global and outlives each test's engine, so lines left by the test before must
    // go.
    void SetUp() override { journal.clear(); }
    engine::testing::TestEngine t{0.02};  // one fixed step per frame
};

}  // namespace

TEST_F(Lifecycle, hooksRunInFrameOrderAndStartPrecedesFirstUpdate) {
    GameObject::Create("a")->AddComponent<Recorder>("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    t.step(2);
    // Start comes once, ahead even of the first FixedUpdate; the second frame repeats only the
    // three update hooks.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                                 "a.LateUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, objectCreatedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    GameObject::Create("s")->AddComponent<Spawner>();
    t.step(1);
    EXPECT_EQ(only("late"), (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    t.step(1);
    auto late = only("late");
    // Stops here if lines are missing, since the next checks index up to 3.
    ASSERT_GE(late.size(), 4u);
    EXPECT_EQ(late[2], "late.Start");
    EXPECT_EQ(late[3], "late.FixedUpdate");
}

TEST_F(Lifecycle, constructionScopeDelaysAwakeUntilTheTreeIsBuilt) {
    Recorder* r = nullptr;
    {
        // Holds back Awake and OnEnable until the scope closes. The id changed inside it is
        // therefore the one both lines carry.
        ConstructionScope scope;
        r = GameObject::Create("a")->AddComponent<Recorder>("a");
        r->id = "configured";
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"configured.Awake", "configured.OnEnable"}));
}

TEST_F(Lifecycle, deactivationDisablesChildrenAndReactivationEnablesWithoutSecondAwake) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>("c");
    t.step(1);
    // Drops the lines of the first frame, Start among them, so the comparisons below also show
    // that Awake and Start do not run a second time.
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays set while its parent is off, which is why turning the parent on
    // again is enough to enable it.
    EXPECT_TRUE(child->activeSelf());
    t.step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
    parent->SetActive(true);
    t.step(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

TEST_F(Lifecycle, inactiveObjectAwakesOnlyWhenFirstActivated) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>("a");
    t.step(1);
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(Lifecycle, destroyHappensAtEndOfFrameAndHandlesReadNull) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    Ref<GameObject> handle(go);
    Ref<Recorder> comp(r);
    t.step(1);
    Destroy(go);
    EXPECT_TRUE(handle);  // still there until the frame ends
    t.step(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(comp);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    // Awake and OnEnable alone put two lines in the journal, so stepping back two from the end
    // stays in range.
    auto tail = std::vector<std::string>(journal.end() - 2, journal.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, delayedDestroyWaitsForScaledTime) {
    Ref<GameObject> handle(GameObject::Create("a"));
    Destroy(handle.get(), 0.1f);
    t.step(4);  // 0.08 s
    EXPECT_TRUE(handle);
    // Six frames make 0.12 s. The test skips the fifth, where the sum would sit right on the 0.1 s
    // limit and depend on rounding.
    t.step(2);
    EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, destroyingParentTakesChildren) {
    auto* p = GameObject::Create("p");
    Ref<GameObject> child(GameObject::Create("c", p));
    Destroy(p);
    t.step(1);
    EXPECT_FALSE(child);
}

namespace {
// One component that asks for more alignment than the heap gives by default, one too large for
// the engine's small blocks.
class Aligned : public Component {
public:
    // The member's alignment raises that of the whole class to 64, so every block handed out for
    // an Aligned must start on a 64-byte boundary.
    alignas(64) float lanes[16] = {};
};
class Large : public Component {
public:
    char bytes[4096] = {};
};
}  // namespace

// Objects are freed and made again in waves (blocks are handed out again): each new component is
// aligned and whole, and every handle to the wave before reads null while the new wave lives.
TEST_F(Lifecycle, wavesOfObjectsOfEverySize_reuseMemoryWithoutRevivingOldHandles) {
    std::vector<Ref<Component>> previous;
    for (int wave = 0; wave < 3; ++wave) {
        std::vector<Ref<Component>> current;
        for (int i = 0; i < 40; ++i) {
            auto* go = GameObject::Create("w" + std::to_string(wave));
            auto* aligned = go->AddComponent<Aligned>();
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned->lanes) % 64, 0u);
            // Marks the last element with the object's index; a block that is too short or
            // overlaps another would damage the mark before it is read back.
            aligned->lanes[15] = static_cast<float>(i);
            auto* large = go->AddComponent<Large>();
            large->bytes[4095] = 'x';
            // Three handles per object in a fixed order: Aligned, Large, Recorder. The check loop
            // below relies on it for its stride of 3.
            current.emplace_back(aligned);
            current.emplace_back(large);
            current.emplace_back(go->AddComponent<Recorder>("r"));
        }
        t.step(1);
        // Checked while the new wave is alive, when freed blocks may already hold new components.
        // A handle that looked only at the address would seem valid again.
        for (const auto& ref : previous) EXPECT_FALSE(ref);
        for (std::size_t i = 0; i < current.size(); i += 3) {
            ASSERT_TRUE(current[i]);
            // Index 117 is the Aligned of object 117 / 3 = 39, so its last lane must hold 39.
            EXPECT_EQ(static_cast<Aligned*>(current[i].get())->lanes[15], static_cast<float>(i / 3));
            EXPECT_EQ(static_cast<Large*>(current[i + 1].get())->bytes[4095], 'x');
        }
        // Each object is destroyed three times, once through each of its components. The handles
        // can still be followed because the objects go only at the end of the frame, and the
        // repeated requests must do no harm.
        for (const auto& ref : current) Destroy(&ref->gameObject());
        t.step(1);
        previous = std::move(current);
    }
    for (const auto& ref : previous) EXPECT_FALSE(ref);
    EXPECT_EQ(t.engine().objects().begin(), t.engine().objects().end());
}

namespace {
class Listener : public Component {
public:
    std::vector<std::string>* log = nullptr;
    std::string label;
    Listener(std::vector<std::string>* l, std::string n) : log(l), label(std::move(n)) {
        // The handler keeps `this` and writes through `log`, so the vector must outlive any
        // message sent to the component.
        OnMessage("Death", [this](const MessageArg& a) {
            // The argument must hold exactly a std::string, or any_cast throws; the test therefore
            // sends std::string("x") and not a bare literal. Without an argument only the label is
            // logged.
            log->push_back(label + (a.has_value() ? ":" + std::any_cast<std::string>(a) : ""));
        });
    }
};
}  // namespace

TEST_F(Lifecycle, sendMessageReachesEveryReceiverAndIgnoresNone) {
    std::vector<std::string> got;
    auto* go = GameObject::Create("a");
    go->AddComponent<Listener>(&got, "one");
    go->AddComponent<Recorder>("plain");
    go->AddComponent<Listener>(&got, "two");
    go->SendMessage("Death", std::string("x"));
    EXPECT_EQ(got, (std::vector<std::string>{"one:x", "two:x"}));
    got.clear();
    go->SendMessage("NobodyListens");
    EXPECT_TRUE(got.empty());
}

TEST_F(Lifecycle, findsSkipInactiveObjectsUnlessAsked) {
    auto* a = GameObject::Create("a");
    a->tag = "Player";
    a->AddComponent<Recorder>("a");
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);
    a->SetActive(true);
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
}

TEST_F(Lifecycle, instantiateOfLiveObjectCopiesTreeAndCloneableComponents) {
    // Cloneable takes the class itself as its first argument so that a copy has the full type and
    // keeps `value`.
    class Counter : public Cloneable<Counter, MonoBehaviour> {
    public:
        int value = 0;
    };
    auto* src = GameObject::Create("src");
    src->AddComponent<Counter>()->value = 7;
    auto* child = GameObject::Create("kid", src);
    child->transform().SetLocalPosition({1, 2, 3});
    GameObject* copy = Instantiate(*src, {10, 0, 0}, Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "src(Clone)");
    ASSERT_NE(copy->GetComponent<Counter>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Counter>()->value, 7);
    ASSERT_EQ(copy->transform().childCount(), 1);
    // The child keeps its local position under the copied root: (10, 0, 0) + (1, 2, 3) = (11, 2,
    // 3).
    EXPECT_EQ(copy->transform().GetChild(0)->position(), Vector3(11, 2, 3));
    EXPECT_NE(copy->GetComponent<Counter>(), src->GetComponent<Counter>());
}

TEST_F(Lifecycle, blueprintsAwakeAfterTheirTreeIsBuiltAndTypedAssetsLoadByName) {
    Resources::RegisterBlueprint("Fighter", [] {
        auto* root = GameObject::Create("Fighter");
        root->AddComponent<Recorder>("fighter");
        GameObject::Create("Model", root)->AddComponent<Recorder>("model");
        // Runs inside the blueprint: Instantiate holds back Awake until the function returns, so
        // no hook sees a half-built tree.
        EXPECT_TRUE(journal.empty());
        return root;
    });
    GameObject* copy = Instantiate("Fighter", {1, 0, 2}, Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Fighter(Clone)");
    EXPECT_EQ(copy->transform().position(), Vector3(1, 0, 2));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"fighter.Awake", "fighter.OnEnable", "model.Awake", "model.OnEnable"}));
    EXPECT_EQ(Instantiate("NoSuchBlueprint"), nullptr);

    struct Settings {
        float volume = 0.7f;
    };
    Resources::RegisterAsset("GameSettings", std::make_shared<Settings>());
    ASSERT_NE(Resources::Load<Settings>("GameSettings"), nullptr);
    EXPECT_FLOAT_EQ(Resources::Load<Settings>("GameSettings")->volume, 0.7f);
    // The name exists but with another type, so the result is null and not a pointer of the wrong
    // type.
    EXPECT_EQ(Resources::Load<int>("GameSettings"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("Other"), nullptr);
}

TEST_F(Lifecycle, pauseAndQuitReachEveryAwakeComponent) {
    class PauseListener : public MonoBehaviour {
    public:
        std::vector<std::string>* log = nullptr;
        void OnApplicationPause(bool paused) override {
            if (log) log->push_back(paused ? "paused" : "resumed");
        }
        void OnApplicationQuit() override {
            if (log) log->push_back("quit");
        }
    };
    std::vector<std::string> got;
    auto* awake = GameObject::Create("a")->AddComponent<PauseListener>();
    awake->log = &got;
    auto* asleep = GameObject::Create("b");
    asleep->SetActive(false);
    auto* neverAwoke = asleep->AddComponent<PauseListener>();
    // Given the same log, so a notification that reached this component by mistake would show up
    // as extra lines in `got`.
    neverAwoke->log = &got;
    t.engine().NotifyPause(true);
    t.engine().NotifyPause(false);
    t.engine().NotifyQuit();
    EXPECT_EQ(got, (std::vector<std::string>{"paused", "resumed", "quit"}));
    awake->log = neverAwoke->log = nullptr;  // the engine's own quit at teardown comes after `got`
}
