// Feeds arbitrary answers of a document server to the configuration fetch and its completion: a
// real HTTP server on 127.0.0.1 answers with the input (the first byte picks the status, the
// second the document stage and whether the body is enciphered as the app's documents are), and
// the completion hands the answer to the document reader as the start-up scene does. Every fetch
// must end in exactly one callback.
#include <httplib.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "adsdk/AGameUtils.h"
#include "adsdk/CorvixAds.h"
#include "adsdk/DocumentKind.h"
#include "adsdk/NetworkHandler.h"
#include "adsdk/StringCipher.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/testing/TestHttpServer.h"

namespace {

using ZelAdSdk::CorvixAds;
using ZelAdSdk::DocumentKind;
using ZelAdSdk::XML;

void check(bool condition) {
    if (!condition) std::abort();
}

// What the start-up scene does with the outcome: the reader runs with the data, or without.
class Completion : public ZelAdSdk::ZELNetworkHandlerDelegate {
public:
    static inline int callbacks = 0;
    void NetworkCallFailure(const std::string&) override {
        ++callbacks;
        CorvixAds::init(std::nullopt);
    }
    void NetworkCallSuccess(const std::string& data) override {
        ++callbacks;
        CorvixAds::init(data);
    }
};

struct Answer {
    std::mutex lock;
    int status = 200;
    std::string body;
};

constexpr std::array<int, 8> kStatuses{200, 200, 200, 204, 301, 404, 500, 503};
constexpr std::array<std::uint8_t, 32> kSalt{'w', 'e', 'b'};
constexpr std::array<std::uint8_t, 32> kVector{'w', 'e', 'b', ' ', 'i', 'v'};

engine::Engine* engineRun = nullptr;
engine::testing::TestHttpServer* server = nullptr;
Answer* answer = nullptr;
Completion* completion = nullptr;
std::string address;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::Configure(false);
    engine::PlayerPrefs::Open(":memory:");
    engineRun = new engine::Engine();
    answer = new Answer();
    server = new engine::testing::TestHttpServer();
    server->Handle("/doc", [](const httplib::Request&, httplib::Response& res) {
        std::lock_guard<std::mutex> hold(answer->lock);
        res.status = answer->status;
        res.set_content(answer->body, "text/plain");
    });
    server->Start();
    address = server->url("/doc");
    completion = engine::GameObject::Create("Main Camera")->AddComponent<Completion>();
    engineRun->RunFrame(1.0 / 60.0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string body(reinterpret_cast<const char*>(data + 2), size - 2);
    {
        std::lock_guard<std::mutex> hold(answer->lock);
        answer->status = kStatuses[data[0] % kStatuses.size()];
        answer->body = (data[1] & 2) ? ZelAdSdk::StringCipher::EncryptWith(body, ZelAdSdk::AGameUtils::Cipher_Passwords,
                                                                           kSalt, kVector)
                                     : body;
    }
    DocumentKind::xmltype = (data[1] & 1) ? XML::Global : XML::AGlobal;
    CorvixAds::UR = address;
    CorvixAds::AUR = address;
    CorvixAds::isadIDS_loadcounter = 0;

    const int before = Completion::callbacks;
    auto handler = std::make_shared<ZelAdSdk::NetworkHandler>(completion);
    handler->seturl();
    handler->SendRequest();
    // A loopback answer takes milliseconds; ten seconds without a callback is a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Completion::callbacks == before && std::chrono::steady_clock::now() < deadline) {
        engineRun->RunFrame(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    check(Completion::callbacks == before + 1);
    // A late second callback would show on the next frames.
    engineRun->RunFrame(1.0 / 60.0);
    check(Completion::callbacks == before + 1);
    return 0;
}
