// A real HTTP server on 127.0.0.1 with an ephemeral port, run on its own thread for the length of
// a test. Routes are plain GET handlers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace engine::testing {

class TestHttpServer {
public:
    TestHttpServer();
    ~TestHttpServer();

    // Serves `body` at `path` with the given status and content type.
    void Serve(const std::string& path, std::string body, int status = 200,
               const std::string& contentType = "text/plain");
    void Handle(const std::string& path, std::function<void(const httplib::Request&, httplib::Response&)> handler);
    // Starts listening; call after adding routes (routes may also be added later).
    void Start();
    int port() const { return port_; }
    std::string url(const std::string& path) const;
    int hits(const std::string& path) const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    struct Counter;
    std::shared_ptr<Counter> counter_;
};

}  // namespace engine::testing
