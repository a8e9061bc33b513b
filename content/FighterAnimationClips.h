// The fighters' animation clips, keyed on the shared skeleton (FighterFigures.h): locomotion,
// the jump, every attack move, defence, hit reactions, knock-down and stand-up, ground hit,
// death, pick-up and weapon swing. Attack clips call "Check4Hit" at their impact frame and
// "Ready" when the move is over (the times of FighterMoves.h); the opponent's block clip
// ("DefendHit") also ends with "Ready", since nothing else returns a blocking opponent to idle.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace content {

using FighterClipTable = std::map<std::string, std::shared_ptr<const engine::AnimationClip>>;

// Built once; the names are the clip (and state) names.
const FighterClipTable& FighterClips();
// The clip of that name, or null.
std::shared_ptr<const engine::AnimationClip> FighterClip(const std::string& name);

}  // namespace content
