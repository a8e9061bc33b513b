// House-ad addresses come from the configuration documents, so every house-ad download follows the
// configuration fetch's address rule: http(s) always, file: only inside the build's server folder
// and only while no document came over the web, nothing else. Checked for each downloader (shown
// and background mini icons, the full-screen picture saver, the GIF loader) against a loopback
// server and real files.
#include <gtest/gtest.h>
#include <unistd.h>

#include "adsdk/CorvixAds.h"
#include "adsdk/NetworkHandler.h"
#include "adsdk/detail/FetchAddress.h"
#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "houseads/FuLLInster_ImageSaver.h"
#include "houseads/MiniADdIcon_script.h"
#include "houseads/MyGifHandler.h"
#include "tests/houseads/HouseAdServer.h"

using ZelAdSdk::CorvixAds;

namespace {

const std::string kGame = "com.ringside.kickboxer";

// The shipped pictures copied to a folder of their own, outside the build's server folder.
struct OutsideFolder {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ringside-outside-" + std::to_string(::getpid()));
    OutsideFolder() {
        std::filesystem::create_directories(dir);
        for (const char* folder : {"icons", "gif", "fullscreen"})
            std::filesystem::copy(housetest::ServerDir() / folder, dir / folder,
                                  std::filesystem::copy_options::recursive);
    }
    ~OutsideFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

int count(const std::string& part) {
    int n = 0;
    for (const auto& line : engine::Debug::CapturedTexts()) n += line.find(part) != std::string::npos;
    return n;
}

}  // namespace

TEST(HouseAdDownloads, followTheConfigurationFetchAddressRule) {
    engine::testing::TestHttpServer server;
    housetest::ServeShipped(server);
    server.Start();
    OutsideFolder outside;
    const struct {
        std::string base;
        bool afterWebDocument;
        std::string refusal;  // empty: fetched and cached
    } cases[] = {
        {server.url(""), false, ""},
        {std::string(ZelAdSdk::detail::DocumentServerBase()), false, ""},
        {"file://" + outside.dir.string(), false, "Local files outside the build's server folder may not be fetched"},
        {std::string(ZelAdSdk::detail::DocumentServerBase()), true,
         "A document from the web may not lead to a local file"},
        {"ftp://127.0.0.1:" + std::to_string(server.port()), false, "Unsupported protocol: ftp"},
        {"javascript:alert(1)//", false, "Unsupported protocol: javascript"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base + (c.afterWebDocument ? " after a web document" : ""));
        engine::testing::TestEngine engine;
        ZelAdSdk::NetworkHandler::documentCameOverWeb = c.afterWebDocument;
        CorvixAds::isBackFilledEnabled = true;
        CorvixAds::arlist = {c.base + "/icons/" + kGame + ".png"};
        CorvixAds::arlistgif = {c.base + "/gif/" + kGame + ".gif"};
        CorvixAds::arlistfullinster = {c.base + "/fullscreen/" + kGame + ".jpg"};
        auto* loaders = engine::GameObject::Create("HouseAdLoaders");
        auto* gifs = loaders->AddComponent<houseads::MyGifHandler>();
        loaders->AddComponent<houseads::FuLLInster_ImageSaver>();
        auto* shownIcon = engine::GameObject::Create("ShownIcon");
        shownIcon->AddComponent<engine::Image>();
        shownIcon->AddComponent<houseads::MiniADdIcon_script>();
        engine::GameObject::Create("BackgroundIcon")->AddComponent<houseads::MiniADdIcon_script>();
        const auto dir = engine.persistentDir();
        const std::vector<std::string> cached = {kGame + ".png", kGame + "%fullinster.png", kGame + "_gif_0.png"};
        auto stored = [&] {
            for (const auto& name : cached)
                if (!std::filesystem::is_regular_file(dir / name)) return false;
            return !gifs->IsLoadingAnyFromOuterSpace && services::GifDecoder::pendingCount() == 0;
        };
        if (c.refusal.empty()) {
            EXPECT_TRUE(housetest::StepUntil(engine, stored));
            EXPECT_EQ(count("House-ad download refused"), 0);
        } else {
            engine.advance(2);
            EXPECT_TRUE(housetest::CacheFiles(dir).empty());
            // The two icons and the picture saver warn; the GIF loader logs its load error.
            EXPECT_EQ(count("House-ad download refused: " + c.refusal), 3);
            EXPECT_EQ(count("File load error.\n" + c.refusal), 1);
        }
    }
    ZelAdSdk::NetworkHandler::documentCameOverWeb = false;
}
