/*
 * Passes both calls on to the service journal with their one argument and keeps no state between
 * them.
 */
#include "services/Flurry.h"

#include "services/ServiceJournal.h"

namespace services {

void Flurry::Init(const std::string& apiKey) { ServiceJournal::Record("flurry", "Init", {{"apiKey", apiKey}}); }

void Flurry::LogEvent(const std::string& eventName) {
    ServiceJournal::Record("flurry", "LogEvent", {{"name", eventName}});
}

}  // namespace services
