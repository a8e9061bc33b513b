// Web requests over libcurl's multi interface: http, https and file addresses. The engine drives
// every open request once per frame and never blocks a frame. A routine waits with
// `co_await *request`. A request whose routine is dropped (its host died) is cancelled.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    // Starts at once; the answer arrives on later frames.
    static std::shared_ptr<WebRequest> Get(const std::string& url);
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
