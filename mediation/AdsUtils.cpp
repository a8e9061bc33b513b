/*
 * Copies the per-object banner positions into statics that adapters read without an instance.
 */
#include "mediation/AdsUtils.h"

namespace mediation {

void AdsUtils::Start() {
    instance = engine::Ref<AdsUtils>(this);
    BannerPos = BannerPosvalue;
    BigBannerPos = BigBannerPosvalue;
}

}  // namespace mediation
