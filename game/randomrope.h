// Alternates the ring's rope sets between scene loads: a counter in the stored preference "rand"
// goes up at every start; odd counts that are not multiples of 5 show the second set, all
// others the first.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class randomrope : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> a;  // the variants, at least two
    int i = 0;

    void Start() override;

    // The variant shown for counter value n: 1 or 0.
    static int VariantFor(int n);
};

}  // namespace game
