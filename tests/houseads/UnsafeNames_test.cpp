// Product names become file names: only valid package names may. Addresses whose last segment is
// anything else are skipped by every house-ad download, with a log line, and reach no file.
#include <gtest/gtest.h>

#include "adsdk/CorvixAds.h"
#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "houseads/FuLLInster_ImageSaver.h"
#include "houseads/MiniADdIcon_script.h"
#include "houseads/MyGifHandler.h"
#include "houseads/detail/HouseAdFiles.h"
#include "tests/houseads/HouseAdServer.h"

using ZelAdSdk::CorvixAds;

// Checks the rule for package names on its own, then its effect on the downloads. The first test
// feeds IsPackageName a table of names. The second builds gif, icon and full-screen addresses from
// bad names, hands them to the loaders through the static lists of CorvixAds, and lets the engine
// run before looking at the log and the cache folder.
TEST(PackageName, onlyDottedSegmentsOfLettersDigitsAndUnderscores) {
    const struct {
        const char* name;
        bool ok;
    } cases[] = {
        {"com.ringside.kickboxer", true},
        {"Game_2", true},
        {"a.b_c.D9", true},
        {"", false},
        {".", false},
        {"..", false},
        {"com..game", false},
        {".com.game", false},
        {"com.game.", false},
        {"com/game", false},
        {"com game", false},
        {"com.game%2f", false},
        {"com.gäme", false},
        {"com.game\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty segment is enough to refuse a name, so a dot at the start, at the end or next
        // to another dot fails, as does the empty name. Letters mean ASCII letters: the "ä" is
        // refused.
        EXPECT_EQ(houseads::detail::IsPackageName(c.name), c.ok);
    }
}

TEST(PackageName, unsafeAddresses_neverReachTheFileSystem) {
    engine::testing::TestEngine engine;
    engine::testing::TestHttpServer server;
    // The empty name yields addresses such as "/gif/.gif", and "%2e%2e" is ".." in escaped form;
    // both must be refused like the plain cases.
    const std::vector<std::string> names = {"..", "a b", "", "com..evil", "%2e%2e", "evil\\name"};
    std::vector<std::string> gifs, icons, pictures;
    for (const auto& n : names) {
        for (const char* folder : {"gif", "icons", "fullscreen"})
            server.Serve("/" + std::string(folder) + "/" + n + ".x", "GIF89a");
        gifs.push_back(server.url("/gif/" + n + ".gif"));
        icons.push_back(server.url("/icons/" + n + ".png"));
        pictures.push_back(server.url("/fullscreen/" + n + ".jpg"));
    }
    server.Start();
    CorvixAds::isBackFilledEnabled = true;
    // The lists are filled before the loaders are added, so the loaders find the addresses when
    // they start.
    CorvixAds::arlistgif = gifs;
    CorvixAds::arlistfullinster = pictures;
    auto* loaders = engine::GameObject::Create("HouseAdLoaders");
    auto* handler = loaders->AddComponent<houseads::MyGifHandler>();
    loaders->AddComponent<houseads::FuLLInster_ImageSaver>();
    std::vector<houseads::MiniADdIcon_script*> shownIcons;
    for (const auto& address : icons) {
        // The list is shared by all icons, so it is replaced before each one is added and holds a
        // single address at that time.
        CorvixAds::arlist = {address};
        auto* go = engine::GameObject::Create("Icon");
        go->AddComponent<engine::Image>();
        shownIcons.push_back(go->AddComponent<houseads::MiniADdIcon_script>());
    }
    engine.advance(3);
    // A refused address must not leave the handler waiting for a download that never began.
    EXPECT_FALSE(handler->IsLoadingAnyFromOuterSpace);
    EXPECT_FALSE(engine::Debug::Contains("get call from outer space"));
    // An icon without a usable picture hides its whole object.
    for (auto* icon : shownIcons) EXPECT_FALSE(icon->gameObject().activeSelf());
    EXPECT_TRUE(engine::Debug::ContainsSubstring("not named after a package"));
    // The check that matters most: after all three kinds of download had 3 s to run, nothing has
    // been written.
    EXPECT_TRUE(housetest::CacheFiles(engine.persistentDir()).empty());
}
