/*
 * Backs a plain text screen whose button handlers report through show(), which writes into one
 * text element. Start puts up the product name after sending its test events and hiding the AdMob
 * banner. The longest path is printpackages: it fetches an optional address, displays it, cuts it
 * down with GetProductName and opens the store page for the result.
 */
#include "mediation/AdsStart.h"

#include "adsdk/AGameUtils.h"
#include "adsdk/CorvixAds.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/LogText.h"
#include "mediation/AdsManagerMainMenu.h"
#include "services/FacebookAppEvents.h"
#include "services/Flurry.h"

namespace mediation {

using engine::Debug;

namespace {
// Query values go into the store address percent-encoded, so a name cannot add parameters.
std::string encodeQuery(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: isalnum must not be given a negative value, and c >> 4 has to
    // stay within 0 to 15 to index the digit table.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits give the first digit and the low four the second, so a space
            // (0x20) becomes %20 and '&' (0x26) becomes %26.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
}  // namespace

void AdsStart::Start() {
    // The two names differ on purpose: each service has its own test event.
    if (services::FacebookAppEvents::IsInitialized()) services::FacebookAppEvents::LogAppEvent("Level-1");
    services::Flurry::LogEvent("Level Fail");
    // The hide is skipped when no AdMob adapter has registered itself.
    if (auto* admob = AdsManagerMainMenu::instance.get()) admob->hidebanner();
    show(ZelAdSdk::AGameUtils::PRODUCT_NAME);
}

void AdsStart::showmovie() {
    // The engine has no video playback; the screen says so instead of playing "loading.mp4".
    Debug::LogWarning("showmovie: video playback is not available on this build (loading.mp4)");
    show("loading.mp4: no video playback");
}

// Goes by build order: from the scene with index 2 it asks for index 3.
void AdsStart::levelload() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex + 1); }

void AdsStart::printpackages() {
    const auto address = ZelAdSdk::CorvixAds::getaddsurlpackage();
    // An absent address and an empty one are treated alike, so the dereferences further down
    // always have text to work on.
    if (!address || address->empty()) {
        // No package address is filled in on Android: nothing to print or open.
        Debug::Log("print");
        show("no cross-promotion package");
        return;
    }
    Debug::Log("print" + engine::LogText(*address));
    show(*address);
    engine::Application::OpenURL(std::string(kStoreHost) +
                                 "/store/apps/details?id=" + encodeQuery(GetProductName(*address)));
}

void AdsStart::showappid() { show(engine::Application::identifier); }

void AdsStart::showdevelopername() {
    show(ZelAdSdk::AGameUtils::MORE_APPS_DN);
    engine::Application::OpenURL(std::string(kStoreHost) +
                                 "/store/apps/developer?id=" + encodeQuery(ZelAdSdk::AGameUtils::MORE_APPS_DN));
}

void AdsStart::showurl() { show(ZelAdSdk::CorvixAds::UR); }

// Text lacking either a '/' or a '.' comes back unchanged. Otherwise the part after the last '/'
// is kept and its last extension dropped: "icons/puzzle.png" gives "puzzle.png", whose dot is at
// 6, so the result is "puzzle".
std::string AdsStart::GetProductName(const std::string& text) {
    if (text.find('/') == std::string::npos || text.find('.') == std::string::npos) return text;
    const std::string last = text.substr(text.rfind('/') + 1);
    const std::size_t dot = last.rfind('.');
    // Logs the position just after the dot, 7 for "puzzle.png", or 0 when there is none.
    Debug::Log("lastpart-" + std::to_string(dot == std::string::npos ? 0 : dot + 1));
    Debug::Log("getstringlenth" + std::to_string(last.size()));
    // The dot may sit in an earlier segment only: "a.b/c" passes the first test, yet its last part
    // "c" has nothing to cut.
    if (dot == std::string::npos) return last;
    return last.substr(0, dot);
}

void AdsStart::show(const std::string& text) {
    // Without a text element the message is dropped and the calling handler carries on.
    if (maintext) maintext->text = text;
}

}  // namespace mediation
