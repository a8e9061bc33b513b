// The lists the frame walks instead of the whole world: finds by type, the main camera, the
// per-hook passes, and freeing many objects at once (order kept, routines stopped with their host).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

class Marker : public MonoBehaviour {
public:
    std::string id;
    explicit Marker(std::string name = "m") : id(std::move(name)) {}
};
class SpecialMarker : public Marker {
public:
    using Marker::Marker;
};
// A plain component that is also an interface the finds may ask for.
class Tagged {
public:
    virtual ~Tagged() = default;
};
class TaggedPart : public Component, public Tagged {};

std::vector<std::string> ids(const std::vector<Marker*>& found) {
    std::vector<std::string> out;
    for (Marker* m : found) out.push_back(m->id);
    return out;
}

using Ids = std::vector<std::string>;

class Registries : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    Marker* make(const std::string& id, GameObject* parent = nullptr) {
        return GameObject::Create(id, parent)->AddComponent<Marker>(id);
    }
    // Counters of the routine test; declared before the engine, which outlives routines' frames.
    int alive = 0, resumes = 0;
    engine::testing::TestEngine t;
};

}  // namespace

TEST_F(Registries, findsFollowEnableDisableActivationAndDestroyInCreationOrder) {
    Marker* a = make("a");
    FindObjectsOfType<Marker>();  // the registry exists from here on; later changes must reach it
    Marker* b = make("b");
    auto* s = GameObject::Create("s")->AddComponent<SpecialMarker>("s");
    Marker* c = make("c");
    t.step(1);
    EXPECT_EQ(ids(FindObjectsOfType<Marker>()), (Ids{"a", "b", "s", "c"}));
    EXPECT_EQ(FindObjectsOfType<SpecialMarker>(), (std::vector<SpecialMarker*>{s}));

    // A disabled behaviour is still found (as before); an inactive object only when asked.
    b->SetEnabled(false);
    a->gameObject().SetActive(false);
    EXPECT_EQ(ids(FindObjectsOfType<Marker>()), (Ids{"b", "s", "c"}));
    EXPECT_EQ(ids(FindObjectsOfType<Marker>(true)), (Ids{"a", "b", "s", "c"}));
    EXPECT_EQ(FindObjectOfType<Marker>(), b);
    EXPECT_EQ(FindObjectOfType<Marker>(true), a);

    // Pending destroys vanish from finds at once and from the lists at the end of the frame.
    Destroy(&s->gameObject());
    Destroy(b);
    EXPECT_EQ(ids(FindObjectsOfType<Marker>(true)), (Ids{"a", "c"}));
    t.step(1);
    EXPECT_EQ(ids(FindObjectsOfType<Marker>(true)), (Ids{"a", "c"}));
    EXPECT_EQ(FindObjectOfType<SpecialMarker>(true), nullptr);
    Marker* d = make("d");
    a->gameObject().SetActive(true);
    EXPECT_EQ(ids(FindObjectsOfType<Marker>()), (Ids{"a", "c", "d"}));
    EXPECT_EQ(FindObjectOfType<Marker>(), a);
    (void)c;
    (void)d;
}

TEST_F(Registries, interfaceFindsSeeComponentsMadeBeforeAndAfterTheFirstAsk) {
    auto* before = GameObject::Create("before")->AddComponent<TaggedPart>();
    EXPECT_EQ(FindObjectsOfType<Tagged>(), (std::vector<Tagged*>{before}));
    auto* after = GameObject::Create("after")->AddComponent<TaggedPart>();
    EXPECT_EQ(FindObjectsOfType<Tagged>(), (std::vector<Tagged*>{before, after}));
    DestroyImmediate(&before->gameObject());
    EXPECT_EQ(FindObjectsOfType<Tagged>(), (std::vector<Tagged*>{after}));
}

TEST_F(Registries, sceneLoadLeavesOnlyTheNewSceneAndTheKeptObjects) {
    SceneManager::SetBuildList({{"One", [] { GameObject::Create("one")->AddComponent<Marker>("one"); }},
                                {"Two", [] { GameObject::Create("two")->AddComponent<Marker>("two"); }}});
    t.loadScene("One");
    Marker* kept = make("kept");
    DontDestroyOnLoad(&kept->gameObject());
    EXPECT_EQ(ids(FindObjectsOfType<Marker>()), (Ids{"one", "kept"}));
    t.loadScene("Two");
    EXPECT_EQ(ids(FindObjectsOfType<Marker>()), (Ids{"kept", "two"}));
    EXPECT_EQ(GameObject::Find("one"), nullptr);
    t.loadScene("Two");
    EXPECT_EQ(ids(FindObjectsOfType<Marker>()), (Ids{"kept", "two"}));
}

