// Wires the routes by which the lower ad floors reach the higher ones: the configuration and the
// house ads reach the start-up scene, and the mediation manager reaches the house ads.
#pragma once

namespace content {

void InstallAdRoutes();

}  // namespace content
