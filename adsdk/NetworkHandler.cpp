/*
 * Chooses the address for the current document kind, checks it, performs one web GET and reports
 * the outcome to the delegate. Callers run seturl and then Package, which passes on to SendRequest
 * when a network is present. The waiting happens in coroutines that hold a shared_ptr to the
 * handler, and each path that finishes there clears the delegate, so a further send stops at the
 * null check. A document that arrives over http or https sets a process-wide flag that tightens
 * the address rule for later fetches.
 */
#include "adsdk/NetworkHandler.h"

#include "adsdk/CorvixAds.h"
#include "adsdk/DocumentKind.h"
#include "adsdk/UtilsZelSdk.h"
#include "adsdk/detail/FetchAddress.h"
#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/core/platform/LogText.h"
#include "engine/core/platform/WebRequest.h"

namespace ZelAdSdk {

namespace {
constexpr std::size_t kLoggedBodyBytes = 64;
}

NetworkHandler::NetworkHandler(engine::Ref<ZELNetworkHandlerDelegate> delegate)
    : networkDelegate(std::move(delegate)) {}

void NetworkHandler::seturl() {
    switch (DocumentKind::xmltype) {
        case XML::Global:
            url = CorvixAds::UR;
            break;
        case XML::AGlobal:
            url = CorvixAds::AUR;
            break;
        // Local has no web address here, so url keeps whatever it held before.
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
        engine::Debug::LogWarning("NetworkHandler: no delegate to receive " + engine::LogText(url));
        return;
    }
    // lock() yields null for a handler that no shared_ptr owns, where shared_from_this would
    // throw. The coroutine needs this ownership because it outlasts the call.
    auto self = weak_from_this().lock();
    if (!self) {
        engine::Debug::LogError("NetworkHandler: a handler must be held by a shared_ptr while it fetches");
        return;
    }
    UtilsZelSdk::Log("URL is: " + engine::LogText(url));
    std::string refusal = RefusedAddress(url);
    if (!refusal.empty()) {
        engine::Debug::LogWarning("NetworkHandler: " + refusal + ": " + engine::LogText(url));
        // The refusal takes the coroutine route as well, so the failure callback does not run
        // inside SendRequest while its caller is still working.
        host->StartCoroutine(ReportRefusal(std::move(self), std::move(refusal)), "WaitForRequest");
        return;
    }
    // The request receives the rule itself, in addition to the check of the starting address
    // above.
    auto request = engine::WebRequest::Get(url, engine::WebRequest::defaultLimits, AddressRule());
    host->StartCoroutine(WaitForRequest(std::move(self), std::move(request)), "WaitForRequest");
}

std::string NetworkHandler::RefusedAddress(const std::string& address) {
    return detail::RefusalText(AddressRule().Check(address));
}

engine::WebAddressRule NetworkHandler::AddressRule() {
    // Built anew on each call so that it reflects the current value of documentCameOverWeb.
    return detail::FetchAddressRule(documentCameOverWeb, detail::DocumentServerBase());
}

void NetworkHandler::deliverFailure(NetworkHandler& handler, const std::string& error) {
    UtilsZelSdk::Log("WWW Error: " + engine::LogText(error));
    // The delegate can disappear during the wait, so it is looked up here and may be null. It is
    // released after the callback, which also discards a delegate the callback assigns to this
    // handler.
    if (ZELNetworkHandlerDelegate* delegate = handler.networkDelegate.get()) delegate->NetworkCallFailure(error);
    handler.networkDelegate.reset();
}

engine::Routine NetworkHandler::ReportRefusal(std::shared_ptr<NetworkHandler> handler, std::string reason) {
    co_await engine::NextFrame{};
    deliverFailure(*handler, reason);
}

// Both pointers are taken by value: the coroutine frame then owns them across the suspension,
// where references to the caller's locals would dangle.
engine::Routine NetworkHandler::WaitForRequest(std::shared_ptr<NetworkHandler> handler,
                                               std::shared_ptr<engine::WebRequest> request) {
    co_await *request;
    if (!request->error().empty()) {
        deliverFailure(*handler, request->error());
        co_return;
    }
    ZELNetworkHandlerDelegate* delegate = handler->networkDelegate.get();
    const std::string body = request->text();
    // A request can succeed and still bring a page containing "site-info" instead of a document.
    // It is reported as a failure and leaves documentCameOverWeb unchanged.
    if (body.find("site-info") != std::string::npos) {
        UtilsZelSdk::Log("URL is: " + engine::LogText(handler->url));
        if (delegate) delegate->NetworkCallFailure("No Ad File Found");
    } else {
        // The body is the server's text: the line shows how it starts and how long it is.
        UtilsZelSdk::Log("WWW Ok!: " + engine::LogText(body, kLoggedBodyBytes) + " (" + std::to_string(body.size()) +
                         " bytes)");
        const std::string scheme = engine::WebAddressRule::Scheme(handler->url);
        // Set before the callback, because handling the document may lead to further address
        // checks that must already see the stricter rule.
        if (scheme == "http" || scheme == "https") documentCameOverWeb = true;
        if (delegate) delegate->NetworkCallSuccess(body);
    }
    handler->networkDelegate.reset();
}

}  // namespace ZelAdSdk
