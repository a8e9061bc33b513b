// What a game implements to reward the player after a rewarded video.
#pragma once

namespace ZelAdSdk {

class IuserInIcentivizedCallback {
public:
    virtual ~IuserInIcentivizedCallback() = default;
    virtual void incentivizeUsers() = 0;
};

}  // namespace ZelAdSdk