TEST_F(Registries, mainCameraIsTheFirstEnabledTaggedCameraWhateverChanges) {
    auto camera = [](const std::string& name, const std::string& tag) {
        GameObject* go = GameObject::Create(name);
        go->tag = tag;
        return go->AddComponent<Camera>();
    };
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* side = camera("side", "Untagged");
    Camera* first = camera("first", "MainCamera");
    Camera* second = camera("second", "MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    side->gameObject().tag = "MainCamera";  // a tag set by code counts at the next ask
    EXPECT_EQ(Camera::main(), side);
    first->SetEnabled(true);
    Destroy(&side->gameObject());
    EXPECT_EQ(Camera::main(), first);
    t.step(1);
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{first}));
}

namespace {
class Updater : public MonoBehaviour {
public:
    std::string id;
    explicit Updater(std::string name) : id(std::move(name)) {}
    void Update() override { journal.push_back(id + ".Update"); }
};
class LateOnly : public MonoBehaviour {
public:
    void LateUpdate() override { journal.push_back("late.LateUpdate"); }
};
// Hooks hidden from outside still run.
class PrivateHooks : public MonoBehaviour {
    void Update() override { journal.push_back("private.Update"); }
    void FixedUpdate() override { journal.push_back("private.FixedUpdate"); }
};
// Derives its Update from a base that defines it.
class InheritedUpdate : public Updater {
public:
    InheritedUpdate() : Updater("inherited") {}
};
class Copyable : public Cloneable<Copyable, MonoBehaviour> {
public:
    void Update() override { journal.push_back(gameObject().name + ".Update"); }
};
// Destroys the objects it is given in its Update, at once.
class Killer : public MonoBehaviour {
public:
    std::vector<GameObject*> victims;
    void Update() override {
        journal.push_back("killer.Update");
        for (GameObject* v : victims) DestroyImmediate(v);
        victims.clear();
    }
};
}  // namespace

TEST_F(Registries, eachPassCallsEveryComponentWithThatHookInCreationOrder) {
    GameObject::Create("u1")->AddComponent<Updater>("u1");
    GameObject::Create("late")->AddComponent<LateOnly>();
    GameObject::Create("private")->AddComponent<PrivateHooks>();
    GameObject::Create("inherited")->AddComponent<InheritedUpdate>();
    GameObject* original = GameObject::Create("orig");
    original->AddComponent<Copyable>();
    Instantiate(*original)->name = "copy";
    t.engine().RunFrame(0.02);  // one fixed step
    journal.clear();
    t.engine().RunFrame(0.02);
    EXPECT_EQ(journal, (Ids{"private.FixedUpdate", "u1.Update", "private.Update", "inherited.Update", "orig.Update",
                            "copy.Update", "late.LateUpdate"}));
}

TEST_F(Registries, objectsFreedDuringAPassAreSkippedAndTheRestKeepTheirOrder) {
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Updater>("victim");
    GameObject::Create("after")->AddComponent<Updater>("after");
    killer->victims = {victim};
    t.step(1);
    EXPECT_EQ(journal, (Ids{"killer.Update", "after.Update"}));
    journal.clear();
    t.step(1);
    EXPECT_EQ(journal, (Ids{"killer.Update", "after.Update"}));
}

namespace {
// Counts the frames of its routine that are alive: a stopped routine's locals are destroyed.
struct FrameGuard {
    int* alive;
    explicit FrameGuard(int* a) : alive(a) { ++*alive; }
    ~FrameGuard() { --*alive; }
};
class Worker : public MonoBehaviour {
public:
    int* alive = nullptr;
    int* resumes = nullptr;
    Routine work() {
        FrameGuard guard(alive);
        for (;;) {
            co_await NextFrame{};
            ++*resumes;
        }
    }
    void Start() override {
        StartCoroutine(work(), "work");
        Invoke("tick", 0.05f, [this] { ++*resumes; });
    }
};
}  // namespace

