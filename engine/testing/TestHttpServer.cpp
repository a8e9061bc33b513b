#include "engine/testing/TestHttpServer.h"

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>

namespace engine::testing {

struct TestHttpServer::Counter {
    std::mutex mutex;
    std::map<std::string, int> hits;
    void count(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex);
        ++hits[path];
    }
};

TestHttpServer::TestHttpServer() : server_(std::make_unique<httplib::Server>()), counter_(std::make_shared<Counter>()) {}

TestHttpServer::~TestHttpServer() {
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

void TestHttpServer::Serve(const std::string& path, std::string body, int status, const std::string& contentType) {
    auto counter = counter_;
    server_->Get(path, [counter, path, body = std::move(body), status, contentType](const httplib::Request&,
                                                                                       httplib::Response& res) {
        counter->count(path);
        res.status = status;
        res.set_content(body, contentType.c_str());
    });
}

void TestHttpServer::Handle(const std::string& path,
                            std::function<void(const httplib::Request&, httplib::Response&)> handler) {
    auto counter = counter_;
    server_->Get(path, [counter, path, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        counter->count(path);
        handler(req, res);
    });
}

void TestHttpServer::Start() {
    if (thread_.joinable()) return;
    // One request per connection, so stopping never waits for an idle keep-alive socket. The
    // keep-alive timeout also bounds the wait for a connection's first request: a client that
    // sends it only on its next frame (an emulated run's frames can take seconds) must not find
    // the connection closed.
    server_->set_keep_alive_max_count(1);
    server_->set_keep_alive_timeout(10);
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int TestHttpServer::hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(counter_->mutex);
    auto it = counter_->hits.find(path);
    return it == counter_->hits.end() ? 0 : it->second;
}

}  // namespace engine::testing
