#include "adsdk/NetworkHandler.h"

#include "adsdk/CorvixAds.h"
#include "adsdk/Corvixlocal.h"
#include "adsdk/UtilsZelSdk.h"
#include "engine/core/Debug.h"
#include "engine/platform/WebRequest.h"

namespace ZelAdSdk {

NetworkHandler::NetworkHandler(engine::Ref<ZELNetworkHandlerDelegate> delegate)
    : networkDelegate(std::move(delegate)) {}

void NetworkHandler::seturl() {
    switch (Corvixlocal::xmltype) {
        case XML::Global:
            url = CorvixAds::UR;
            break;
        case XML::AGlobal:
            url = CorvixAds::AUR;
            break;
        case XML::Local:
            break;
    }
}

void NetworkHandler::Package(const std::string&) {
    if (UtilsZelSdk::isInternetConnected()) {
        SendRequest();
    } else {
        engine::Debug::Log("Internet Not Available...");
    }
}

void NetworkHandler::SendRequest() {
    ZELNetworkHandlerDelegate* host = networkDelegate.get();
    if (!host) {
        // Nobody could receive the answer (the handler has served its request, or its scene
        // object is gone), so no request is made.
        engine::Debug::LogWarning("NetworkHandler: no delegate to receive " + url);
        return;
    }
    auto self = weak_from_this().lock();
    if (!self) {
        engine::Debug::LogError("NetworkHandler: a handler must be held by a shared_ptr while it fetches");
        return;
    }
    auto request = engine::WebRequest::Get(url);
    UtilsZelSdk::Log("URL is: " + url);
    host->StartCoroutine(WaitForRequest(std::move(self), std::move(request)), "WaitForRequest");
}

engine::Routine NetworkHandler::WaitForRequest(std::shared_ptr<NetworkHandler> handler,
                                               std::shared_ptr<engine::WebRequest> request) {
    co_await *request;
    ZELNetworkHandlerDelegate* delegate = handler->networkDelegate.get();
    if (!request->error().empty()) {
        UtilsZelSdk::Log("WWW Error: " + request->error());
        if (delegate) delegate->NetworkCallFailure(request->error());
    } else {
        const std::string body = request->text();
        if (body.find("site-info") != std::string::npos) {
            UtilsZelSdk::Log("URL is: " + handler->url);
            if (delegate) delegate->NetworkCallFailure("No Ad File Found");
        } else {
            UtilsZelSdk::Log("WWW Ok!: " + body);
            if (delegate) delegate->NetworkCallSuccess(body);
        }
    }
    handler->networkDelegate.reset();
}

}  // namespace ZelAdSdk