TEST_F(Registries, destroyingManyHostsStopsEachOnesRoutinesAndKeepsTheSurvivorsInOrder) {
    std::vector<Worker*> workers;
    for (int i = 0; i < 200; ++i) {
        auto* w = GameObject::Create("w" + std::to_string(i))->AddComponent<Worker>();
        w->alive = &alive;
        w->resumes = &resumes;
        workers.push_back(w);
    }
    t.step(1);
    ASSERT_EQ(alive, 200);
    EXPECT_TRUE(workers[1]->IsRunningCoroutine("work"));
    EXPECT_TRUE(workers[1]->IsInvoking("tick"));

    // Every other worker goes, in reverse order of creation, in one frame.
    for (int i = 199; i >= 0; i -= 2) Destroy(&workers[static_cast<std::size_t>(i)]->gameObject());
    t.step(1);
    EXPECT_EQ(alive, 100);
    resumes = 0;
    t.step(10);  // past the delayed call
    EXPECT_EQ(resumes, 100 * 10 + 100);

    std::vector<std::string> names;
    for (auto& o : t.engine().objects()) names.push_back(o->name);
    ASSERT_EQ(names.size(), 100u);
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], "w" + std::to_string(2 * i));
    EXPECT_EQ(GameObject::Find("w0")->name, "w0");
    EXPECT_EQ(GameObject::Find("w1"), nullptr);

    // Stopping by name still finds the host's routine after its list was reordered.
    workers[2]->StopCoroutine("work");
    EXPECT_FALSE(workers[2]->IsRunningCoroutine("work"));
    EXPECT_TRUE(workers[4]->IsRunningCoroutine("work"));
    EXPECT_EQ(alive, 99);
}

namespace {
std::vector<std::string> names(const std::vector<GameObject*>& found) {
    std::vector<std::string> out;
    for (GameObject* g : found) out.push_back(g->name);
    return out;
}
GameObject* tagged(const std::string& name, const std::string& tag) {
    GameObject* go = GameObject::Create(name);
    go->tag = tag;
    return go;
}
}  // namespace

TEST_F(Registries, tagFindsFollowTagChangesActivationAndDestroyInCreationOrder) {
    GameObject* a = tagged("a", "Player");
    GameObject* b = tagged("b", "Enemy");
    GameObject* c = tagged("c", "Player");
    EXPECT_EQ(names(GameObject::FindGameObjectsWithTag("Player")), (Ids{"a", "c"}));

    // A later tag change files the object by its creation, not by when it was retagged.
    b->tag = "Player";
    a->tag = "Enemy";
    EXPECT_EQ(names(GameObject::FindGameObjectsWithTag("Player")), (Ids{"b", "c"}));
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), a);
    a->tag = "Player";
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);

    // Inactive objects are skipped until they are active again, in their old place.
    a->SetActive(false);
    GameObject* child = GameObject::Create("child", c);
    child->tag = "Player";
    c->SetActive(false);  // its child goes inactive in the hierarchy with it
    EXPECT_EQ(names(GameObject::FindGameObjectsWithTag("Player")), (Ids{"b"}));
    a->SetActive(true);
    c->SetActive(true);
    EXPECT_EQ(names(GameObject::FindGameObjectsWithTag("Player")), (Ids{"a", "b", "c", "child"}));

    // A pending destroy is gone at once, and stays gone after the object is freed.
    Destroy(a);
    EXPECT_EQ(GameObject::FindWithTag("Player"), b);
    t.step(1);
    DestroyImmediate(c);
    EXPECT_EQ(names(GameObject::FindGameObjectsWithTag("Player")), (Ids{"b"}));
    // Copies take the tag; untagged objects are still found by a walk.
    GameObject* copy = Instantiate(*b);
    EXPECT_EQ(names(GameObject::FindGameObjectsWithTag("Player")), (Ids{"b", copy->name}));
    EXPECT_EQ(GameObject::FindWithTag("Untagged"), nullptr);
    GameObject* plain = GameObject::Create("plain");
    EXPECT_EQ(GameObject::FindWithTag("Untagged"), plain);
    EXPECT_EQ(GameObject::FindWithTag("Nobody"), nullptr);
}

