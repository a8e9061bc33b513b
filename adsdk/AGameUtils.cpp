#include "adsdk/AGameUtils.h"

#include "adsdk/BuildSettings.h"
#include "engine/core/platform/Application.h"
#include "services/Flurry.h"

namespace ZelAdSdk {

// Application::identifier is an inline variable of a header included above, so it is
// initialised before this definition.
std::string AGameUtils::PACKAGE_NAME = engine::Application::identifier;
std::string AGameUtils::Cipher_Passwords = BuildSettings::CipherPasswords();

void AGameUtils::initAnalytics() { services::Flurry::Init(FLURRY_ID); }

void AGameUtils::rateUsLink() { engine::Application::OpenURL("market://details?id=" + PACKAGE_NAME); }

void AGameUtils::moreAppsLink() { engine::Application::OpenURL("market://search?q=pub:" + MORE_APPS_DN); }

}  // namespace ZelAdSdk
