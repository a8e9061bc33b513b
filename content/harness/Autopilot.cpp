// Distances are along the fight line (world x) and in depth (world z). The right arrow walks the
// fighter towards world -x (screen right for the fight camera), the left arrow towards +x; the up
// arrow walks it away from the camera (world -z).
#include "content/harness/Autopilot.h"

#include <cmath>
#include <cstdio>

#include "content/FighterBlueprints.h"
#include "content/harness/detail/SeededRandom.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/EnemyAI.h"
#include "game/HealthBar.h"
#include "game/HealthOffer.h"
#include "kit/HealthSystem.h"

namespace content {

namespace {

using engine::GameObject;
using engine::KeyCode;

// Close enough to land a punch or kick; further apart in depth the blows miss.
constexpr float kStrikeReach = 1.0f;
constexpr float kDepthTolerance = 0.3f;
// Jump in with a kick from this far.
constexpr float kJumpInMin = 1.8f;
constexpr float kJumpInMax = 3.2f;
constexpr float kJumpKickDelay = 0.25f;
constexpr float kJumpEvery = 9.0f;
// Share of the opponent's attacks it tries to block, and how long it holds the guard.
constexpr float kBlockChance = 0.35f;
constexpr float kGuardSeconds = 0.7f;
// A person sees an attack coming a moment after it starts; a quick blow lands before that.
constexpr float kReactionSeconds = 0.2f;

// A chain of presses and the pause after each: three punches, then two kicks, then a breath
// longer than the opponent's attack interval, so that it gets to strike back.
struct Strike {
    KeyCode key;
    float pause;
};
constexpr Strike kStrikes[] = {
    {KeyCode::J, 0.3f}, {KeyCode::J, 0.3f}, {KeyCode::J, 0.55f}, {KeyCode::K, 0.35f}, {KeyCode::K, 2.4f},
};

bool fallen(const GameObject& fighter) {
    auto* health = fighter.GetComponent<kit::HealthSystem>();
    return health && health->CurrentHp <= 0;
}

}  // namespace

std::optional<AutopilotKind> Autopilot::KindNamed(const std::string& name) {
    if (name == "expert") return AutopilotKind::Expert;
    if (name == "novice") return AutopilotKind::Novice;
    if (name == "idle") return AutopilotKind::Idle;
    return std::nullopt;
}

Autopilot::Autopilot(unsigned seed, AutopilotKind kind) : kind_(kind), random_(detail::SeededRandom(seed)) {
    if (kind_ == AutopilotKind::Novice) novice_ = std::make_unique<NovicePlayer>(seed);
    listener_ = kit::HealthSystem::onHealthChange.AddListener(
        [this](float fraction, GameObject* fighter) { onHealthChange(fraction, fighter); });
    // It says no to the health offer the moment it would open, so its fights keep their course.
    game::HealthOffer::declinedAtOnce = true;
}

Autopilot::~Autopilot() {
    kit::HealthSystem::onHealthChange.RemoveListener(listener_);
    game::HealthOffer::declinedAtOnce = false;
}

float Autopilot::chance() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }

std::string Autopilot::DisplayNameOf(const GameObject& fighter) {
    if (auto* ai = fighter.GetComponent<game::EnemyAI>(); ai && !ai->enemyName.empty()) return ai->enemyName;
    if (const FighterDefinition* f = FighterOfObjectName(fighter.name)) return f->displayName;
    return fighter.name;
}

void Autopilot::onHealthChange(float fraction, GameObject* fighter) {
    if (fraction != 0.0f || !fighter) return;
    Fall fall{DisplayNameOf(*fighter), engine::Time::timeSinceLevelLoad};
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(fall.seconds));
    engine::Debug::Log("autopilot: " + fall.fighter + " fell at " + seconds + " s");
    falls_.push_back(std::move(fall));
}

void Autopilot::EndFrame() {
    std::set<KeyCode> hold;
    GameObject* player = GameObject::FindWithTag("Player");
    GameObject* opponent = GameObject::FindWithTag("Enemy");
    if (opponent && opponent != roundOpponent_.get()) reportRound(*opponent);
    if (player && opponent && !fallen(*player) && !fallen(*opponent)) {
        if (kind_ == AutopilotKind::Expert) decide(*player, *opponent, hold);
        if (kind_ == AutopilotKind::Novice) decideAsNovice(*player, *opponent, hold);
    }
    releaseAllBut(hold);
}

