// Holder of the process's placement order list (see IDNetwork).
#pragma once

#include "adsdk/IDNetwork.h"

namespace ZelAdSdk {

class NativeInsterAdOrder {
public:
    IDNetwork idnetowrk;

    void addata(std::int32_t mp_id, const std::string& name, std::int32_t order) {
        idnetowrk.add_adnetwork(mp_id, name, order);
    }
};

}  // namespace ZelAdSdk
