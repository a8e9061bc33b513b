// The unit animator: the push along the facing, the event relay's missing-receiver lines, the
// flicker of a dead fighter and projectiles from shooting animations.
#include "FightFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/FighterWeapons.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using fightfixture::FightFixture;
using game::DIRECTION;
using game::UnitAnimator;

// Drives the unit animator on fighters built in code and checks its effect on the body, the log,
// the renderers and the weapons module. The bare fighters split into a root, which carries the
// physics and the tag, and a model child, which carries the animator, so a test acts on the child
// and observes the root. Each test steps the engine by hand and checks the state at chosen
// moments. The projectile test uses the full player fighter and puts a recording module behind the
// global weapons pointer to see what the animator passes on.
class UnitAnimatorTest : public FightFixture {
protected:
    // A bare fighter: a body with a capsule and a model child carrying the unit animator.
    UnitAnimator* makeBareFighter(const std::string& tag, GameObject** root = nullptr) {
        engine::ConstructionScope scope;
        GameObject* r = GameObject::Create("Bare");
        r->tag = tag;
        r->AddComponent<engine::Rigidbody>()->freezeRotation = true;
        auto* capsule = r->AddComponent<engine::CapsuleCollider>();
        // The capsule's lower end sits at the root's origin: centre 0.9 minus half of height 1.8
        // is 0. A fighter standing on the floor therefore has y near 0, which the push test relies
        // on.
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        capsule->center = {0, 0.9f, 0};
        GameObject* model = GameObject::Create("Model", r);
        if (root) *root = r;
        return model->AddComponent<UnitAnimator>();
    }
};

// The push is signed relative to the facing. Left is the +x side here, so -1.5 while facing Left
// must give a velocity of -1.5 along x.
TEST_F(UnitAnimatorTest, UnitAnimator_backwardPushFacingLeft_movesTowardsMinusXAndEasesOut) {
    GameObject* root = nullptr;
    UnitAnimator* unit = makeBareFighter("Player", &root);
    te.step(10);
    unit->SetDirection(DIRECTION::Left);
    unit->AddForce(-1.5f);
    auto* body = root->GetComponent<engine::Rigidbody>();
    std::vector<float> vx;
    for (int i = 0; i < 20; ++i) {
        te.step(1);
        vx.push_back(body->velocity().x);
        // Held at 0 by the push; the floor contact may add a trace between its steps.
        EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
    }
    EXPECT_NEAR(vx.front(), -1.5f, 0.1f);
    // The velocities are negative, so slowing down means rising towards 0: each sample must be at
    // least the one before it, with 1e-4 of slack for rounding.
    for (std::size_t i = 1; i < vx.size(); ++i) EXPECT_LE(vx[i - 1], vx[i] + 1e-4f) << "slows down";
    EXPECT_NEAR(vx.back(), 0.0f, 0.01f) << "over after about an eighth of a second of physics steps";
    EXPECT_NEAR(root->transform().position().y, 0.0f, 0.05f);
    EXPECT_LT(root->transform().position().x, -0.05f);
}

