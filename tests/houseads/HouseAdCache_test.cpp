// The house-ad cache writer against a loopback server: a whole picture is stored and handed back,
// and what is no whole picture within the pixel budget (a server's error page, a cut file, a
// picture bomb, a failed request) is neither decoded nor stored; a link planted at the cache name
// is replaced, never written through; a player's cache is checked once for what an older version
// kept.
#include "houseads/HouseAdCache.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "houseads/detail/PictureDecode.h"
#include "tests/houseads/HouseAdServer.h"

namespace fs = std::filesystem;
using houseads::HouseAdCache;
using Kind = houseads::HouseAdCache::Kind;

namespace {

const std::string kGame = "com.ringside.kickboxer";

std::string Shipped(const char* folder, const std::string& file) {
    return housetest::ReadFile(housetest::ServerDir() / folder / file);
}

// Most significant byte first, as PNG stores its numbers: 4096 becomes 00 00 10 00.
std::string BigEndian32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A PNG whose header gives the size; its pixel data is a token (nothing past the header is read
// before the size is checked). The chunks' checksums are left zero but the end chunk's.
std::string PngOfSize(std::uint32_t width, std::uint32_t height) {
    // Lengths are given explicitly in these builders because a plain literal would end at its
    // first zero byte, which the header fields below contain.
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // The header chunk's length of 13 is four bytes of width, four of height and five of format: 8
    // bits per channel, colour with alpha, and three zeros.
    png += BigEndian32(13) + "IHDR" + BigEndian32(width) + BigEndian32(height) + std::string("\x08\x06\0\0\0", 5) +
           BigEndian32(0);
    png += BigEndian32(2) + "IDAT" + std::string("\x78\x9c", 2) + BigEndian32(0);
    png += BigEndian32(0) + "IEND" + std::string("\xae\x42\x60\x82", 4);
    return png;
}

// A JPEG with an application segment before the frame header that gives the size.
std::string JpegOfSize(std::uint16_t width, std::uint16_t height) {
    // Start marker, then an application segment whose length of 16 counts its own two length
    // bytes. With the two markers that makes the 20 bytes given here. A reader has to skip this
    // segment to reach the size.
    std::string jpeg("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
    // The frame header's length 0x11 is 17: two length bytes, one of precision, four of size and
    // ten of filler. JPEG puts the height before the width, both high byte first.
    jpeg += std::string("\xff\xc0\x00\x11\x08", 5) + static_cast<char>(height >> 8) + static_cast<char>(height) +
            static_cast<char>(width >> 8) + static_cast<char>(width) + std::string(10, '\x01');
    return jpeg + "\xff\xd9";
}

// GIF stores the width first and low byte first, so 320 would be 40 01. Three zero bytes complete
// the screen header and the semicolon is the format's end mark, so the result holds no frame but
// is not cut short.
std::string GifOfSize(std::uint16_t width, std::uint16_t height) {
    std::string gif = "GIF89a";
    gif += {static_cast<char>(width),
            static_cast<char>(width >> 8),
            static_cast<char>(height),
            static_cast<char>(height >> 8),
            0,
            0,
            0};
    return gif + ";";
}

// The span does not own the bytes; the string must outlive it.
std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// A behaviour to host the cache's routines, as the icons and the picture saver do.
struct CacheHost : engine::MonoBehaviour {
    using MonoBehaviour::MonoBehaviour;
    // The cache routines write their results into these members. They belong to the component, so
    // they remain valid while a routine is suspended and can be read after it ends.
    HouseAdCache::Fetched fetched;
    std::shared_ptr<engine::Texture2D> loaded;
    bool done = false;
    // The arguments are taken by value, so the suspended routine holds its own copies and does not
    // depend on the caller's variables. done is set after the awaited work and tells run() that
    // the results are ready.
    engine::Routine fetch(std::string address, fs::path file) {
        co_await HouseAdCache::FetchPicture(std::move(address), std::move(file), fetched);
        done = true;
    }
    engine::Routine load(fs::path file) {
        co_await HouseAdCache::LoadStoredPicture(std::move(file), loaded);
        done = true;
    }
};

struct HouseAdCacheTest : ::testing::Test {
    engine::testing::TestEngine engine;
    engine::testing::TestHttpServer server;
    const std::string icon = Shipped("icons", kGame + ".png");
    const std::string picture = Shipped("fullscreen", kGame + ".jpg");

    // Each call makes a fresh host, so done and the results of an earlier call cannot be mistaken
    // for this one's. The callable receives the host and returns the routine to start on it. A
    // timeout fails the test but still returns the host, with whatever results it has by then.
    CacheHost* run(auto start) {
        auto* host = engine::GameObject::Create("Host")->AddComponent<CacheHost>();
        host->StartCoroutine(start(*host), "cache");
        EXPECT_TRUE(housetest::StepUntil(engine, [&] { return host->done; }));
        return host;
    }
    // The lambda may capture by reference because run() calls it before returning. The result is
    // copied out of the host.
    HouseAdCache::Fetched fetch(const std::string& path, const fs::path& file) {
        return run([&](CacheHost& h) { return h.fetch(server.url(path), file); })->fetched;
    }
    std::shared_ptr<engine::Texture2D> load(const fs::path& file) {
        return run([&](CacheHost& h) { return h.load(file); })->loaded;
    }
};

}  // namespace

TEST(HouseAdPictureCheck, refusesWhatIsNoWholePictureWithinTheBudgetBeforeDecoding) {
    const std::string icon = Shipped("icons", kGame + ".png");
    const std::string jpeg = Shipped("fullscreen", kGame + ".jpg");
    const std::string gif = Shipped("gif", kGame + ".gif");
    // The budget is 4096 x 4096 = 16777216 pixels, and exactly that is accepted; 4097 x 4096 =
    // 16781312 is refused. The widest PNG guards the multiplication: in 32 bits its product would
    // wrap round to 1 and pass. The cut PNG lacks five bytes, which takes the end chunk's checksum
    // and the last letter of its type.
    const struct {
        const char* name;
        std::string bytes;
        Kind kind;
        const char* refusal;  // empty: kept
    } cases[] = {
        {"icon", icon, Kind::Picture, ""},
        {"full-screen JPEG", jpeg, Kind::Picture, ""},
        {"GIF as a picture", gif, Kind::Picture, "not a PNG or JPEG picture"},
        {"GIF", gif, Kind::Gif, ""},
        {"the budget's own size", PngOfSize(4096, 4096), Kind::Picture, ""},
        {"error page", "<html><body>Not found</body></html>", Kind::Picture, "not a PNG or JPEG picture"},
        {"PNG as a GIF", icon, Kind::Gif, "not a GIF"},
        {"empty", "", Kind::Picture, "not a PNG or JPEG picture"},
        {"PNG bomb", PngOfSize(16384, 16384), Kind::Picture, "16384x16384 is over the pixel budget"},
        {"one column over", PngOfSize(4097, 4096), Kind::Picture, "over the pixel budget"},
        {"widest PNG", PngOfSize(0xFFFFFFFF, 0xFFFFFFFF), Kind::Picture, "over the pixel budget"},
        {"JPEG bomb", JpegOfSize(20000, 20000), Kind::Picture, "over the pixel budget"},
        {"GIF bomb", GifOfSize(65535, 65535), Kind::Gif, "over the pixel budget"},
        {"PNG without a size", PngOfSize(0, 16), Kind::Picture, "without a size"},
        {"cut PNG", icon.substr(0, icon.size() - 5), Kind::Picture, "cut short"},
        {"cut JPEG", jpeg.substr(0, jpeg.size() / 2), Kind::Picture, "cut short"},
        {"cut GIF", gif.substr(0, gif.size() / 2), Kind::Gif, "cut short"},
        {"JPEG cut inside its header", jpeg.substr(0, 30), Kind::Picture, "not a PNG or JPEG picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string refusal = HouseAdCache::CheckPicture(Bytes(c.bytes), c.kind);
        // A kept picture needs its own exact comparison, since searching for an empty text
        // succeeds in any refusal.
        if (*c.refusal == '\0')
            EXPECT_EQ(refusal, "");
        else
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

TEST_F(HouseAdCacheTest, onlyAWholePictureIsStoredAndCounted) {
    server.Serve("/picture.png", icon, 200, "image/png");
    server.Serve("/page.png", "<html><body>Not here any more</body></html>", 200, "text/html");
    server.Serve("/cut.jpg", picture.substr(0, picture.size() / 2), 200, "image/jpeg");
    server.Serve("/missing.png", "gone", 404);
    // Half the declared length, then the connection closes.
    server.Handle("/short.jpg", [this](const httplib::Request&, httplib::Response& res) {
        // The full length is announced, but the provider writes half on its first call and returns
        // false on the next, which makes httplib give up the response. Unlike /cut.jpg, which
        // arrives complete as sent, this one fails as a transfer.
        res.set_content_provider(picture.size(), "image/jpeg",
                                 [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     if (offset > 0) return false;
                                     return sink.write(picture.data(), picture.size() / 2);
                                 });
    });
    server.Start();
    const struct {
        const char* path;
        const char* game;
        bool stored;
        const char* failure;
    } cases[] = {
        {"/picture.png", "com.maker.picture", true, ""},
        {"/page.png", "com.maker.page", false, "not a PNG or JPEG picture"},
        {"/cut.jpg", "com.maker.cut", false, "cut short"},
        {"/short.jpg", "com.maker.short", false, "transfer closed"},
        {"/missing.png", "com.maker.missing", false, "404"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Each row uses a game name of its own, so a file stored by one row cannot make another
        // row's check pass.
        const auto file = HouseAdCache::FilePath(c.game, ".png");
        ASSERT_TRUE(file);
        const auto fetched = fetch(c.path, *file);
        EXPECT_EQ(fetched.stored, c.stored);
        EXPECT_EQ(fetched.picture != nullptr, c.stored);
        EXPECT_NE(fetched.failure.find(c.failure), std::string::npos) << fetched.failure;
        EXPECT_EQ(HouseAdCache::Holds(*file), c.stored);
        if (c.stored) {
            EXPECT_EQ(fetched.picture->width(), 128);
            // The stored file holds the downloaded bytes unchanged; it is not the decoded picture
            // encoded again.
            EXPECT_EQ(housetest::ReadFile(*file), icon);
            // Reading the file back through the cache must give the same pixels as the picture
            // handed over by the download.
            const auto again = load(*file);
            ASSERT_TRUE(again);
            EXPECT_EQ(again->GetPixels32(), fetched.picture->GetPixels32());
        }
    }
    // Nothing but the one stored picture: no temporary file stays behind.
    EXPECT_EQ(housetest::CacheFiles(engine.persistentDir()).size(), 1u);
}

TEST_F(HouseAdCacheTest, aPictureBombIsRefusedByItsHeaderWithoutBeingDecoded) {
    // 16384 x 16384 is 268435456 pixels, sixteen times the budget, though the file itself is tiny.
    server.Serve("/bomb.png", PngOfSize(16384, 16384), 200, "image/png");
    server.Start();
    const auto file = HouseAdCache::FilePath(kGame, "%fullinster.png");
    ASSERT_TRUE(file);
    // The counter is static and may already have been raised by other tests, so it is compared
    // with its value before the fetch.
    const auto decodesBefore = houseads::detail::PictureDecode::startedCount();
    const auto fetched = fetch("/bomb.png", *file);
    EXPECT_NE(fetched.failure.find("16384x16384 is over the pixel budget of 16777216"), std::string::npos)
        << fetched.failure;
    EXPECT_EQ(houseads::detail::PictureDecode::startedCount(), decodesBefore);
    EXPECT_FALSE(fetched.picture);
    EXPECT_FALSE(fs::exists(*file));
    // The same bytes stored by an older version are not decoded either.
    std::ofstream(*file, std::ios::binary) << PngOfSize(16384, 16384);
    // Loading checks the stored bytes as well, so a file that reached the folder some other way
    // yields no picture and starts no decode.
    EXPECT_FALSE(load(*file));
    EXPECT_EQ(houseads::detail::PictureDecode::startedCount(), decodesBefore);
}

TEST_F(HouseAdCacheTest, aLinkPlantedAtTheCacheNameIsNeitherCountedNorWrittenThrough) {
    server.Serve("/picture.png", icon, 200, "image/png");
    server.Start();
    const fs::path victim = engine.persistentDir() / "victim.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // link to it is made.
    std::ofstream(victim) << "keep me";
    const auto file = HouseAdCache::FilePath(kGame, ".png");
    ASSERT_TRUE(file);
    fs::create_symlink(victim, *file);
    // The link leads to an existing regular file, so a check that followed links would count it as
    // cached.
    EXPECT_FALSE(HouseAdCache::Holds(*file));
    EXPECT_FALSE(load(*file));
    EXPECT_TRUE(fetch("/picture.png", *file).stored);
    // symlink_status looks at the entry itself, where status would follow the link. The fetch must
    // have replaced the link with a file of its own, leaving the linked text as it was.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(*file)));
    EXPECT_EQ(housetest::ReadFile(*file), icon);
    EXPECT_EQ(housetest::ReadFile(victim), "keep me");
}

TEST(HouseAdCacheNames, onlyPackageNamesNameAFile) {
    engine::testing::TestEngine engine;
    // The percent sign is accepted here because it comes with the suffix; the same sign inside the
    // name is refused below.
    EXPECT_EQ(HouseAdCache::FilePath(kGame, "%fullinster.png"), engine.persistentDir() / (kGame + "%fullinster.png"));
    // Empty names, dots without a name between them, both kinds of slash, a space and percent
    // signs are refused, so a name cannot lead out of the persistent folder.
    for (const char* name : {"", "..", "../com.game", "com..game", "com/game", "com game", "%2e%2e", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(HouseAdCache::FilePath(name, ".png"));
    }
}

// What an older version kept (a cut picture, a page stored as an icon) is removed when the cache
// is first used, once: whole pictures and other files stay, and later files are not checked again.
TEST(HouseAdCacheRecheck, aPlayersCacheIsCheckedOnce) {
    engine::testing::TestEngine engine;
    const fs::path dir = engine.persistentDir();
    const std::string jpeg = Shipped("fullscreen", kGame + ".jpg");
    // The files have to be in place before the first FilePath call, because that call sets off the
    // check. There is one good and one bad file for each of the two name endings, and a text file
    // that the check must leave alone.
    std::ofstream(dir / (kGame + ".png"), std::ios::binary) << Shipped("icons", kGame + ".png");
    std::ofstream(dir / "com.maker.page.png", std::ios::binary) << "<html>error</html>";
    std::ofstream(dir / (kGame + "%fullinster.png"), std::ios::binary) << jpeg.substr(0, jpeg.size() / 2);
    std::ofstream(dir / "com.maker.tagteam%fullinster.png", std::ios::binary) << jpeg;
    std::ofstream(dir / "notes.txt") << "not a picture, not ours";
    // Asking for a path is enough to run the check; nothing is fetched or loaded here.
    ASSERT_TRUE(HouseAdCache::FilePath(kGame, ".png"));
    EXPECT_TRUE(fs::exists(dir / (kGame + ".png")));
    EXPECT_TRUE(fs::exists(dir / "com.maker.tagteam%fullinster.png"));
    EXPECT_TRUE(fs::exists(dir / "notes.txt"));
    EXPECT_FALSE(fs::exists(dir / "com.maker.page.png"));
    EXPECT_FALSE(fs::exists(dir / (kGame + "%fullinster.png")));
    // This stored flag is what marks the check as done for this player.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HouseAdCacheChecked"), 1);
    // The name and content are of the kind removed above, so its survival shows that the second
    // FilePath call did not check the folder again.
    std::ofstream(dir / "com.maker.later.png") << "written after the check";
    ASSERT_TRUE(HouseAdCache::FilePath(kGame, ".png"));
    EXPECT_TRUE(fs::exists(dir / "com.maker.later.png"));
}
