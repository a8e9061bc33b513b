/*
 * Sends an analytics event per placement request and hands the name to the live helper; without a
 * helper the request is dropped.
 */
#include "mediation/AdCalling.h"

#include "adsdk/AnalyticsEvent.h"
#include "mediation/AdCallingHelper.h"

namespace mediation {

void AdCalling::showAd(const std::string& placement) {
    ZelAdSdk::AnalyticsEvent::Send("Direct Ad Calling Without Mopub");
    if (auto* helper = AdCallingHelper::AdCallingHelper_ins.get()) helper->ShowAd(placement);
}

}  // namespace mediation
