// Joint offsets and part sizes of the two figure families. Limb joints sit at the top of their
// part, so a rotation swings the limb about the shoulder, elbow, hip or knee.
#include "content/FighterFigures.h"

namespace content {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::RigJointDefinition;
using engine::RigPartDefinition;
using engine::Vector3;

// Size follows the shape's own convention: for a capsule or cylinder, y is half the length, for a
// box the whole height. The offset moves the part's centre away from its joint.
RigPartDefinition part(PrimitiveType shape, Vector3 size, Vector3 offset, Color color, Vector3 rotation = {}) {
    RigPartDefinition p;
    p.shape = shape;
    p.size = size;
    p.offset = offset;
    p.rotation = rotation;
    p.color = color;
    return p;
}

// The offset is measured from the parent joint, and an empty parent name makes the joint a root,
// as for the hips. The joint's rotation turns its part and its children; the part's own rotation
// turns only the shape.
RigJointDefinition jointAt(const std::string& name, const std::string& parent, Vector3 offset, RigPartDefinition p,
                           Vector3 rotation = {}) {
    RigJointDefinition j;
    j.name = name;
    j.parent = parent;
    j.offset = offset;
    j.rotation = rotation;
    j.part = p;
    return j;
}

// Scales the colour channels but keeps alpha. Nothing is clamped, so f should lie between 0 and 1.
Color darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Both sides of a limb chain; `side` is -1 for left (the figure's -x), +1 for right.
template <class LimbParts>
void addLimbs(std::vector<RigJointDefinition>& joints, float bulk, float height, const LimbParts& parts) {
    // Only the joint's x offset is mirrored. Both sides get the same part, so a part with a
    // sideways offset or tilt would look lopsided.
    for (int side : {-1, 1}) {
        const char* upper = side < 0 ? joint::kUpperArmL : joint::kUpperArmR;
        const char* fore = side < 0 ? joint::kForeArmL : joint::kForeArmR;
        const char* hand = side < 0 ? joint::kHandL : joint::kHandR;
        const char* thigh = side < 0 ? joint::kThighL : joint::kThighR;
        const char* shin = side < 0 ? joint::kShinL : joint::kShinR;
        const char* foot = side < 0 ? joint::kFootL : joint::kFootR;
        float s = static_cast<float>(side);
        // The trunk and arm widths must agree with shoulderX. For the hero, 0.25 is half the
        // torso's 0.38 plus half the arm's 0.12, so the arm just touches the body.
        joints.push_back(
            jointAt(upper, joint::kSpine, {s * parts.shoulderX * bulk, 0.47f * height, 0}, parts.upperArm));
        joints.push_back(jointAt(fore, upper, {0, -0.29f * height, 0}, parts.foreArm));
        joints.push_back(jointAt(hand, fore, {0, -0.26f * height, 0}, parts.hand));
        // Legs hang from the hips and arms from the spine, so bending the spine carries the arms
        // and leaves the legs in place.
        joints.push_back(jointAt(thigh, joint::kHips, {s * 0.1f * bulk, -0.05f * height, 0}, parts.thigh));
        joints.push_back(jointAt(shin, thigh, {0, -0.42f * height, 0}, parts.shin));
        joints.push_back(jointAt(foot, shin, {0, -0.42f * height, 0}, parts.foot));
    }
}

// Filled by position, and the six parts share one type, so swapping two of them still compiles and
// puts the wrong shape on a limb.
struct LimbPartSet {
    float shoulderX;
    RigPartDefinition upperArm, foreArm, hand, thigh, shin, foot;
};

// Tied to the leg offsets in addLimbs: 0.96 - 0.05 - 0.42 - 0.42 leaves the ankle at 0.07. The
// foot box reaches 0.06 below that, so at height 1 the sole sits 0.01 above the figure's origin.
// Changing a leg length means changing this too.
constexpr float kHipHeight = 0.96f;

}  // namespace

// Lists the joints both families have, without the cape and decorations. The order differs from
// the order in which the figures add their joints, so match by name and not by index.
const std::vector<std::string>& SkeletonJointNames() {
    static const std::vector<std::string> names = {
        joint::kHips,  joint::kSpine,     joint::kHead,     joint::kUpperArmL, joint::kForeArmL,
        joint::kHandL, joint::kUpperArmR, joint::kForeArmR, joint::kHandR,     joint::kThighL,
        joint::kShinL, joint::kFootL,     joint::kThighR,   joint::kShinR,     joint::kFootR,
    };
    return names;
}

// Bulk widens the body and height stretches it, joint offsets included, but the head keeps a fixed
// size, so a large hero has a relatively small head.
engine::RigDefinition HeroFigure(const std::string& name, const HeroLook& look) {
    const float b = look.bulk;
    const float h = look.height;
    const auto capsule = PrimitiveType::Capsule;
    engine::RigDefinition def;
    def.name = name;
    auto& j = def.joints;
    // The pelvis is a capsule lying across the hips, in the trunks' colour.
    j.push_back(jointAt(joint::kHips, "", {0, kHipHeight * h, 0},
                        part(capsule, {0.22f * b, 0.17f * b, 0.22f * b}, {0, 0, 0}, look.trim, {0, 0, 90})));
    // Half-length 0.27 centred at 0.27 spans 0 to 0.54 of the height, ending just under the head
    // joint at 0.55.
    j.push_back(jointAt(joint::kSpine, joint::kHips, {0, 0.08f * h, 0},
                        part(capsule, {0.38f * b, 0.27f * h, 0.25f * b}, {0, 0.27f * h, 0}, look.suit)));
    j.push_back(jointAt(joint::kHead, joint::kSpine, {0, 0.55f * h, 0},
                        part(PrimitiveType::Sphere, {0.24f, 0.27f, 0.25f}, {0, 0.14f, 0}, look.skin)));
    // The forearm and shin reach a little above their joint, so a bent elbow or knee shows no gap.
    addLimbs(j, b, h,
             LimbPartSet{0.25f, part(capsule, {0.12f * b, 0.15f * h, 0.12f * b}, {0, -0.14f * h, 0}, look.suit),
                         part(capsule, {0.11f * b, 0.15f * h, 0.11f * b}, {0, -0.11f * h, 0}, look.trim),
                         part(PrimitiveType::Sphere, {0.12f * b, 0.12f * b, 0.12f * b}, {0, -0.03f, 0}, look.trim),
                         part(capsule, {0.16f * b, 0.21f * h, 0.16f * b}, {0, -0.2f * h, 0}, look.suit),
                         part(capsule, {0.14f * b, 0.23f * h, 0.14f * b}, {0, -0.19f * h, 0}, look.trim),
                         part(PrimitiveType::Box, {0.13f * b, 0.08f, 0.26f}, {0, -0.02f, 0.05f}, look.trim)});

    // Sits level with the spine joint but belongs to the hips, so it stays with the pelvis when
    // the torso bends. Its 0.4 width exceeds the torso's 0.38, which keeps it visible.
    j.push_back(jointAt("Belt", joint::kHips, {0, 0.08f * h, 0},
                        part(PrimitiveType::Cylinder, {0.4f * b, 0.03f, 0.27f * b}, {}, look.accent)));
    // The torso's front lies at 0.125 * bulk, so each emblem is centred at or just behind it and
    // shows by its thickness. The disc is turned 90 degrees about x to face forward.
    switch (look.emblem) {
        case EmblemShape::Disc:
            j.push_back(jointAt("Emblem", joint::kSpine, {0, 0.36f * h, 0.12f * b},
                                part(PrimitiveType::Cylinder, {0.15f, 0.012f, 0.15f}, {}, look.accent, {90, 0, 0})));
            break;
        case EmblemShape::Diamond:
            j.push_back(jointAt("Emblem", joint::kSpine, {0, 0.36f * h, 0.125f * b},
                                part(PrimitiveType::Box, {0.12f, 0.12f, 0.02f}, {}, look.accent, {0, 0, 45})));
            break;
        case EmblemShape::Bar:
            j.push_back(jointAt("Emblem", joint::kSpine, {0, 0.38f * h, 0.125f * b},
                                part(PrimitiveType::Box, {0.24f * b, 0.05f, 0.02f}, {}, look.accent, {0, 0, -20})));
            break;
    }
    // Fixed numbers suit the fixed head: the mask's front is at 0.1 + 0.04 = 0.14, ahead of the
    // head's 0.125.
    if (look.mask) {
        j.push_back(jointAt("Mask", joint::kHead, {0, 0.16f, 0.1f},
                            part(PrimitiveType::Box, {0.25f, 0.07f, 0.08f}, {}, look.accent)));
    }
    // Zero alpha means no cape, and the joint is then absent, so users of kCape can't assume it
    // exists. Offsetting the box by half its 0.82 length puts its top edge at the joint, which
    // makes it swing from the shoulders.
    if (look.cape.a > 0.0f) {
        // Hangs from the shoulders, tilted a little backwards; the clips swing it.
        j.push_back(jointAt(joint::kCape, joint::kSpine, {0, 0.5f * h, -0.13f * b},
                            part(PrimitiveType::Box, {0.44f * b, 0.82f * h, 0.03f}, {0, -0.41f * h, -0.02f}, look.cape),
                            {8, 0, 0}));
    }
    return def;
}

// Uses the hero's limb offsets through addLimbs, so the shared clips fit both families; the wider
// shoulders and the part shapes differ.
engine::RigDefinition RobotFigure(const std::string& name, const RobotLook& look) {
    const float b = look.bulk;
    const float h = look.height;
    const auto box = PrimitiveType::Box;
    const auto cylinder = PrimitiveType::Cylinder;
    engine::RigDefinition def;
    def.name = name;
    auto& j = def.joints;
    j.push_back(jointAt(joint::kHips, "", {0, kHipHeight * h, 0},
                        part(box, {0.36f * b, 0.18f, 0.24f * b}, {0, 0, 0}, look.frame)));
    j.push_back(jointAt(joint::kSpine, joint::kHips, {0, 0.08f * h, 0},
                        part(box, {0.5f * b, 0.5f * h, 0.3f * b}, {0, 0.28f * h, 0}, look.armour)));
    // Both heads fill nearly the same space above the joint, 0.02 to 0.26 for the box and 0.01 to
    // 0.25 for the cylinder, so the visor fits either.
    if (look.head == RobotHead::Box) {
        j.push_back(jointAt(joint::kHead, joint::kSpine, {0, 0.56f * h, 0},
                            part(box, {0.26f, 0.24f, 0.26f}, {0, 0.14f, 0}, look.face)));
    } else {
        j.push_back(jointAt(joint::kHead, joint::kSpine, {0, 0.56f * h, 0},
                            part(cylinder, {0.28f, 0.12f, 0.28f}, {0, 0.13f, 0}, look.face)));
    }
    addLimbs(j, b, h,
             LimbPartSet{0.31f, part(cylinder, {0.13f * b, 0.14f * h, 0.13f * b}, {0, -0.14f * h, 0}, look.armour),
                         part(cylinder, {0.14f * b, 0.13f * h, 0.14f * b}, {0, -0.12f * h, 0}, look.frame),
                         part(box, {0.13f * b, 0.13f, 0.13f * b}, {0, -0.04f, 0}, darker(look.frame, 0.7f)),
                         part(cylinder, {0.17f * b, 0.2f * h, 0.17f * b}, {0, -0.2f * h, 0}, look.armour),
                         part(box, {0.17f * b, 0.42f * h, 0.2f * b}, {0, -0.2f * h, 0}, look.frame),
                         part(box, {0.17f * b, 0.08f, 0.3f}, {0, -0.02f, 0.05f}, darker(look.frame, 0.7f))});

    // The chest's front is at 0.15 * bulk; centring the core at 0.152 lets its face stand out
    // while its back stays sunk in the armour.
    j.push_back(jointAt("ChestCore", joint::kSpine, {0, 0.34f * h, 0.152f * b},
                        part(cylinder, {0.12f, 0.01f, 0.12f}, {}, look.visor, {90, 0, 0})));
    j.push_back(jointAt("Visor", joint::kHead, {0, 0.16f, 0.135f}, part(box, {0.22f, 0.06f, 0.02f}, {}, look.visor)));
    if (look.antenna) {
        j.push_back(jointAt("Antenna", joint::kHead, {0.08f, 0.26f, 0},
                            part(cylinder, {0.025f, 0.1f, 0.025f}, {0, 0.1f, 0}, look.frame)));
    }
    // Attached to the spine, so the plates stay put when the arms swing. Multiplying both x and
    // the tilt by the side mirrors them.
    if (look.shoulderPlates) {
        for (int side : {-1, 1}) {
            j.push_back(jointAt(side < 0 ? "ShoulderL" : "ShoulderR", joint::kSpine,
                                {static_cast<float>(side) * 0.31f * b, 0.52f * h, 0},
                                part(box, {0.22f * b, 0.12f, 0.3f * b}, {}, darker(look.armour, 0.8f),
                                     {0, 0, static_cast<float>(side) * -12.0f})));
        }
    }
    return def;
}

}  // namespace content
