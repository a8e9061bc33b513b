/*
 * Advances a stored counter at start and activates the one variant it selects.
 */
#include "game/randomrope.h"

#include "engine/core/platform/PlayerPrefs.h"

namespace game {

// 3 and 7 give 1; 4, 5 and 15 give 0.
int randomrope::VariantFor(int n) { return (n % 2 != 0 && n % 5 != 0) ? 1 : 0; }

void randomrope::Start() {
    i = engine::PlayerPrefs::GetInt("rand") + 1;
    engine::PlayerPrefs::SetInt("rand", i);
    if (a.size() < 2) return;
    std::size_t shown = static_cast<std::size_t>(VariantFor(i));
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k]) a[k]->SetActive(k == shown);
}

}  // namespace game
