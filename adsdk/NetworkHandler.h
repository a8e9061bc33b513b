// One configuration fetch: a web GET of the account or online document address, whose outcome
// goes to the delegate. The wait runs as a routine hosted by the delegate, so it ends with the
// delegate's scene object; the routine keeps the handler alive until it is done.
#pragma once

#include <memory>
#include <string>

#include "adsdk/ZELNetworkHandlerDelegate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/platform/WebAddressRule.h"

namespace engine {
class WebRequest;
}

namespace ZelAdSdk {

class NetworkHandler : public std::enable_shared_from_this<NetworkHandler> {
public:
    explicit NetworkHandler(engine::Ref<ZELNetworkHandlerDelegate> delegate);

    std::string url;
    // Who receives the answer; cleared once it has been delivered, so a handler serves one request.
    engine::Ref<ZELNetworkHandlerDelegate> networkDelegate;

    // Picks the address of the document type now current (UR for Global, AUR for AGlobal).
    void seturl();
    // Write-only property: any value starts the request when the device has a network.
    void Package(const std::string& value);
    void SendRequest();

    static engine::Routine WaitForRequest(std::shared_ptr<NetworkHandler> handler,
                                          std::shared_ptr<engine::WebRequest> request);

    // True once a document of this run arrived over http(s): from then on the addresses it
    // leads to must be http(s) too.
    static inline bool documentCameOverWeb = false;

    // Why an address a configuration document gave may not be fetched now, or empty text when it
    // may: http(s) always; file: only inside the build's document server folder and only while no
    // document of this run came over the web; nothing else. Every download of an address from a
    // document (the next document, the house-ad pictures and GIFs) asks this.
    static std::string RefusedAddress(const std::string& address);
    // The same rule as the web request's address rule, for requests that follow it themselves.
    static engine::WebAddressRule AddressRule();

private:
    // An address the fetch may not follow fails as a request error would, on the next frame.
    static engine::Routine ReportRefusal(std::shared_ptr<NetworkHandler> handler, std::string reason);
    static void deliverFailure(NetworkHandler& handler, const std::string& error);
};

}  // namespace ZelAdSdk