// The root's tag decides which component is reported missing. The message goes to the model child,
// yet the expected line names the root, 'Bare'. The two lines differ, so text logged in the first
// round cannot satisfy the second.
TEST_F(UnitAnimatorTest, UnitAnimator_Check4HitWithoutReceiver_logsTheMissingComponent) {
    struct Case {
        const char* tag;
        const char* line;
    };
    const Case cases[] = {
        {"Player", "no player combat component found on gameObject 'Bare'."},
        {"Enemy", "no enemy AI component found on gameObject 'Bare'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        UnitAnimator* unit = makeBareFighter(c.tag);
        te.step(1);
        unit->gameObject().SendMessage("Check4Hit");
        EXPECT_TRUE(engine::Debug::Contains(c.line));
    }
}

// The timeline is 2 s of delay followed by 2 s of blinking. The checks fall at 1.9 s, through to
// about 3.8 s, and at about 4.2 s, each a little to one side of a change so that frame rounding
// does not matter.
TEST_F(UnitAnimatorTest, UnitAnimator_flicker_blinksAfterTheDelayThenRemovesTheFighter) {
    GameObject* root = nullptr;
    UnitAnimator* unit = makeBareFighter("Enemy", &root);
    auto* body = unit->gameObject().AddComponent<engine::MeshRenderer>();
    auto* head = GameObject::Create("Head", &unit->gameObject())->AddComponent<engine::MeshRenderer>();
    auto* host = root->AddComponent<engine::MonoBehaviour>();
    te.step(1);
    host->StartCoroutine(unit->FlickerCoroutine(2.0f));
    // The reference turns false once the object is destroyed; the raw root pointer could not show
    // that.
    engine::Ref<GameObject> alive = root;

    te.advance(1.9);
    EXPECT_TRUE(body->enabled() && head->enabled()) << "nothing blinks during the delay";
    int hiddenFrames = 0, shownFrames = 0;
    double end = engine::Time::unscaledTimeD + 1.9;
    while (engine::Time::unscaledTimeD < end) {
        te.step(1);
        ASSERT_TRUE(alive);
        // The head's renderer is on a child of the model, so equal states on every frame show that
        // the whole hierarchy blinks together.
        EXPECT_EQ(body->enabled(), head->enabled());
        (body->enabled() ? shownFrames : hiddenFrames)++;
    }
    EXPECT_GT(hiddenFrames, 10);
    EXPECT_GT(shownFrames, 10);
    te.advance(0.4);
    EXPECT_FALSE(alive) << "the fighter's root is removed after two seconds of blinking";
}

// With nothing to blink, the blinking phase is skipped: the fighter is there at 0.9 s and gone by
// about 1.1 s, right after the 1 s delay.
TEST_F(UnitAnimatorTest, UnitAnimator_flickerWithoutRenderers_removesTheFighterAfterTheDelay) {
    GameObject* root = nullptr;
    UnitAnimator* unit = makeBareFighter("Enemy", &root);
    auto* host = root->AddComponent<engine::MonoBehaviour>();
    te.step(1);
    host->StartCoroutine(unit->FlickerCoroutine(1.0f));
    engine::Ref<GameObject> alive = root;
    te.advance(0.9);
    EXPECT_TRUE(alive);
    te.advance(0.2);
    EXPECT_FALSE(alive);
}

// Stands in for the weapons module: records how it was asked to set a projectile up.
class RecordingWeapons : public game::FighterWeapons {
public:
    // Holds plain addresses without owning anything, so an entry is readable only while its
    // objects exist.
    struct Setup {
        GameObject* projectile;
        GameObject* shooter;
        DIRECTION direction;
        engine::Transform* weaponBone;
    };
    std::vector<Setup> setups;
    bool HasItemInRange(const game::My_PlayerCombat&) const override { return false; }
    bool HoldsWeapon(const game::My_PlayerCombat&) const override { return false; }
    void InteractWithItem(game::My_PlayerCombat&) override {}
    void UseCurrentWeapon(game::My_PlayerCombat&) override {}
    void WeaponHitSomething(game::My_PlayerCombat&) override {}
    void SetUpProjectile(GameObject& projectile, GameObject& shooter, DIRECTION direction,
                         engine::Transform* weaponBone) override {
        setups.push_back({&projectile, &shooter, direction, weaponBone});
    }
};

TEST_F(UnitAnimatorTest, UnitAnimator_SpawnProjectile_createsTheResourceAndHandsItToTheWeapons) {
    engine::Resources::RegisterBlueprint("Bullet", [] { return GameObject::Create("Bullet"); });
    auto f = makePlayer({0, 0, 0});
    GameObject* hand = GameObject::Create("Hand", f.model);
    f.combat->weaponBone = &hand->transform();
    te.step(5);
    face(1);

    // Without a weapons module the copy keeps the set-up its resource carries.
    f.model->SendMessage("SpawnProjectile", std::string("Bullet"));
    EXPECT_TRUE(engine::Debug::Contains("spawn"));
    EXPECT_TRUE(engine::Debug::Contains("playerFighter"));
    EXPECT_NE(GameObject::Find("Bullet(Clone)"), nullptr);

    RecordingWeapons weapons;
    game::FighterWeapons::instance = &weapons;
    f.model->SendMessage("SpawnProjectile", std::string("Bullet"));
    f.model->SendMessage("SpawnProjectile", std::string("NoSuchResource"));
    // Exactly one set-up is expected from three messages: the first came before this module was
    // installed and the third names an unknown resource. The assertion also guards the reads of
    // element 0 below.
    ASSERT_EQ(weapons.setups.size(), 1u) << "a missing resource makes no projectile";
    EXPECT_EQ(weapons.setups[0].shooter, f.root);
    EXPECT_EQ(weapons.setups[0].direction, DIRECTION::Left);
    EXPECT_EQ(weapons.setups[0].weaponBone, &hand->transform());
    EXPECT_EQ(weapons.setups[0].projectile->name, "Bullet(Clone)");
}

}  // namespace
