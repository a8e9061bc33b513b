// Feeds arbitrary answers of a web server to the house-ad cache writer: a loopback server sends
// the input as it is, status line, headers and body, then closes (cut bodies, wrong or missing
// types and lengths, huge or broken headers). Every fetch ends; what is stored is a whole picture
// within the budget and exactly what the picture showed, and nothing else stays in the folder.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "houseads/HouseAdCache.h"

namespace {

namespace fs = std::filesystem;
using houseads::HouseAdCache;

void check(bool condition) {
    if (!condition) std::abort();
}

// Answers every connection with the current input, whatever was asked.
class RawServer {
public:
    RawServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        check(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
        socklen_t length = sizeof address;
        check(::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0);
        port_ = ntohs(address.sin_port);
        check(::listen(listener_, 8) == 0);
        thread_ = std::thread([this] { serve(); });
    }
    int port() const { return port_; }
    void answer(std::string bytes) {
        std::lock_guard hold(lock_);
        answer_ = std::move(bytes);
    }

private:
    void serve() {
        for (;;) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            char request[4096];
            // The request is read (so closing does not reset the connection) and ignored.
            (void)::recv(connection, request, sizeof request, 0);
            std::string bytes;
            {
                std::lock_guard hold(lock_);
                bytes = answer_;
            }
            std::size_t sent = 0;
            while (sent < bytes.size()) {
                const ssize_t n = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::shutdown(connection, SHUT_WR);
            ::close(connection);
        }
    }
    int listener_ = -1;
    int port_ = 0;
    std::mutex lock_;
    std::string answer_;
    std::thread thread_;
};

struct Host : engine::MonoBehaviour {
    using MonoBehaviour::MonoBehaviour;
    HouseAdCache::Fetched fetched;
    bool done = false;
    engine::Routine fetch(std::string address, fs::path file) {
        co_await HouseAdCache::FetchPicture(std::move(address), std::move(file), fetched);
        done = true;
    }
};

engine::Engine* engineRun = nullptr;
RawServer* server = nullptr;
fs::path folder;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::Configure(false);
    folder = fs::temp_directory_path() / ("ringside-fuzz-house-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    engine::PlayerPrefs::Open(":memory:");
    HouseAdCache::pixelBudget = 512 * 512;
    engineRun = new engine::Engine();
    server = new RawServer();
    engineRun->RunFrame(1.0 / 60.0);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(folder, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    server->answer(std::string(reinterpret_cast<const char*>(data), size));
    const auto file = HouseAdCache::FilePath("com.fuzz.game", ".png");
    check(file.has_value());
    std::error_code ec;
    fs::remove(*file, ec);
    auto* go = engine::GameObject::Create("Host");
    auto* host = go->AddComponent<Host>();
    host->StartCoroutine(host->fetch("http://127.0.0.1:" + std::to_string(server->port()) + "/icon.png", *file));
    // A loopback answer and a small decode take milliseconds; the request's own timeouts end
    // anything slower well within this.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!host->done && std::chrono::steady_clock::now() < deadline) {
        engineRun->RunFrame(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    check(host->done);
    const HouseAdCache::Fetched fetched = host->fetched;
    check(fetched.stored == HouseAdCache::Holds(*file));
    check(!fetched.stored || fetched.picture);
    if (fetched.stored) {
        const std::string stored = readFile(*file);
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size());
        check(HouseAdCache::CheckPicture(bytes, HouseAdCache::Kind::Picture).empty());
        check(static_cast<std::int64_t>(fetched.picture->width()) * fetched.picture->height() <=
              HouseAdCache::pixelBudget);
    }
    // Nothing but the picture: no temporary file stays behind.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        (void)entry;
        ++files;
    }
    check(files == (fetched.stored ? 1 : 0));
    engine::DestroyImmediate(go);
    return 0;
}
