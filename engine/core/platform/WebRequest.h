// Web requests over libcurl's multi interface: http, https and file addresses. The engine drives
// every open request once per frame and never blocks a frame. A routine waits with
// `co_await *request`. A request whose routine is dropped (its host died) is cancelled.
// Every request is bounded (WebRequest::Limits): a server that never answers, drips or sends too
// much ends in an error within the limits, and no frame takes in more than a bounded number of
// bytes. A caller whose addresses come from outside passes the rule they must follow
// (WebRequest::AddressRule).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/platform/WebAddressRule.h"

namespace engine {

// Bounds of one request. The defaults suit a phone on a poor network fetching documents of a
// few KiB; a caller may pass its own.
struct WebRequestLimits {
    long connectTimeoutMs = 15000;
    // Slower than this many bytes per second for lowSpeedSeconds in a row fails the request.
    long lowSpeedBytesPerSecond = 64;
    long lowSpeedSeconds = 20;
    // From the start of the request to the last byte.
    long totalTimeoutMs = 60000;
    // A larger answer fails with "Response too large: ...".
    std::size_t maxBytes = 4u << 20;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Limits = WebRequestLimits;
    using AddressRule = WebAddressRule;
    // The limits of requests that give none (settable, e.g. by tests or a deployment).
    static inline Limits defaultLimits{};
    // Bytes all requests together take in during one frame; the rest waits for the next frames.
    static inline std::size_t bytesPerFrame = 1u << 20;
    // The certificate authorities https requests trust (a PEM bundle); empty: the system's.
    static inline std::string caBundlePath;

    // Starts at once; the answer arrives on later frames.
    static std::shared_ptr<WebRequest> Get(const std::string& url);
    static std::shared_ptr<WebRequest> Get(const std::string& url, const Limits& limits);
    // The address as `rule` lets it be fetched (an address without a scheme as the file it names);
    // one the rule refuses fails at once with the rule's sentence (WebAddressRule::Explain).
    static std::shared_ptr<WebRequest> Get(const std::string& address, const Limits& limits, const AddressRule& rule);
    // A file of the app's read-only data (DataFiles), read by the data reader instead of curl and
    // answered on the next pump, as a file address would be: it reads inside a packed archive too.
    static std::shared_ptr<WebRequest> GetDataFile(const std::string& path, std::size_t maxBytes);
    ~WebRequest();

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Empty when the request succeeded; HTTP statuses of 400 and above are errors ("404 Not Found").
    const std::string& error() const { return error_; }
    long responseCode() const { return status_; }
    const std::vector<std::uint8_t>& data() const { return body_; }
    std::string text() const { return std::string(body_.begin(), body_.end()); }
    void Abort();

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    struct Awaiter {
        std::shared_ptr<WebRequest> request;
        bool await_ready() const noexcept { return request->done_; }
        void await_suspend(Routine::Handle h) const;
        void await_resume() const noexcept {}
    };
    // The awaiter shares the request, so nothing is copied while the routine waits.
    Awaiter operator co_await() { return Awaiter{shared_from_this()}; }

    // Advances every open request; the engine calls this once per frame.
    static void PumpAll();
    static int openCount();
    // Cancels every open request (engine shutdown).
    static void AbortAll();

    // Engine internals.
    void finish(long status, std::string error);
    std::vector<std::uint8_t>& mutableBody() { return body_; }
    void* easy_ = nullptr;

private:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}
    std::string url_;
    bool done_ = false;
    std::string error_;
    long status_ = 0;
    std::vector<std::uint8_t> body_;
};

}  // namespace engine