TEST_F(Registries, tagFindsAfterSceneLoadsSeeOnlyTheNewSceneAndTheKeptObjects) {
    SceneManager::SetBuildList({{"One", [] { tagged("one", "Player"); }}, {"Two", [] { tagged("two", "Player"); }}});
    t.loadScene("One");
    GameObject* kept = tagged("kept", "Player");
    DontDestroyOnLoad(kept);
    EXPECT_EQ(names(GameObject::FindGameObjectsWithTag("Player")), (Ids{"one", "kept"}));
    t.loadScene("Two");
    EXPECT_EQ(names(GameObject::FindGameObjectsWithTag("Player")), (Ids{"kept", "two"}));
    t.loadScene("Two");
    EXPECT_EQ(names(GameObject::FindGameObjectsWithTag("Player")), (Ids{"kept", "two"}));
    EXPECT_EQ(GameObject::FindWithTag("Player"), kept);
}

namespace {
// A component whose interface sits after another base, so that its address differs from the
// component's own: the remembered answer must carry the offset.
class Padding {
public:
    virtual ~Padding() = default;
    double room[3] = {};
};
class Probe {
public:
    virtual ~Probe() = default;
    virtual std::string what() const = 0;
};
class ProbePart : public Component, public Padding, public Probe {
public:
    std::string what() const override { return "part"; }
};
class SpecialProbePart : public ProbePart {
public:
    std::string what() const override { return "special"; }
};
}  // namespace

TEST_F(Registries, getComponentFindsBaseDerivedAndInterfaceTypesOnEveryAsk) {
    GameObject* go = GameObject::Create("go");
    auto* marker = go->AddComponent<SpecialMarker>("s");
    auto* part = go->AddComponent<ProbePart>();
    GameObject* other = GameObject::Create("other");
    auto* special = other->AddComponent<SpecialProbePart>();
    auto* plainMarker = other->AddComponent<Marker>("m");
    // Asked twice each: the first answer is worked out, the second remembered.
    for (int ask = 0; ask < 2; ++ask) {
        SCOPED_TRACE(ask);
        EXPECT_EQ(go->GetComponent<Marker>(), marker);
        EXPECT_EQ(go->GetComponent<SpecialMarker>(), marker);
        EXPECT_EQ(go->GetComponent<Behaviour>(), marker);
        EXPECT_EQ(go->GetComponent<ProbePart>(), part);
        EXPECT_EQ(go->GetComponent<SpecialProbePart>(), nullptr);
        ASSERT_NE(go->GetComponent<Probe>(), nullptr);
        EXPECT_EQ(go->GetComponent<Probe>(), static_cast<Probe*>(part));
        EXPECT_EQ(go->GetComponent<Probe>()->what(), "part");
        EXPECT_EQ(other->GetComponent<Probe>(), static_cast<Probe*>(special));
        EXPECT_EQ(other->GetComponent<Probe>()->what(), "special");
        EXPECT_EQ(other->GetComponent<SpecialMarker>(), nullptr);  // a plain Marker is not one
        EXPECT_EQ(other->GetComponent<Marker>(), plainMarker);
        EXPECT_EQ(other->GetComponents<ProbePart>(), (std::vector<ProbePart*>{special}));
        EXPECT_EQ(go->GetComponent<Transform>(), &go->transform());
        EXPECT_EQ(go->GetComponent<Component>(), &go->transform());
    }
}

namespace {
class CountingSystem : public EngineSystem {};
class FirstCounting : public CountingSystem {};
class SecondCounting : public CountingSystem {};
class OtherSystem : public EngineSystem {};
}  // namespace

// The answers are kept between asks: one asked for before its system existed, or of a base that
// gains a first match, must change with AddSystem.
TEST_F(Registries, getSystemAnswersFollowEveryAddSystem) {
    Engine& e = t.engine();
    EXPECT_EQ(e.GetSystem<CountingSystem>(), nullptr);
    EXPECT_EQ(e.GetSystem<OtherSystem>(), nullptr);
    auto* second = e.AddSystem<SecondCounting>();
    EXPECT_EQ(e.GetSystem<CountingSystem>(), second);
    EXPECT_EQ(e.GetSystem<FirstCounting>(), nullptr);
    auto* first = e.AddSystem<FirstCounting>();
    EXPECT_EQ(e.GetSystem<CountingSystem>(), second);  // the first one added that is one
    EXPECT_EQ(e.GetSystem<FirstCounting>(), first);
    auto* other = e.AddSystem<OtherSystem>();
    EXPECT_EQ(e.GetSystem<OtherSystem>(), other);
    EXPECT_EQ(e.GetSystem<SecondCounting>(), second);
}
