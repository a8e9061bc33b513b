// The ad SDK's small helpers: its debug-only log, the reachability test and stored-preference
// wrappers offered to games.
#pragma once

#include <string>

namespace ZelAdSdk {

struct UtilsZelSdk {
    static inline bool isDebugOn = false;
    static inline std::string appRateKey = "ZELAppRatedOrNot";

    // Writes "ZEL SDK::" + msg, only in debug mode.
    static void Log(const std::string& msg);
    // True when the platform reaches a network through a carrier or a local area network.
    static bool isInternetConnected();

    static bool getBooleanValue(const std::string& name);
    static void setBooleanValue(const std::string& name, bool value);
    static std::string getStringValue(const std::string& name);
    static void setStringValue(const std::string& name, const std::string& value);
    static int getIntValue(const std::string& name);
    static void setIntValue(const std::string& name, int value);
    static void setAdID(const std::string& adName, const std::string& adID);
    static std::string getAdID(const std::string& adName);
    static bool isRated();
    static void setRating();
};

}  // namespace ZelAdSdk
