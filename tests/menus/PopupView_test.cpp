// The start-up pop-up chain: the native offer dialog drawn over the start-up screen with the game
// paused, its OK and Cancel answers, and what follows a second later.
#include "adsdk/startup/PopupView.h"

#include <gtest/gtest.h>

#include "adsdk/AdIDs.h"
#include "adsdk/CorvixAds.h"
#include "adsdk/startup/Corvixlocal.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "services/NativeDialogPlugin.h"
#include "tests/menus/MenuFixture.h"

namespace {

using services::NativeDialogPlugin;
using ZelAdSdk::AdIDs;
using ZelAdSdk::CorvixAds;
using ZelAdSdk::Corvixlocal;

struct AnswerCase {
    const char* name;
    const char* button;
    const char* line;
    bool opensStore;
};

class NativeOffer : public menus_test::MenuFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(NativeOffer, answer_closesDialogAndContinuesTheChainASecondLater) {
    AdIDs::NativeTitle = "New game!";
    AdIDs::NativeBodyText = "Try";
    AdIDs::NativeGameName = "Street Brawl";
    AdIDs::NativeURL = "com.ringside.streetbrawl";
    // A later visit of the start-up scene: no documents are read over the texts set here.
    Corvixlocal::onetimecall = false;
    open("Startup");
    ASSERT_TRUE(menus::PopupView::PopupView_ins);
    // As the start-up scene opens it: the dialog over everything, the game paused.
    menus::PopupView::PopupView_ins->OnDialogPopUp();
    engine::Time::timeScale = 0.0f;
    te.step();
    ASSERT_TRUE(NativeDialogPlugin::IsShowing());
    EXPECT_EQ(engine::UI::TextOf("NativeDialogMessage").value_or(""), "Try Street Brawl");
    EXPECT_TRUE(visible(NativeDialogPlugin::kYesButtonName));

    tap(GetParam().button);
    EXPECT_TRUE(engine::Debug::Contains(GetParam().line));
    EXPECT_FALSE(NativeDialogPlugin::IsShowing());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    const bool opened = !engine::Application::openedURLs().empty();
    EXPECT_EQ(opened, GetParam().opensStore);
    if (opened) {
        EXPECT_EQ(engine::Application::openedURLs()[0],
                  "https://play.google.com/store/apps/details?id=com.ringside.streetbrawl");
    }

    // No home-ad picture stored: StartApp follows after one second.
    te.advance(0.9);
    EXPECT_FALSE(Corvixlocal::StartAppCalled);
    te.advance(0.2);
    EXPECT_TRUE(Corvixlocal::StartAppCalled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NativeOffer,
    ::testing::Values(AnswerCase{"ok", NativeDialogPlugin::kYesButtonName, "OK button pressed", true},
                      AnswerCase{"cancel", NativeDialogPlugin::kNoButtonName, "Cancel button pressed", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NativeOfferStates, otherStates_ignored) {
    engine::testing::TestEngine te;
    engine::GameObject::Create("Popup")->AddComponent<menus::PopupView>();
    te.step();
    engine::Time::timeScale = 0.0f;
    for (int state : {NativeDialogPlugin::YES, NativeDialogPlugin::RATED, NativeDialogPlugin::CLOSED})
        NativeDialogPlugin::onComplete.Invoke(state);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_FALSE(engine::Debug::ContainsSubstring("button pressed"));
}

}  // namespace
