// The start-up scene's behaviour, as far as the configuration fetch needs it: the class-level
// document type, the live instance, the home-ad panel that is hidden without a network, and the
// fetch callbacks that hand the answer to CorvixAds::init.
#pragma once

#include <string>

#include "adsdk/XML.h"
#include "adsdk/ZELNetworkHandlerDelegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace ZelAdSdk {

class Corvixlocal : public ZELNetworkHandlerDelegate {
public:
    // Type of the next configuration document; lives for the process.
    static inline XML xmltype = XML::Local;
    static inline engine::Ref<Corvixlocal> Corvixlocal_ins;

    engine::Ref<engine::GameObject> panelhomead;

    void NetworkCallFailure(const std::string& errorMsg) override;
    void NetworkCallSuccess(const std::string& data) override;
};

}  // namespace ZelAdSdk
