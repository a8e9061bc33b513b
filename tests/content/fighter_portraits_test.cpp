// The fighters' pictures: every fighter of both line-ups reads its rendered portrait from the
// assets, and a missing, empty or broken file gives the painted bust with a warning, never a
// crash, on its own and on the real selection screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/BuildList.h"
#include "content/FighterPortraits.h"
#include "content/Fighters.h"
#include "content/GameSystems.h"
#include "engine/core/Debug.h"
#include "engine/core/platform/Application.h"
#include "engine/testing/TestEngine.h"
#include "kit/PortraitButton.h"
#include "menus/CharSelection_myown.h"

namespace {

namespace fs = std::filesystem;
using content::FighterDefinition;

// Compares the sizes first because equal pixel lists alone do not prove equal pictures: a blank
// 2x8 and a blank 4x4 both hold 16 pixels. Both textures are dereferenced unchecked, so callers
// must pass sprites that have one.
bool samePixels(const engine::Sprite& a, const engine::Sprite& b) {
    return a.texture->width() == b.texture->width() && a.texture->height() == b.texture->height() &&
           a.texture->GetPixels32() == b.texture->GetPixels32();
}

// A data folder of our own whose animation assets are the build's, so scenes still build.
fs::path dataFolderWithoutPortraits(const engine::testing::TestEngine& te) {
    fs::path data = te.persistentDir() / "data";
    fs::create_directories(data);
    // The link target comes from the current dataPath, so call this before pointing dataPath at
    // the returned folder. Creating a link that already exists throws, so call it once per
    // persistent folder.
    fs::create_directory_symlink(fs::path(engine::Application::dataPath) / "anim", data / "anim");
    return data;
}

TEST(FighterPortraits, EveryFighterOfBothLineUps_hasARenderedPictureThatLoads_notTheBust) {
    engine::testing::TestEngine te;
    for (content::LineUp lineUp : {content::LineUp::SuperHeroes, content::LineUp::Robots}) {
        // An empty line-up would skip the inner loop and let the test pass without checking a
        // picture.
        ASSERT_FALSE(content::FightersOf(lineUp).empty());
        for (const FighterDefinition* f : content::FightersOf(lineUp)) {
            SCOPED_TRACE(f->id);
            auto rendered = content::LoadRenderedPortrait(*f);
            ASSERT_TRUE(rendered) << content::FighterPortraitFile(*f);
            EXPECT_GE(rendered->texture->width(), 128);
            EXPECT_EQ(rendered->texture->width(), rendered->texture->height());
            // FighterPortrait falls back to the bust without failing, so its result is compared
            // with both: equal to the rendered picture, different from the painted one.
            auto shared = content::FighterPortrait(*f);
            EXPECT_TRUE(samePixels(*shared, *rendered));
            EXPECT_FALSE(samePixels(*shared, *content::PaintedPortrait(*f)));
            EXPECT_EQ(shared->texture->name, f->id);
            // Compares the pointers, not the pixels: a second call must hand back the same sprite.
            EXPECT_EQ(shared, content::FighterPortrait(*f)) << "made once, shared by every screen";
        }
    }
    // Fallback warnings start with this prefix, so its absence covers the fighters of both
    // line-ups at once.
    EXPECT_FALSE(engine::Debug::ContainsSubstring("portraits: "));
}

TEST(FighterPortraits, MissingEmptyOrBrokenFile_givesThePaintedBustAndSaysWhichFile) {
    struct Case {
        const char* name;
        bool present;
        std::string content;
        const char* why;
    };
    // The explicit length 16 keeps the zero bytes of the last entry: 8 signature bytes, 4 length
    // bytes and the 4 letters IHDR. Without it the string would end at the first zero, after 8
    // bytes.
    const Case cases[] = {
        {"missing", false, "", "is missing"},
        {"empty", true, "", "is no picture"},
        {"not a picture", true, "this is no PNG", "is no picture"},
        {"cut short after its header", true, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "is no picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::TestEngine te;
        fs::path data = dataFolderWithoutPortraits(te);
        engine::Application::dataPath = data.string();
        const FighterDefinition& f = *content::FindFighter("IronBolt");
        if (c.present) {
            fs::create_directories(data / "portraits");
            // The temporary stream closes at the end of this statement, so the bytes are on disk
            // before the portrait is read. Binary mode keeps the line-end bytes as written.
            std::ofstream(data / "portraits" / "IronBolt.png", std::ios::binary) << c.content;
        }
        auto picture = content::FighterPortrait(f);
        ASSERT_TRUE(picture && picture->texture);
        EXPECT_TRUE(samePixels(*picture, *content::PaintedPortrait(f)));
        // The bust carries the fighter's id as its texture name, just as a rendered picture does;
        // the selection screen test below finds its fighters by it.
        EXPECT_EQ(picture->texture->name, "IronBolt");
        EXPECT_TRUE(engine::Debug::Contains("portraits: " + content::FighterPortraitFile(f) + " " + c.why +
                                            "; the painted bust stands in for IronBolt"));
    }
}

TEST(FighterPortraits, SelectionScreenWithNoPortraitFiles_showsEveryCardWithItsPaintedBust) {
    engine::testing::TestEngine te;
    // Set before the systems and the scene are made, so the screen finds no portraits folder when
    // it builds its cards.
    engine::Application::dataPath = dataFolderWithoutPortraits(te).string();
    content::AddGameSystems(te.engine());
    content::InstallBuildList();
    te.loadScene("Character_Selection");
    te.step(2);
    auto* screen = menus::CharSelection_myown::ins_char.get();
    ASSERT_NE(screen, nullptr);
    // One card per fighter; this also keeps the loop below from passing on an empty list.
    ASSERT_EQ(screen->portraits.size(), content::Fighters().size());
    for (const auto& portrait : screen->portraits) {
        const FighterDefinition* f = content::FindFighter(portrait->hudPortrait->texture->name);
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(f->id);
        EXPECT_TRUE(samePixels(*portrait->hudPortrait, *content::PaintedPortrait(*f)));
        EXPECT_TRUE(engine::Debug::ContainsSubstring("the painted bust stands in for " + f->id));
    }
}

}  // namespace
