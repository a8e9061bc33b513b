/*
 * Forwards small helper calls to the engine: settings go to PlayerPrefs, messages to the debug
 * log, and the network test reads the platform's reachability. Nothing is cached here, so each
 * getter asks the store again. Ad ids go through the same string calls as ordinary settings, so an
 * ad name equal to a setting's name addresses the same entry.
 */
#include "adsdk/UtilsZelSdk.h"

#include "engine/core/Debug.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/PlayerPrefs.h"

namespace ZelAdSdk {

using engine::PlayerPrefs;

void UtilsZelSdk::Log(const std::string& msg) {
    if (isDebugOn) engine::Debug::Log("ZEL SDK::" + msg);
}

bool UtilsZelSdk::isInternetConnected() {
    using engine::NetworkReachability;
    const auto reach = engine::Application::internetReachability;
    return reach == NetworkReachability::ReachableViaCarrierDataNetwork ||
           reach == NetworkReachability::ReachableViaLocalAreaNetwork;
}

// Only a stored 1 reads as true; another integer, such as 2 written through setIntValue, reads as
// false.
bool UtilsZelSdk::getBooleanValue(const std::string& name) { return PlayerPrefs::GetInt(name) == 1; }
void UtilsZelSdk::setBooleanValue(const std::string& name, bool value) { PlayerPrefs::SetInt(name, value ? 1 : 0); }
std::string UtilsZelSdk::getStringValue(const std::string& name) { return PlayerPrefs::GetString(name); }
void UtilsZelSdk::setStringValue(const std::string& name, const std::string& value) {
    PlayerPrefs::SetString(name, value);
}
int UtilsZelSdk::getIntValue(const std::string& name) { return PlayerPrefs::GetInt(name, 0); }
void UtilsZelSdk::setIntValue(const std::string& name, int value) { PlayerPrefs::SetInt(name, value); }
void UtilsZelSdk::setAdID(const std::string& adName, const std::string& adID) { PlayerPrefs::SetString(adName, adID); }
std::string UtilsZelSdk::getAdID(const std::string& adName) { return PlayerPrefs::GetString(adName); }
bool UtilsZelSdk::isRated() { return PlayerPrefs::GetInt(appRateKey) == 1; }
void UtilsZelSdk::setRating() { PlayerPrefs::SetInt(appRateKey, 1); }

}  // namespace ZelAdSdk
