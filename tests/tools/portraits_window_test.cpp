// The portrait studio for real: small portraits rendered through the game's renderer on the
// offscreen driver. The picture's corners are the studio's background (as the empty stage shows
// it) and its centre is the fighter, in its own colours rather than another fighter's. No
// committed picture is compared: shading may change, the framing must not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "content/Fighters.h"
#include "content/GameSystems.h"
#include "engine/sdl/WindowSystem.h"
#include "engine/testing/TestEngine.h"
#include "tools/portraits/PortraitStudio.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;

// Sums the channel differences and leaves alpha out: (10, 20, 30) against (13, 18, 30) gives 5.
// The limits of 12 and 40 further down are therefore totals over three channels, not limits per
// channel.
int distance(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Lighting scales a surface's colour, so colours are compared by their shares of r, g and b.
struct Chroma {
    // Blue is not kept: the three shares add up to 1, so it follows from the other two.
    float r, g;
};
// Dividing by the sum cancels the scale, so pixel values and part colours need not share a range.
// (200, 100, 100) and (100, 50, 50) both give 0.5 and 0.25.
Chroma chroma(float r, float g, float b) {
    // The floor keeps a black pixel from dividing by zero; it gets the shares 0 and 0.
    float sum = std::max(r + g + b, 1e-3f);
    return {r / sum, g / sum};
}
float gap(Chroma a, Chroma b) { return std::hypot(a.r - b.r, a.g - b.g); }

// Joints without a part have no colour to offer and are skipped.
std::vector<Chroma> partColours(const content::FighterDefinition& f) {
    std::vector<Chroma> out;
    for (const auto& j : f.figure.joints)
        if (j.part) out.push_back(chroma(j.part->color.r, j.part->color.g, j.part->color.b));
    return out;
}

// An empty set gives 1e9, so it can't win a comparison against a set that holds colours.
float nearest(Chroma c, const std::vector<Chroma>& set) {
    float best = 1e9f;
    for (Chroma s : set) best = std::min(best, gap(c, s));
    return best;
}

class PortraitStudio : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // a window.
        ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen") << "run under CTest or set SDL_VIDEODRIVER";
        content::GameSystemsSetup setup;
        setup.addDisplay = [this](engine::Engine& e) {
            window = e.AddSystem<engine::sdl::WindowSystem>(portraits::StudioWindow(shot));
            return window->isOpen();
        };
        // The window pointer is still null if the display callback never ran, hence the check
        // before asking it for an error.
        ASSERT_TRUE(content::AddGameSystems(te.engine(), setup)) << (window ? window->error() : "");
    }
    // The id must name an existing fighter, because the lookup result is dereferenced. A failed
    // render is reported here but still returned as null, so callers assert on the picture before
    // using it.
    std::shared_ptr<engine::Texture2D> render(const char* id, bool withFighter = true) {
        std::string error;
        // Works on a copy, so leaving the fighter out for one picture does not change the next
        // one.
        portraits::PortraitShot s = shot;
        s.withFighter = withFighter;
        auto picture = portraits::RenderPortrait(te.engine(), *window, *content::FindFighter(id), s, error);
        EXPECT_TRUE(picture) << error;
        return picture;
    }

    engine::testing::TestEngine te;
    // SetUp opens the window from this same shot, which keeps the window and the rendered pictures
    // at one size.
    portraits::PortraitShot shot{48, 1};
    engine::sdl::WindowSystem* window = nullptr;
};

TEST_F(PortraitStudio, Portrait_cornersShowTheBackground_centreShowsTheFighterInItsOwnColours) {
    auto empty = render("CaptainVolt", false);
    ASSERT_TRUE(empty);
    const int n = shot.size;
    const Color32 corner = empty->GetPixel(0, 0);
    // Also rules out a plain black frame, which would otherwise match itself in the corner checks.
    EXPECT_GT(corner.b, corner.r + 10) << "the selection screen's navy";
    struct Case {
        const char* id;
        const char* other;
    };
    // Each fighter is judged against the other, so drawing the same one for both ids should fail
    // in one of the rounds.
    for (const Case& c : {Case{"CaptainVolt", "IronBolt"}, Case{"IronBolt", "CaptainVolt"}}) {
        SCOPED_TRACE(c.id);
        auto picture = render(c.id);
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->width(), n);
        ASSERT_EQ(picture->height(), n);
        EXPECT_EQ(picture->name, c.id);
        for (auto [x, y] : {std::pair{0, 0}, std::pair{n - 1, 0}, std::pair{0, n - 1}, std::pair{n - 1, n - 1}})
            EXPECT_LE(distance(picture->GetPixel(x, y), empty->GetPixel(x, y)), 12) << x << ", " << y;

        // The middle third: mostly fighter, and nearer this fighter's colours than the other's.
        const auto own = partColours(*content::FindFighter(c.id));
        const auto other = partColours(*content::FindFighter(c.other));
        // With n = 48 both loops run from 16 to 31, which makes 256 cells; more than 153 of them
        // must be covered.
        int covered = 0, ownVotes = 0, cells = 0;
        for (int y = n / 3; y < 2 * n / 3; ++y) {
            for (int x = n / 3; x < 2 * n / 3; ++x) {
                ++cells;
                Color32 p = picture->GetPixel(x, y);
                // A pixel this close to the empty stage counts as background and has no vote on
                // colour.
                if (distance(p, empty->GetPixel(x, y)) < 40) continue;
                ++covered;
                Chroma ch = chroma(p.r, p.g, p.b);
                // A tie gives no vote, so a colour both fighters share does not help the picture
                // pass.
                if (nearest(ch, own) < nearest(ch, other)) ++ownVotes;
            }
        }
        EXPECT_GT(covered, cells * 6 / 10) << "the fighter fills the middle";
        EXPECT_GT(ownVotes, covered * 6 / 10) << ownVotes << " of " << covered;
    }
}

TEST_F(PortraitStudio, WindowOfAnotherSize_isAnErrorNotAPicture) {
    // The window was opened for 48, so a shot of 64 has to be refused.
    portraits::PortraitShot bigger{64, 1};
    std::string error;
    EXPECT_FALSE(portraits::RenderPortrait(te.engine(), *window, *content::FindFighter("IronBolt"), bigger, error));
    EXPECT_EQ(error, "the studio window is not open at 64 x 64");
}

TEST_F(PortraitStudio, WritePortrait_replacesALinkPlantedUnderTheName_neverWritesThroughIt) {
    auto picture = render("IronBolt");
    ASSERT_TRUE(picture);
    fs::path victim = te.persistentDir() / "victim.txt";
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the link is made.
    std::ofstream(victim) << "keep me";
    fs::path target = te.persistentDir() / "IronBolt.png";
    // A writer that simply opened the target would follow this link and overwrite the victim file.
    fs::create_symlink(victim, target);
    std::string error;
    ASSERT_TRUE(portraits::WritePortrait(*picture, target.string(), error)) << error;
    EXPECT_FALSE(fs::is_symlink(target));
    std::ifstream kept(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
    std::ifstream in(target, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Texture2D back;
    ASSERT_TRUE(back.LoadImage(bytes));
    // Exact equality is fair here because PNG is lossless.
    EXPECT_EQ(back.GetPixels32(), picture->GetPixels32());
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
}

}  // namespace
