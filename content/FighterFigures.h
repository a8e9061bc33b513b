// The figures of the two line-ups as rig definitions: one shared humanoid skeleton (so every clip
// fits every fighter) dressed in primitive parts. Heroes are capsules with capes, masks and chest
// emblems; robots are boxes and cylinders with visors, antennas and shoulder plates. The figure
// looks along its own +z; its feet stand at y = 0.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/RigDefinition.h"
#include "engine/render/Color.h"

namespace content {

// The skeleton every fighter shares; clips key these joints (and the hero's "Cape").
namespace joint {
inline constexpr const char* kHips = "Hips";
inline constexpr const char* kSpine = "Spine";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kUpperArmL = "UpperArmL";
inline constexpr const char* kForeArmL = "ForeArmL";
inline constexpr const char* kHandL = "HandL";
inline constexpr const char* kUpperArmR = "UpperArmR";
inline constexpr const char* kForeArmR = "ForeArmR";
inline constexpr const char* kHandR = "HandR";
inline constexpr const char* kThighL = "ThighL";
inline constexpr const char* kShinL = "ShinL";
inline constexpr const char* kFootL = "FootL";
inline constexpr const char* kThighR = "ThighR";
inline constexpr const char* kShinR = "ShinR";
inline constexpr const char* kFootR = "FootR";
inline constexpr const char* kCape = "Cape";
}  // namespace joint

const std::vector<std::string>& SkeletonJointNames();

enum class EmblemShape { Disc, Diamond, Bar };

struct HeroLook {
    engine::Color suit;
    engine::Color trim;    // gloves, boots, trunks
    engine::Color accent;  // emblem, belt, mask
    engine::Color skin{0.93f, 0.76f, 0.62f};
    engine::Color cape = engine::Color::clear();  // transparent: no cape
    bool mask = false;
    EmblemShape emblem = EmblemShape::Disc;
    float bulk = 1.0f;    // width of torso and limbs
    float height = 1.0f;  // lengths
};

enum class RobotHead { Box, Dome };

struct RobotLook {
    engine::Color armour;
    engine::Color frame;  // joints, shins, forearms
    engine::Color visor;  // eyes and chest core
    engine::Color face{0.55f, 0.57f, 0.6f};
    RobotHead head = RobotHead::Box;
    bool antenna = true;
    bool shoulderPlates = true;
    float bulk = 1.0f;
    float height = 1.0f;
};

engine::RigDefinition HeroFigure(const std::string& name, const HeroLook& look);
engine::RigDefinition RobotFigure(const std::string& name, const RobotLook& look);

}  // namespace content
