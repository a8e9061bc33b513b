// Values a deployment supplies at build time. The definitions are generated into the build
// folder from the deployment's settings file, so no value is written in the sources.
#pragma once

namespace ZelAdSdk {

struct BuildSettings {
    // The pass phrase the app documents are enciphered with.
    static const char* CipherPasswords();
    // The address the start-up scene fetches to learn whether the device is online.
    static const char* ConnectivityProbe();
};

}  // namespace ZelAdSdk
