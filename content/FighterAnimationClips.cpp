// Key poses of every fighter clip. Angles are Euler degrees in the joint's parent space: the
// figure looks along +z, so -x on a limb swings it forwards (an arm straight ahead is -90) and
// +x on a shin bends the knee; -x on the hips lays the figure on its back.
#include "content/FighterAnimationClips.h"

#include "content/FighterFigures.h"
#include "content/FighterMoves.h"
#include "content/detail/PoseClip.h"

namespace content {

namespace {

using detail::Pose;
using detail::PoseClip;
using detail::With;
namespace j = joint;

// Root heights (metres added to the hips' rest height).
constexpr float kStanceDrop = -0.04f;
// Puts the hips near the floor for a figure turned onto its back. The floor clips add small lifts
// to it: 0.1 gives a root height of -0.7 at the top of a bounce.
constexpr float kLyingDrop = -0.8f;

// The base pose handed to each clip here. It is built once, on the first call, and the reference
// stays valid from then on.
const Pose& neutral() {
    static const Pose pose = {{j::kCape, {8, 0, 0}}};
    return pose;
}

// Fists up, left foot forward, knees soft.
Pose guard() {
    // The pitches down each leg add up to zero, which keeps the soles level: left -18 + 22 - 4 =
    // 0, right 8 + 14 - 22 = 0. Whoever changes a thigh or a shin has to correct the foot by the
    // same amount.
    return {{j::kSpine, {6, 0, 0}},       {j::kHead, {-4, 0, 0}},        {j::kUpperArmL, {-45, 0, -12}},
            {j::kForeArmL, {-100, 0, 0}}, {j::kUpperArmR, {-35, 0, 12}}, {j::kForeArmR, {-105, 0, 0}},
            {j::kThighL, {-18, 0, 0}},    {j::kShinL, {22, 0, 0}},       {j::kFootL, {-4, 0, 0}},
            {j::kThighR, {8, 0, 0}},      {j::kShinR, {14, 0, 0}},       {j::kFootR, {-22, 0, 0}},
            {j::kCape, {10, 0, 0}}};
}

Pose crouch() {
    // The angles given to With are whole joint angles, not offsets from guard(). The left leg
    // again sums to zero (-60 + 95 - 35) and the right to 5 (-35 + 100 - 60), so the feet stay
    // close to flat while the knees bend deeply.
    return With(guard(), {{j::kSpine, {20, 0, 0}},
                          {j::kThighL, {-60, 0, 0}},
                          {j::kShinL, {95, 0, 0}},
                          {j::kFootL, {-35, 0, 0}},
                          {j::kThighR, {-35, 0, 0}},
                          {j::kShinR, {100, 0, 0}},
                          {j::kFootR, {-60, 0, 0}}});
}

Pose block() {
    // On the left arm a negative z swings outwards and on the right arm a positive one does. The
    // signs here are the reverse of guard()'s, which brings both arms in front of the body. The
    // left leg still sums to zero: -25 + 35 - 10.
    return With(guard(), {{j::kSpine, {10, 0, 0}},
                          {j::kUpperArmL, {-80, 0, 25}},
                          {j::kForeArmL, {-95, 0, 0}},
                          {j::kUpperArmR, {-80, 0, -25}},
                          {j::kForeArmR, {-95, 0, 0}},
                          {j::kThighL, {-25, 0, 0}},
                          {j::kShinL, {35, 0, 0}},
                          {j::kFootL, {-10, 0, 0}}});
}

// On the back, arms spread on the floor.
Pose lying() {
    // Written out in full instead of starting from guard(), whose bent arms and knees would
    // otherwise carry over to the floor. The -90 on the hips tips the whole figure, so the other
    // joints need only small angles.
    return {{j::kHips, {-90, 0, 0}},       {j::kHead, {5, 0, 0}},    {j::kUpperArmL, {-10, 0, -70}},
            {j::kUpperArmR, {-10, 0, 70}}, {j::kThighL, {0, 0, -6}}, {j::kShinL, {6, 0, 0}},
            {j::kThighR, {0, 0, 6}},       {j::kShinR, {6, 0, 0}},   {j::kCape, {0, 0, 0}}};
}

// Both the last key of JumpUp and the first key of JumpKick, so a kick started at the end of the
// rise picks up the same pose. A change here shows in both clips.
Pose tuck() {
    return With(guard(), {{j::kThighL, {-70, 0, 0}},
                          {j::kShinL, {100, 0, 0}},
                          {j::kThighR, {-60, 0, 0}},
                          {j::kShinR, {105, 0, 0}},
                          {j::kCape, {40, 0, 0}}});
}

// ---- locomotion ----

PoseClip idle() {
    PoseClip c("Idle", 1.2f, neutral());
    Pose breathe = With(guard(), {{j::kSpine, {9, 0, 0}},
                                  {j::kUpperArmL, {-42, 0, -12}},
                                  {j::kUpperArmR, {-32, 0, 12}},
                                  {j::kCape, {13, 0, 0}}});
    // The first and last keys are equal, so the clip can repeat without a seam. The breath peaks
    // half-way, at 0.6 s, with the root 2 cm lower at -0.06.
    c.At(0, guard(), kStanceDrop).At(0.6f, breathe, kStanceDrop - 0.02f).At(1.2f, guard(), kStanceDrop);
    return c;
}

// One stride of each leg; the backwards walk plays the same keys in reverse order.
std::vector<std::pair<Pose, float>> strideKeys() {
    // Each foot takes back 40 percent of its leg's pitch: thigh -25 with shin 10 gives 6, thigh 25
    // with shin 35 gives -24. The arms swing against the legs: with the left leg forward, an
    // armSwing of 6 eases the left arm back to -39 and brings the right one forward to -41.
    auto step = [](float thighL, float shinL, float thighR, float shinR, float armSwing, float cape) {
        return With(guard(), {{j::kThighL, {thighL, 0, 0}},
                              {j::kShinL, {shinL, 0, 0}},
                              {j::kFootL, {-(thighL + shinL) * 0.4f, 0, 0}},
                              {j::kThighR, {thighR, 0, 0}},
                              {j::kShinR, {shinR, 0, 0}},
                              {j::kFootR, {-(thighR + shinR) * 0.4f, 0, 0}},
                              {j::kUpperArmL, {-45 + armSwing, 0, -12}},
                              {j::kUpperArmR, {-35 - armSwing, 0, 12}},
                              {j::kCape, {cape, 0, 0}}});
    };
    // The third and fourth keys are the first two with the legs swapped, and the fifth repeats the
    // first so that the stride closes. The root rises from -0.04 to -0.01 whenever the legs pass
    // each other.
    return {{step(-25, 10, 25, 35, 6, 18), kStanceDrop},
            {step(0, 15, 0, 50, 0, 23), -0.01f},
            {step(25, 35, -25, 10, -6, 18), kStanceDrop},
            {step(0, 50, 0, 15, 0, 23), -0.01f},
            {step(-25, 10, 25, 35, 6, 18), kStanceDrop}};
}

PoseClip walk(const char* name, bool backwards) {
    PoseClip c(name, 0.8f, neutral());
    auto keys = strideKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Backwards, i = 1 reads key 3 and i = 4 reads key 0. Five keys 0.2 s apart end exactly at
        // the clip's 0.8 s, so another number of keys needs another spacing or length.
        const auto& key = keys[backwards ? keys.size() - 1 - i : i];
        c.At(0.2f * static_cast<float>(i), key.first, key.second);
    }
    return c;
}

PoseClip jumpUp() {
    PoseClip c("JumpUp", 0.35f, neutral());
    Pose push = With(guard(), {{j::kThighL, {0, 0, 0}},
                               {j::kShinL, {5, 0, 0}},
                               {j::kThighR, {5, 0, 0}},
                               {j::kShinR, {5, 0, 0}},
                               {j::kUpperArmL, {-140, 0, -10}},
                               {j::kUpperArmR, {-140, 0, 10}},
                               {j::kForeArmL, {-20, 0, 0}},
                               {j::kForeArmR, {-20, 0, 0}},
                               {j::kCape, {30, 0, 0}}});
    // The legs go from the crouch to nearly straight in 0.12 s, then fold up for the flight. The
    // first key sets the root 18 cm down to go with the bent knees.
    c.At(0, crouch(), -0.18f).At(0.12f, push).At(0.35f, tuck());
    return c;
}

PoseClip fall() {
    PoseClip c("Fall", 0.6f, neutral());
    Pose spread = With(guard(), {{j::kThighL, {-35, 0, 0}},
                                 {j::kShinL, {45, 0, 0}},
                                 {j::kThighR, {-15, 0, 0}},
                                 {j::kShinR, {30, 0, 0}},
                                 {j::kUpperArmL, {-60, 0, -50}},
                                 {j::kUpperArmR, {-60, 0, 50}},
                                 {j::kForeArmL, {-40, 0, 0}},
                                 {j::kForeArmR, {-40, 0, 0}},
                                 {j::kCape, {50, 0, 0}}});
    // Built on `spread`, so only the cape and the left arm move. Returning to `spread` at 0.6 s
    // lets a long fall repeat the clip without a jump.
    Pose flutter = With(spread, {{j::kCape, {62, 0, 0}}, {j::kUpperArmL, {-65, 0, -55}}});
    c.At(0, spread).At(0.3f, flutter).At(0.6f, spread);
    return c;
}

PoseClip land() {
    PoseClip c("Land", 0.2f, neutral());
    // Sinks a little deeper than the take-off crouch (-0.22 against -0.18) and ends on the pose
    // and height with which Idle begins.
    c.At(0, crouch(), -0.22f).At(0.2f, guard(), kStanceDrop);
    return c;
}

// ---- attacks ----

// An attack clip with the shared timing: a whoosh as it starts, "Check4Hit" at the impact
// frame, "Ready" when it is over.
PoseClip attack(const std::string& trigger) {
    // The trigger serves as both clip name and key into the move timings. It must have a timing
    // there, because the result is used straight away: add the timing before the clip.
    const MoveTiming* t = FindMoveTiming(trigger);
    PoseClip c(trigger, t->length, neutral());
    c.Event(0.02f, "PlaySFX", std::string("Whoosh"));
    // A negative impact or ready time means the move has no such event; a time of 0 still counts
    // as one.
    if (t->impact >= 0.0f) c.Event(t->impact, "Check4Hit");
    if (t->ready >= 0.0f) c.Event(t->ready, "Ready");
    return c;
}

PoseClip punch1() {
    PoseClip c = attack("Punch1");
    Pose wind = With(guard(), {{j::kSpine, {6, 10, 0}}});
    // The head turns 10 against the spine's -15, so the face stays within 5 degrees of straight
    // ahead while the shoulders twist.
    Pose jab = With(
        guard(),
        {{j::kUpperArmL, {-88, 0, -4}}, {j::kForeArmL, {-5, 0, 0}}, {j::kSpine, {8, -15, 0}}, {j::kHead, {-4, 10, 0}}});
    // These key times are fixed numbers, unlike those in kick(). Changing the move's timing shifts
    // "Check4Hit" and the clip's length but not the fist, so the two have to be adjusted together.
    c.At(0, guard(), kStanceDrop).At(0.07f, wind, kStanceDrop).At(0.15f, jab, kStanceDrop);
    c.At(0.26f, guard(), kStanceDrop).At(0.4f, guard(), kStanceDrop);
    return c;
}

PoseClip punch2() {
    PoseClip c = attack("Punch2");
    Pose wind = With(guard(), {{j::kSpine, {6, 20, 0}}, {j::kUpperArmR, {-30, 0, 15}}, {j::kForeArmR, {-120, 0, 0}}});
    // The right leg straightens slightly behind the punch, yet its sole stays level: 12 + 10 with
    // guard()'s foot at -22 is 0.
    Pose cross = With(guard(), {{j::kUpperArmR, {-90, 0, 2}},
                                {j::kForeArmR, {-4, 0, 0}},
                                {j::kSpine, {10, -28, 0}},
                                {j::kThighR, {12, 0, 0}},
                                {j::kShinR, {10, 0, 0}}});
    c.At(0, guard(), kStanceDrop).At(0.09f, wind, kStanceDrop).At(0.18f, cross, kStanceDrop);
    c.At(0.32f, guard(), kStanceDrop).At(0.45f, guard(), kStanceDrop);
    return c;
}

PoseClip punch3() {
    PoseClip c = attack("Punch3");
    Pose wind = With(guard(), {{j::kSpine, {18, 18, 0}},
                               {j::kUpperArmR, {-5, 0, 15}},
                               {j::kForeArmR, {-70, 0, 0}},
                               {j::kThighL, {-30, 0, 0}},
                               {j::kShinL, {45, 0, 0}},
                               {j::kThighR, {-10, 0, 0}},
                               {j::kShinR, {40, 0, 0}}});
    Pose uppercut = With(guard(), {{j::kSpine, {-12, -22, 0}},
                                   {j::kUpperArmR, {-165, 0, 5}},
                                   {j::kForeArmR, {-25, 0, 0}},
                                   {j::kHead, {-15, 0, 0}},
                                   {j::kThighL, {-10, 0, 0}},
                                   {j::kShinL, {8, 0, 0}},
                                   {j::kThighR, {10, 0, 0}},
                                   {j::kShinR, {5, 0, 0}}});
    // The power comes from the legs: the root sinks to -0.1 in the wind-up and rises to 0.03 with
    // the fist, 13 cm in 0.16 s. The knee angles of both poses belong to these heights.
    c.At(0, guard(), kStanceDrop).At(0.12f, wind, -0.1f).At(0.28f, uppercut, 0.03f);
    c.At(0.45f, guard(), kStanceDrop).At(0.6f, guard(), kStanceDrop);
    return c;
}

// A kick: chamber the knee, snap the leg out at the impact frame, chamber again, back to guard.
PoseClip kick(const std::string& trigger, const Pose& chamber, const Pose& strike) {
    // Works for moves that have an impact later than 0 and earlier than the clip's end. attack()
    // accepts a negative impact, but here it would put the chamber and strike keys before the
    // start.
    PoseClip c = attack(trigger);
    const MoveTiming* t = FindMoveTiming(trigger);
    float impact = t->impact;
    // The chamber comes at 45 percent of the way to the impact and again at 45 percent of the way
    // from there to the end. An impact at 0.2 s in a clip of 0.6 s, for example, gives keys at 0,
    // 0.09, 0.2, 0.38 and 0.6.
    c.At(0, guard(), kStanceDrop).At(impact * 0.45f, chamber, kStanceDrop).At(impact, strike, kStanceDrop);
    c.At(impact + (t->length - impact) * 0.45f, chamber, kStanceDrop).At(t->length, guard(), kStanceDrop);
    return c;
}

PoseClip kick1() {
    // The thigh is already up in the chamber and moves only from -85 to -92; the snap is the shin
    // opening from 95 to 2. The spine leans back to balance the raised leg.
    return kick("Kick1", With(guard(), {{j::kThighR, {-85, 0, 0}}, {j::kShinR, {95, 0, 0}}, {j::kSpine, {-5, 0, 0}}}),
                With(guard(), {{j::kThighR, {-92, 0, 0}},
                               {j::kShinR, {2, 0, 0}},
                               {j::kFootR, {-10, 0, 0}},
                               {j::kSpine, {-14, 0, 0}},
                               {j::kThighL, {-5, 0, 0}},
                               {j::kShinL, {12, 0, 0}}}));
}

PoseClip kick2() {
    // Here the left, front leg strikes and the right one carries the figure. The sideways -10 of
    // the chamber closes to 0, so the leg lands straight ahead.
    return kick("Kick2", With(guard(), {{j::kThighL, {-75, 0, -10}}, {j::kShinL, {100, 0, 0}}}),
                With(guard(), {{j::kThighL, {-88, 0, 0}},
                               {j::kShinL, {0, 0, 0}},
                               {j::kFootL, {0, 0, 0}},
                               {j::kSpine, {-22, 10, 0}},
                               {j::kThighR, {-4, 0, 0}}}));
}

PoseClip kick3() {
    // A z of 40 opens the right knee outwards, and the strike closes it to 10 while the thigh
    // rises to -110, so the leg comes round from the side and high. The spine stays turned
    // throughout to make room for it.
    return kick("Kick3",
                With(guard(), {{j::kThighR, {-60, 0, 40}}, {j::kShinR, {110, 0, 0}}, {j::kSpine, {-10, 25, 0}}}),
                With(guard(), {{j::kThighR, {-110, 0, 10}},
                               {j::kShinR, {8, 0, 0}},
                               {j::kSpine, {-30, 30, 0}},
                               {j::kUpperArmL, {-20, 0, -40}}}));
}

PoseClip jumpKick() {
    PoseClip c = attack("JumpKick");
    Pose flying = With(guard(), {{j::kThighR, {-95, 0, 0}},
                                 {j::kShinR, {0, 0, 0}},
                                 {j::kFootR, {0, 0, 0}},
                                 {j::kThighL, {-30, 0, 0}},
                                 {j::kShinL, {100, 0, 0}},
                                 {j::kSpine, {-18, 0, 0}},
                                 {j::kUpperArmL, {-60, 0, -60}},
                                 {j::kUpperArmR, {-20, 0, 40}},
                                 {j::kCape, {55, 0, 0}}});
    // The leg is out by 0.12 s and held to 0.3 s. Unlike the standing attacks, this clip has no
    // key that returns to guard(), as it ends in the air.
    c.At(0, tuck()).At(0.12f, flying).At(0.3f, flying);
    return c;
}

PoseClip groundPunch() {
    PoseClip c = attack("GroundPunch");
    Pose reach = With(crouch(), {{j::kSpine, {45, 0, 0}},
                                 {j::kUpperArmR, {-60, 0, 10}},
                                 {j::kForeArmR, {-100, 0, 0}},
                                 {j::kCape, {-35, 0, 0}}});
    // With the spine leant 55 degrees the arm swings 85 to point down and forwards, and the cape
    // turns back to keep hanging.
    Pose strike = With(
        crouch(),
        {{j::kSpine, {55, 0, 0}}, {j::kUpperArmR, {-85, 0, 0}}, {j::kForeArmR, {0, 0, 0}}, {j::kCape, {-45, 0, 0}}});
    // The root goes down to -0.38, far below the landing crouch, because the fist has to get near
    // the floor. `reach` is passed through both on the way down and on the way up.
    c.At(0, guard(), kStanceDrop).At(0.15f, reach, -0.35f).At(0.3f, strike, -0.38f);
    c.At(0.45f, reach, -0.3f).At(0.6f, guard(), kStanceDrop);
    return c;
}

PoseClip groundKick() {
    PoseClip c = attack("GroundKick");
    Pose knee = With(guard(), {{j::kThighR, {-85, 0, 0}}, {j::kShinR, {100, 0, 0}}, {j::kSpine, {10, 0, 0}}});
    Pose stomp = With(guard(), {{j::kThighR, {-35, 0, 0}}, {j::kShinR, {15, 0, 0}}, {j::kSpine, {20, 0, 0}}});
    // The knee comes up before the stomp and again after it, so the foot goes straight down and is
    // lifted off before the leg returns to guard().
    c.At(0, guard(), kStanceDrop).At(0.12f, knee, kStanceDrop).At(0.28f, stomp, -0.05f);
    c.At(0.42f, knee, kStanceDrop).At(0.6f, guard(), kStanceDrop);
    return c;
}

PoseClip weaponAttack() {
    PoseClip c = attack("WeaponAttack");
    Pose raise =
        With(guard(), {{j::kUpperArmR, {-175, 0, 10}}, {j::kForeArmR, {-40, 0, 0}}, {j::kSpine, {-10, 15, 0}}});
    Pose swing = With(guard(), {{j::kUpperArmR, {-70, 0, 0}}, {j::kForeArmR, {-5, 0, 0}}, {j::kSpine, {18, -15, 0}}});
    // The arm comes down 105 degrees, from -175 to -70, in 0.1 s, while the spine tips from -10 to
    // 18 and adds its weight to the swing.
    c.At(0, guard(), kStanceDrop).At(0.15f, raise, kStanceDrop).At(0.25f, swing, kStanceDrop);
    c.At(0.4f, guard(), kStanceDrop).At(0.55f, guard(), kStanceDrop);
    return c;
}

// The gun shot and the knife throw: the clip launches the projectile ("SpawnProjectile" with
// the resource's name) at the moment the arm is out.
PoseClip fireGun() {
    PoseClip c = attack("FireGun");
    Pose aim = With(guard(), {{j::kUpperArmR, {-90, 0, 0}}, {j::kForeArmR, {0, 0, 0}}, {j::kSpine, {0, 10, 0}}});
    // Built on `aim`, so the kick lifts the arm by 15 degrees and bends the elbow while the spine
    // keeps its turn.
    Pose recoil = With(aim, {{j::kUpperArmR, {-105, 0, 0}}, {j::kForeArmR, {-15, 0, 0}}});
    c.At(0, guard(), kStanceDrop).At(0.15f, aim, kStanceDrop).At(0.3f, aim, kStanceDrop);
    c.At(0.36f, recoil, kStanceDrop).At(0.5f, aim, kStanceDrop).At(0.7f, guard(), kStanceDrop);
    // The arm is level from 0.15 s and the recoil peaks at 0.36 s, so the shot leaves between the
    // two. Before 0.15 s it would leave while the arm is still rising.
    c.Event(0.3f, "SpawnProjectile", std::string("Bullet"));
    return c;
}

PoseClip throwWeapon() {
    PoseClip c = attack("ThrowWeapon");
    Pose windUp =
        With(guard(), {{j::kUpperArmR, {-160, 0, 20}}, {j::kForeArmR, {-60, 0, 0}}, {j::kSpine, {-12, 20, 0}}});
    Pose release = With(guard(), {{j::kUpperArmR, {-80, 0, 0}}, {j::kForeArmR, {0, 0, 0}}, {j::kSpine, {15, -15, 0}}});
    c.At(0, guard(), kStanceDrop).At(0.18f, windUp, kStanceDrop).At(0.3f, release, kStanceDrop);
    c.At(0.6f, guard(), kStanceDrop);
    // Set to the same 0.3 s as the `release` key, where the arm is straight; move the two
    // together.
    c.Event(0.3f, "SpawnProjectile", std::string("Knife"));
    return c;
}

// ---- defence, reactions, floor ----

PoseClip defend() {
    PoseClip c("Defend", 0.6f, neutral());
    // Opens on the block itself, with no key in guard(), so the arms are up from the first frame.
    // The clip ends as it began and can be held by repeating it.
    c.At(0, block(), -0.07f).At(0.3f, With(block(), {{j::kSpine, {12, 0, 0}}}), -0.08f).At(0.6f, block(), -0.07f);
    return c;
}

PoseClip defendHit() {
    PoseClip c("DefendHit", 0.4f, neutral());
    // Begins and ends on the first key of Defend, so a fighter who keeps blocking goes back to it
    // without a jump. The blow shows as the spine tipping from 10 to -8.
    c.At(0, block(), -0.07f).At(0.1f, With(block(), {{j::kSpine, {-8, 0, 0}}}), -0.1f).At(0.4f, block(), -0.07f);
    // This clip does not come from attack(), so it has to bring its own "Ready", placed 0.05 s
    // before the end.
    c.Event(0.35f, "Ready");
    return c;
}

PoseClip hitReaction(const char* name, const Pose& recoil) {
    PoseClip c(name, 0.35f, neutral());
    // The recoil peaks after 0.08 s and the remaining 0.27 s ease back to guard(), which makes the
    // blow look sharp. The clip itself carries no events.
    c.At(0, guard(), kStanceDrop).At(0.08f, recoil, kStanceDrop - 0.03f).At(0.35f, guard(), kStanceDrop);
    return c;
}

PoseClip hit1() {
    // The head and spine are thrown straight back, without any turn; Hit2 twists both to the side
    // instead, so the two reactions can be told apart.
    return hitReaction("Hit1", With(guard(), {{j::kSpine, {-22, 0, 0}},
                                              {j::kHead, {-25, 0, 0}},
                                              {j::kUpperArmL, {-15, 0, -25}},
                                              {j::kUpperArmR, {-15, 0, 25}},
                                              {j::kForeArmL, {-40, 0, 0}},
                                              {j::kForeArmR, {-40, 0, 0}}}));
}

PoseClip hit2() {
    return hitReaction("Hit2", With(guard(), {{j::kSpine, {-10, 28, 0}},
                                              {j::kHead, {-10, 30, 0}},
                                              {j::kUpperArmL, {-10, 0, -40}},
                                              {j::kUpperArmR, {-60, 0, 30}}}));
}

// `hips` is the backward tilt of the whole body and `arms` the pitch of both upper arms. The
// knock-down clips share this one pose and differ only in these two numbers, with the tilt growing
// from -35 to -75.
Pose airborneBack(float hips, float arms) {
    return With(guard(), {{j::kHips, {hips, 0, 0}},
                          {j::kSpine, {-15, 0, 0}},
                          {j::kHead, {-15, 0, 0}},
                          {j::kUpperArmL, {arms, 0, -40}},
                          {j::kUpperArmR, {arms, 0, 40}},
                          {j::kForeArmL, {-20, 0, 0}},
                          {j::kForeArmR, {-20, 0, 0}},
                          {j::kThighL, {-50, 0, 0}},
                          {j::kShinL, {40, 0, 0}},
                          {j::kThighR, {-30, 0, 0}},
                          {j::kShinR, {60, 0, 0}},
                          {j::kCape, {60, 0, 0}}});
}

PoseClip knockDownUp() {
    PoseClip c("KnockDownUp", 0.35f, neutral());
    // The last key is also the first key of KnockDownDown, which keeps the switch from rising to
    // falling smooth. Change the two together.
    c.At(0, guard(), kStanceDrop).At(0.15f, airborneBack(-35, -150)).At(0.35f, airborneBack(-45, -150));
    return c;
}

PoseClip knockDownDown() {
    PoseClip c("KnockDownDown", 0.3f, neutral());
    c.At(0, airborneBack(-45, -150)).At(0.3f, airborneBack(-75, -120));
    return c;
}

PoseClip knockDownEnd() {
    PoseClip c("KnockDownEnd", 0.5f, neutral());
    // The body touches down at -0.78, bounces to -0.7 at 0.1 s with the legs lifting, and settles
    // at -0.8 by 0.5 s. GroundHit and StandUp start from this last key.
    c.At(0, With(lying(), {{j::kHips, {-88, 0, 0}}}), kLyingDrop + 0.02f);
    c.At(0.1f, With(lying(), {{j::kHips, {-80, 0, 0}}, {j::kThighL, {-20, 0, 0}}, {j::kThighR, {-25, 0, 0}}}),
         kLyingDrop + 0.1f);
    c.At(0.5f, lying(), kLyingDrop);
    return c;
}

PoseClip groundHit() {
    PoseClip c("GroundHit", 0.4f, neutral());
    Pose jolt = With(lying(), {{j::kSpine, {-15, 0, 0}},
                               {j::kHead, {-20, 0, 0}},
                               {j::kThighL, {-20, 0, 0}},
                               {j::kShinL, {30, 0, 0}},
                               {j::kThighR, {-15, 0, 0}},
                               {j::kShinR, {25, 0, 0}}});
    // The jolt lifts the body by just 4 cm, to -0.76, and the clip ends as it began, so further
    // hits or StandUp can follow directly.
    c.At(0, lying(), kLyingDrop).At(0.1f, jolt, kLyingDrop + 0.04f).At(0.4f, lying(), kLyingDrop);
    return c;
}

PoseClip standUp() {
    PoseClip c("StandUp", 0.8f, neutral());
    Pose sit = With(lying(), {{j::kHips, {-50, 0, 0}},
                              {j::kSpine, {40, 0, 0}},
                              {j::kThighL, {-40, 0, 0}},
                              {j::kShinL, {100, 0, 0}},
                              {j::kThighR, {-40, 0, 0}},
                              {j::kShinR, {100, 0, 0}},
                              {j::kUpperArmL, {20, 0, -20}},
                              {j::kUpperArmR, {20, 0, 20}}});
    // The root climbs through -0.8, -0.62, -0.35 and -0.04 while the hips turn from -90 over -50
    // to upright. Each height belongs to its pose; raising one alone would lift the figure off the
    // floor or sink it.
    c.At(0, lying(), kLyingDrop).At(0.25f, sit, -0.62f).At(0.5f, crouch(), -0.35f).At(0.8f, guard(), kStanceDrop);
    return c;
}

PoseClip death() {
    PoseClip c("Death", 1.0f, neutral());
    Pose stagger = With(guard(), {{j::kHips, {-30, 0, 0}},
                                  {j::kSpine, {-15, 0, 0}},
                                  {j::kHead, {-20, 0, 0}},
                                  {j::kUpperArmL, {-100, 0, -40}},
                                  {j::kUpperArmR, {-100, 0, 40}},
                                  {j::kForeArmL, {-10, 0, 0}},
                                  {j::kForeArmR, {-10, 0, 0}},
                                  {j::kThighL, {-40, 0, 0}},
                                  {j::kShinL, {70, 0, 0}},
                                  {j::kThighR, {-40, 0, 0}},
                                  {j::kShinR, {70, 0, 0}}});
    Pose still = With(lying(), {{j::kHead, {0, 30, 0}}});
    c.At(0, guard(), kStanceDrop).At(0.25f, stagger, -0.15f);
    // The body lands at -0.75, bounces to -0.7 and comes to rest at -0.8 with the head turned
    // aside. The last key is the lying body, so holding the final frame leaves the fighter down.
    c.At(0.6f, With(lying(), {{j::kHips, {-85, 0, 0}}}), kLyingDrop + 0.05f);
    c.At(0.7f, With(lying(), {{j::kHips, {-80, 0, 0}}}), kLyingDrop + 0.1f).At(1.0f, still, kLyingDrop);
    return c;
}

PoseClip pickup() {
    PoseClip c("Pickup", 0.3f, neutral());
    Pose reach = With(
        crouch(),
        {{j::kSpine, {60, 0, 0}}, {j::kUpperArmR, {-80, 0, 0}}, {j::kForeArmR, {-10, 0, 0}}, {j::kCape, {-50, 0, 0}}});
    // The hand is down at the half-way point, 0.15 s. The cape turns back by 50 against the
    // spine's 60 so that it goes on hanging.
    c.At(0, guard(), kStanceDrop).At(0.15f, reach, -0.3f).At(0.3f, guard(), kStanceDrop);
    return c;
}

FighterClipTable buildClips() {
    FighterClipTable table;
    // The key is the built clip's own name, so names have to be unique: a second clip with the
    // same name would replace the first. The clips are shared as const, so users of one clip
    // cannot change it for each other.
    auto add = [&table](const PoseClip& clip) {
        auto built = std::make_shared<const engine::AnimationClip>(clip.Build());
        table[built->name] = built;
    };
    // A clip function has to be listed here to be found; FighterClip() answers null for one that
    // is not.
    for (const PoseClip& clip : {idle(),
                                 walk("Walk", false),
                                 walk("WalkBack", true),
                                 jumpUp(),
                                 fall(),
                                 land(),
                                 punch1(),
                                 punch2(),
                                 punch3(),
                                 kick1(),
                                 kick2(),
                                 kick3(),
                                 jumpKick(),
                                 groundPunch(),
                                 groundKick(),
                                 weaponAttack(),
                                 fireGun(),
                                 throwWeapon(),
                                 defend(),
                                 defendHit(),
                                 hit1(),
                                 hit2(),
                                 knockDownUp(),
                                 knockDownDown(),
                                 knockDownEnd(),
                                 groundHit(),
                                 standUp(),
                                 death(),
                                 pickup()})
        add(clip);
    return table;
}

}  // namespace

const FighterClipTable& FighterClips() {
    // Built on the first call and kept for the rest of the run; C++ guarantees that a static local
    // is initialised once even with several threads.
    static const FighterClipTable table = buildClips();
    return table;
}

// An unknown name gives null, so callers have to check. The exact, case-sensitive clip name is
// needed, such as "WalkBack".
std::shared_ptr<const engine::AnimationClip> FighterClip(const std::string& name) {
    const FighterClipTable& table = FighterClips();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

}  // namespace content