// The round number is the round keeper's: falls of this fight so far, plus one.
void Autopilot::reportRound(GameObject& opponent) {
    roundOpponent_ = &opponent;
    int round = 1;
    for (game::HealthBar* bar : engine::FindObjectsOfType<game::HealthBar>(true))
        if (bar->keepsRounds()) round = bar->ForRound + 1;
    engine::Debug::Log("autopilot: round " + std::to_string(round) + " against " + DisplayNameOf(opponent));
    if (novice_) novice_->Reset();
}

void Autopilot::decideAsNovice(GameObject& player, GameObject& opponent, std::set<KeyCode>& hold) {
    NovicePlayer::View view;
    view.now = engine::Time::time;
    view.dx = opponent.transform().position().x - player.transform().position().x;
    view.dz = opponent.transform().position().z - player.transform().position().z;
    auto* health = player.GetComponent<kit::HealthSystem>();
    view.playerHp = health ? health->CurrentHp : 0;
    NovicePlayer::Hands hands = novice_->Decide(view, held_);
    for (KeyCode key : hands.taps) engine::Input::InjectKeyTap(key);
    hold = std::move(hands.hold);
}

void Autopilot::decide(GameObject& player, GameObject& opponent, std::set<KeyCode>& hold) {
    const float now = engine::Time::time;
    const float dx = opponent.transform().position().x - player.transform().position().x;
    const float dz = opponent.transform().position().z - player.transform().position().z;
    const int towards = dx < 0.0f ? -1 : 1;
    const KeyCode walkTowards = towards < 0 ? KeyCode::RightArrow : KeyCode::LeftArrow;

    // Block some of the attacks that start close by.
    auto* ai = opponent.GetComponent<game::EnemyAI>();
    bool attacking = ai && ai->enemyState == game::UNITSTATE::ATTACK;
    if (attacking && !opponentWasAttacking_ && std::fabs(dx) < kStrikeReach + 1.0f && chance() < kBlockChance) {
        defendFrom_ = now + kReactionSeconds;
        defendUntil_ = defendFrom_ + kGuardSeconds;
    }
    opponentWasAttacking_ = attacking;
    if (now >= defendFrom_ && now < defendUntil_) {
        hold.insert(KeyCode::L);
        return;
    }

    // The follow-up kick of a jump-in.
    if (jumpKickAt_ >= 0.0f && now >= jumpKickAt_) {
        engine::Input::InjectKeyTap(KeyCode::K);
        jumpKickAt_ = -1.0f;
    }

    bool inReach = std::fabs(dx) <= kStrikeReach && std::fabs(dz) <= kDepthTolerance;
    if (!inReach) {
        if (std::fabs(dx) > kStrikeReach) {
            hold.insert(walkTowards);
            facing_ = towards;
        }
        if (dz < -kDepthTolerance) hold.insert(KeyCode::UpArrow);
        if (dz > kDepthTolerance) hold.insert(KeyCode::DownArrow);
        if (now >= nextJumpAt_ && std::fabs(dx) >= kJumpInMin && std::fabs(dx) <= kJumpInMax) {
            engine::Input::InjectKeyTap(KeyCode::Space);
            jumpKickAt_ = now + kJumpKickDelay;
            nextJumpAt_ = now + kJumpEvery;
        }
        return;
    }

    // In reach: turn towards the opponent first if it got behind, then strike to the rhythm.
    if (facing_ != towards) {
        hold.insert(walkTowards);
        facing_ = towards;
        return;
    }
    if (now >= nextStrikeAt_) {
        const Strike& s = kStrikes[strikeStep_];
        engine::Input::InjectKeyTap(s.key);
        nextStrikeAt_ = now + s.pause;
        strikeStep_ = (strikeStep_ + 1) % static_cast<int>(std::size(kStrikes));
    }
}

void Autopilot::releaseAllBut(const std::set<KeyCode>& hold) {
    for (auto it = held_.begin(); it != held_.end();) {
        if (hold.count(*it)) {
            ++it;
            continue;
        }
        engine::Input::InjectKeyUp(*it);
        it = held_.erase(it);
    }
    for (KeyCode key : hold)
        if (held_.insert(key).second) engine::Input::InjectKeyDown(key);
}

}  // namespace content
