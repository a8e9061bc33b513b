#include "mediation/AdsUtils.h"

#include "engine/core/platform/Screen.h"
#include "services/AdMobClient.h"

namespace mediation {

void AdsUtils::Start() {
    instance = engine::Ref<AdsUtils>(this);
    BannerPos = BannerPosvalue;
    BigBannerPos = BigBannerPosvalue;
    ReserveBannerBand();
}

// The screen can change size (a rotation, a resized window): the band follows it.
void AdsUtils::Update() { ReserveBannerBand(); }

void AdsUtils::OnDestroy() { engine::Screen::bannerBands = {}; }

void AdsUtils::ReserveBannerBand() {
    const int height = static_cast<int>(services::AdMobBannerView::SmartBannerHeight());
    engine::SafeInsets band{};
    if (BannerPos == "top")
        band.top = height;
    else
        band.bottom = height;
    engine::Screen::bannerBands = band;
}

}  // namespace mediation
