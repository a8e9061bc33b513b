// Builder of the "Consent" scene: first-run consent screen; opens the start-up scene.
#pragma once

namespace content {

void BuildConsentScene();

}  // namespace content
