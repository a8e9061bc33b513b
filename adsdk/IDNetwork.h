// The network orders of every placement, in one list; lookups go by (placement id, position).
#pragma once

#include <string>
#include <vector>

#include "adsdk/ADNetwork.h"

namespace ZelAdSdk {

class IDNetwork {
public:
    std::vector<ADNetwork> adnetwork;

    void add_adnetwork(std::int32_t mp_id, const std::string& name, std::int32_t order);
    // Name of the first entry at that placement and position, or "no_namefound".
    std::string get_adnetworkname(std::int32_t mp_id, std::int32_t order) const;
};

}  // namespace ZelAdSdk
