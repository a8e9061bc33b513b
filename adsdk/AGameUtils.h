// The game's identity as the ad SDK sees it: its application identifier, the maker's store
// developer name and analytics key (both from the configuration documents) and the pass phrase
// of the enciphered documents (a build setting); the analytics start and the two store links.
#pragma once

#include <string>

namespace ZelAdSdk {

struct AGameUtils {
    // Application identifier of the running app, taken from the platform at start.
    static std::string PACKAGE_NAME;
    static inline std::string PRODUCT_NAME;
    // The maker's store developer name, for the link to its other games.
    static inline std::string MORE_APPS_DN;
    static inline std::string FLURRY_ID;
    static std::string Cipher_Passwords;

    // Starts Flurry with FLURRY_ID (one key for both platforms).
    static void initAnalytics();
    // "market://details?id=" + the game's own package name.
    static void rateUsLink();
    // "market://search?q=pub:" + the maker's developer name.
    static void moreAppsLink();
};

}  // namespace ZelAdSdk
