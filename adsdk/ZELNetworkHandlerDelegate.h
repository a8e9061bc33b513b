// Receives the outcome of a configuration fetch; as a behaviour it also hosts the routine that
// waits for the request, so the wait ends with the scene object that asked.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace ZelAdSdk {

class ZELNetworkHandlerDelegate : public engine::MonoBehaviour {
public:
    virtual void NetworkCallFailure(const std::string& errorMsg) = 0;
    virtual void NetworkCallSuccess(const std::string& data) = 0;
};

}  // namespace ZelAdSdk
