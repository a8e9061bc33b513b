// One entry of a placement's network order: placement id, network name, position from 0.
#pragma once

#include <cstdint>
#include <string>

namespace ZelAdSdk {

struct ADNetwork {
    ADNetwork(std::int32_t mpId, std::string name, std::int32_t order)
        : mp_id(mpId), network_adname(std::move(name)), netowrk_adorder(order) {}

    std::int32_t mp_id;
    std::string network_adname;
    std::int32_t netowrk_adorder;
};

}  // namespace ZelAdSdk
