// The "Consent" scene is still empty: its screens are built by later work.
#include "content/ConsentScene.h"

namespace content {

void BuildConsentScene() {}

}  // namespace content
