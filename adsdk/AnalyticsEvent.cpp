/*
 * Passes one event name to two analytics services, with only the Facebook call depending on its
 * initialisation state.
 */
#include "adsdk/AnalyticsEvent.h"

#include "services/FacebookAppEvents.h"
#include "services/Flurry.h"

namespace ZelAdSdk {

void AnalyticsEvent::Send(const std::string& name) {
    if (services::FacebookAppEvents::IsInitialized()) services::FacebookAppEvents::LogAppEvent(name, 1.0f);
    services::Flurry::LogEvent(name);
}

}  // namespace ZelAdSdk
