/*
 * Puts one deciphered text on a set of labels, with Start reading the file at most once per
 * process. The text and the flag that it was requested are static, so a later instance in another
 * scene fills its labels from memory. Both read paths, the Android coroutine and the direct read,
 * meet in takeText.
 */
#include "adsdk/startup/Privacy_PolicyUIText.h"

#include "adsdk/startup/detail/LocalData.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/core/platform/WebRequest.h"
#include "engine/ui/Text.h"
#include "mediation/ScreenAdCalls.h"

namespace ZelAdSdk {

void Privacy_PolicyUIText::Start() {
    // Scene 0 reads the text only while ConsentAd is 0 and does not refill labels from the cached
    // result; any other scene does one or the other.
    if (engine::SceneManager::GetActiveScene().buildIndex != 0) {
        if (check) {
            loadtext_to_ui();
        } else {
            check = true;
            onloadprivacycontent();
        }
    } else if (!check && engine::PlayerPrefs::GetInt("ConsentAd") == 0) {
        check = true;
        onloadprivacycontent();
    }
}

void Privacy_PolicyUIText::onloadprivacycontent() {
    if (engine::Application::platform == engine::RuntimePlatform::Android) {
        filePath = detail::LocalDataPath("UserContent.txt");
        StartCoroutine(ReadText(), "ReadPrivacyText");
        return;
    }
    filePath = detail::LocalDataPath("UserContent.txt");
    if (std::optional<std::string> body = detail::ReadWholeFile(filePath)) {
        takeText(*body);
    } else {
        engine::Debug::Log("filenotfound");
    }
}

engine::Routine Privacy_PolicyUIText::ReadText() {
    auto request = detail::ReadLocalDataLater(filePath);
    co_await *request;
    if (!request->error().empty() || request->data().size() > detail::kMaxLocalFileBytes) {
        engine::Debug::Log("filenotfound");
        co_return;
    }
    takeText(request->text());
}

// When deciphering fails, result keeps its last value and the labels are still refreshed with it.
void Privacy_PolicyUIText::takeText(const std::string& body) {
    if (auto plain = detail::DecipherLocalText(body, "the privacy text")) result = *plain;
    loadtext_to_ui();
}

void Privacy_PolicyUIText::loadtext_to_ui() {
    for (auto& label : privacyUI)
        if (label) label->text = result;
}

void Privacy_PolicyUIText::OnPrivacyClick() {
    engine::Debug::Log("cliked");
    mediation::screen::HideBanner();
}

void Privacy_PolicyUIText::PrivacyEnd() {
    engine::Debug::Log("PrivacyEnd");
    mediation::screen::LoadBanner();
}

}  // namespace ZelAdSdk
