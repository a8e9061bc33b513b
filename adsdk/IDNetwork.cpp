/*
 * Appends network entries without looking for duplicates and searches them from the front, so a
 * later entry with the same placement and position stays hidden.
 */
#include "adsdk/IDNetwork.h"

namespace ZelAdSdk {

void IDNetwork::add_adnetwork(std::int32_t mp_id, const std::string& name, std::int32_t order) {
    adnetwork.emplace_back(mp_id, name, order);
}

std::string IDNetwork::get_adnetworkname(std::int32_t mp_id, std::int32_t order) const {
    for (const ADNetwork& entry : adnetwork)
        if (entry.mp_id == mp_id && entry.netowrk_adorder == order) return entry.network_adname;
    return "no_namefound";
}

}  // namespace ZelAdSdk
