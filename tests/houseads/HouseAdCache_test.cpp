// The house-ad cache writer against a loopback server: a picture is stored whole and handed back,
// and what is no picture (a server's error page, a cut file, a failed request) is neither stored
// nor counted as cached; a link planted at the cache name is replaced, never written through.
#include "houseads/HouseAdCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/houseads/HouseAdServer.h"

namespace fs = std::filesystem;
using houseads::HouseAdCache;

namespace {

const std::string kGame = "com.ringside.kickboxer";

// A behaviour to host the fetch, as the icons and the picture saver do.
struct FetchHost : engine::MonoBehaviour {
    using MonoBehaviour::MonoBehaviour;
    HouseAdCache::Fetched fetched;
    bool done = false;
    engine::Routine run(std::string address, fs::path file) {
        co_await HouseAdCache::FetchPicture(std::move(address), std::move(file), fetched);
        done = true;
    }
};

struct HouseAdCacheTest : ::testing::Test {
    engine::testing::TestEngine engine;
    engine::testing::TestHttpServer server;
    const std::string icon = housetest::ReadFile(housetest::ServerDir() / "icons" / (kGame + ".png"));

    HouseAdCache::Fetched fetch(const std::string& path, const fs::path& file) {
        auto* host = engine::GameObject::Create("Host")->AddComponent<FetchHost>();
        host->StartCoroutine(host->run(server.url(path), file), "fetch");
        EXPECT_TRUE(housetest::StepUntil(engine, [&] { return host->done; }));
        return host->fetched;
    }
};

}  // namespace

TEST_F(HouseAdCacheTest, onlyAWholePictureIsStoredAndCounted) {
    server.Serve("/picture.png", icon, 200, "image/png");
    server.Serve("/page.png", "<html><body>Not here any more</body></html>", 200, "text/html");
    server.Serve("/cut.png", icon.substr(0, icon.size() / 2), 200, "image/png");
    server.Serve("/missing.png", "gone", 404);
    server.Start();
    const struct {
        const char* path;
        const char* game;
        bool stored;
        const char* failure;
    } cases[] = {
        {"/picture.png", "com.maker.picture", true, ""},
        {"/page.png", "com.maker.page", false, "not a picture"},
        {"/cut.png", "com.maker.cut", false, "not a picture"},
        {"/missing.png", "com.maker.missing", false, "404"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto file = HouseAdCache::FilePath(c.game, ".png");
        ASSERT_TRUE(file);
        const auto fetched = fetch(c.path, *file);
        EXPECT_EQ(fetched.stored, c.stored);
        EXPECT_EQ(fetched.picture != nullptr, c.stored);
        EXPECT_NE(fetched.failure.find(c.failure), std::string::npos) << fetched.failure;
        EXPECT_EQ(HouseAdCache::Holds(*file), c.stored);
        if (c.stored) {
            EXPECT_EQ(housetest::ReadFile(*file), icon);
            EXPECT_TRUE(HouseAdCache::StoredPicture(*file));
        }
    }
    // Nothing but the one stored picture: no temporary file stays behind.
    EXPECT_EQ(housetest::CacheFiles(engine.persistentDir()).size(), 1u);
}

TEST_F(HouseAdCacheTest, aLinkPlantedAtTheCacheNameIsNeitherCountedNorWrittenThrough) {
    server.Serve("/picture.png", icon, 200, "image/png");
    server.Start();
    const fs::path victim = engine.persistentDir() / "victim.txt";
    std::ofstream(victim) << "keep me";
    const auto file = HouseAdCache::FilePath(kGame, ".png");
    ASSERT_TRUE(file);
    fs::create_symlink(victim, *file);
    EXPECT_FALSE(HouseAdCache::Holds(*file));
    EXPECT_FALSE(HouseAdCache::StoredPicture(*file));
    EXPECT_TRUE(fetch("/picture.png", *file).stored);
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(*file)));
    EXPECT_EQ(housetest::ReadFile(*file), icon);
    EXPECT_EQ(housetest::ReadFile(victim), "keep me");
}

TEST(HouseAdCacheNames, onlyPackageNamesNameAFile) {
    engine::testing::TestEngine engine;
    EXPECT_EQ(HouseAdCache::FilePath(kGame, "%fullinster.png"), engine.persistentDir() / (kGame + "%fullinster.png"));
    for (const char* name : {"", "..", "../com.game", "com..game", "com/game", "com game", "%2e%2e", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(HouseAdCache::FilePath(name, ".png"));
    }
}
