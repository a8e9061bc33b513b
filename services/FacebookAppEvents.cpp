/*
 * Writes app events to the service journal under "facebook" and keeps a flag telling whether Init
 * has run; logging does not check that flag.
 */
#include "services/FacebookAppEvents.h"

#include "services/ServiceJournal.h"

namespace services {

namespace {
bool initialized = false;
}

bool FacebookAppEvents::IsInitialized() { return initialized; }

void FacebookAppEvents::Init(std::function<void()> onInitComplete) {
    ServiceJournal::Record("facebook", "Init", {{"appId", AppIds.empty() ? "" : AppIds.front()}});
    initialized = true;
    // Runs inside Init, after the flag is set, so the handler already sees IsInitialized return
    // true.
    if (onInitComplete) onInitComplete();
}

void FacebookAppEvents::ActivateApp() { ServiceJournal::Record("facebook", "ActivateApp"); }

void FacebookAppEvents::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                                    const std::map<std::string, std::string>& parameters) {
    nlohmann::json args = {{"name", logEvent}, {"parameters", parameters}};
    // A missing value is journalled as null, which keeps it distinct from a real 0.
    args["valueToSum"] = valueToSum ? nlohmann::json(*valueToSum) : nlohmann::json(nullptr);
    ServiceJournal::Record("facebook", "LogAppEvent", std::move(args));
}

}  // namespace services
