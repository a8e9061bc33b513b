// Wires the fight screens' ad and store calls to the mediation layer and the game's identity.
#pragma once

namespace content {

void InstallFightAdRoutes();

}  // namespace content
