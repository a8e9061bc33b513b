#include "adsdk/AGameUtils.h"

#include "adsdk/BuildSettings.h"
#include "engine/platform/Application.h"

namespace ZelAdSdk {

// Application::identifier is an inline variable of a header included above, so it is
// initialised before this definition.
std::string AGameUtils::PACKAGE_NAME = engine::Application::identifier;
std::string AGameUtils::Cipher_Passwords = BuildSettings::CipherPasswords();

}  // namespace ZelAdSdk
