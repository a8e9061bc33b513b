// The hit effect ("HitEffect"): a burst of bright streaks flying out from the point of impact
// and shrinking away in under a fifth of a second, instead of a flat blob. Registered before the
// fighter blueprints, whose unit animators create it at each hit.
#pragma once

namespace content {

void RegisterHitSparks();

}  // namespace content
