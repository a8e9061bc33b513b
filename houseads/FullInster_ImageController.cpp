/*
 * Fills a full-screen house-ad scene with one picture and cleans up when the player leaves it.
 * Start hides the banners, then load_fullinters picks an address and starts a coroutine that tries
 * the stored file before downloading, and hands the texture to show. Both buttons clear
 * HomeadIsShowing, restore the time scale, run the start-up follow-up, bring back the native panel
 * and big banner where allowed, and unload the scene.
 */
#include "houseads/FullInster_ImageController.h"

#include "adsdk/CorvixAds.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "houseads/FuLLInster_ImageSaver.h"
#include "houseads/HouseAdCache.h"
#include "houseads/HouseAdStartupCalls.h"
#include "houseads/NativeAdTest.h"
#include "houseads/detail/HouseAdFiles.h"
#include "mediation/ScreenAdCalls.h"

namespace houseads {

namespace {
using ZelAdSdk::CorvixAds;
constexpr int kHouseFullScreenScene = 3;
constexpr float kLoadingScreenScale = 0.8f;
}  // namespace

void FullInster_ImageController::Start() {
    temp_addpackage = "";
    if (mediation::screen::BigBannerShowing()) mediation::screen::HideBigBanner();
    mediation::screen::HideBanner();
    load_fullinters();
}

void FullInster_ImageController::load_fullinters() {
    float scale = 1.0f;
    // The flag serves one showing: it is cleared as it is read, so the next showing is back at
    // scale 1 unless the flag is set again.
    if (isLoadingScene) {
        scale = kLoadingScreenScale;
        isLoadingScene = false;
    }
    transform().SetLocalScale({scale, scale, scale});
    const auto& list = CorvixAds::arlistfullinster;
    if (!FuLLInster_ImageSaver::is_firstAvailable() || list.empty()) return;
    // Until the saver has gone through the whole list, only picture 0 is known to be stored, so
    // index 0 is used. After that the pick is random and needs Range to leave out its upper bound:
    // five addresses must give 0 to 4.
    const int index =
        FuLLInster_ImageSaver::is_iterationdone() ? engine::Random::Range(0, static_cast<int>(list.size())) : 0;
    url = list[static_cast<std::size_t>(index)];
    temp_addpackage = CorvixAds::GetProductName(url).value_or("");
    StartCoroutine(Get_FullScreenInstertitial(), "Get_FullScreenInstertitial");
}

engine::Routine FullInster_ImageController::Get_FullScreenInstertitial() {
    const auto file = HouseAdCache::FilePath(temp_addpackage, fullinster_key + ".png");
    if (!file) {
        engine::Debug::LogWarning("Full-screen address skipped, its file is not named after a package: \"" +
                                  detail::ForLog(url) + "\"");
        co_return;
    }
    std::shared_ptr<engine::Texture2D> stored;
    co_await HouseAdCache::LoadStoredPicture(*file, stored);
    // A stored file that is missing, fails the check or does not decode leaves this null, and the
    // routine goes on to download the picture.
    if (stored) {
        HomeadIsShowing = true;
        show(stored);
        co_return;
    }
    HouseAdCache::Fetched fetched;
    co_await HouseAdCache::FetchPicture(url, *file, fetched);
    // Tests the picture, not the stored flag: a download that decoded but could not be written is
    // still shown.
    if (!fetched.picture) {
        engine::Debug::Log("this run");
        gameObject().SetActive(false);
        co_return;
    }
    HomeadIsShowing = true;
    show(fetched.picture);
}

void FullInster_ImageController::show(const std::shared_ptr<engine::Texture2D>& texture) {
    auto* image = GetComponent<engine::Image>();
    if (!image) return;
    image->SetEnabled(true);
    // The rectangle covers the whole texture and the pivot is its centre. The member keeps a
    // shared reference to the sprite.
    tempaddsprite = engine::Sprite::Create(
        texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0.5f, 0.5f},
        128.0f);
    image->sprite = tempaddsprite;
    image->color = engine::Color::white();
}

void FullInster_ImageController::on_CloseButton() {
    engine::Time::timeScale = 1;
    HomeadIsShowing = false;
    HouseAdStartupCalls::StartupFollowUp();
    // The panel is reached through a reference that may be empty, so the pointer is tested even
    // when nativeShowing is true.
    if (NativeAdTest::nativeShowing && mediation::screen::PanelActivate())
        if (NativeAdTest* panel = NativeAdTest::native_ins.get()) panel->showfbNative();
    mediation::screen::RaiseCrossButton();
    if (mediation::screen::BigBannerShowing() && mediation::screen::PanelActivate()) mediation::screen::ShowBigBanner();
    engine::SceneManager::UnloadScene(kHouseFullScreenScene);
}

void FullInster_ImageController::on_ClickAdButton() {
    HouseAdStartupCalls::StartupFollowUp();
    HomeadIsShowing = false;
    if (NativeAdTest::nativeShowing && mediation::screen::PanelActivate())
        if (NativeAdTest* panel = NativeAdTest::native_ins.get()) panel->showfbNative();
    engine::Time::timeScale = 1;
    // Opens the store page of the package that load_fullinters took from the picked address, so
    // the link belongs to the same address as the picture.
    engine::Application::OpenURL("market://details?id=" + temp_addpackage);
    if (mediation::screen::BigBannerShowing() && mediation::screen::PanelActivate()) mediation::screen::ShowBigBanner();
    engine::SceneManager::UnloadScene(kHouseFullScreenScene);
}

}  // namespace houseads
