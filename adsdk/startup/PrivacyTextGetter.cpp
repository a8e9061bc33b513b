/*
 * Fetches the enciphered text and the splash picture in one call, and neither waits for the other.
 * On Android the text comes through a coroutine, so privacy_Content is filled on a later frame;
 * elsewhere it is read before the call returns. The picture goes through a coroutine on every
 * platform.
 */
#include "adsdk/startup/PrivacyTextGetter.h"

#include "adsdk/startup/detail/LocalData.h"
#include "engine/core/Debug.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/WebRequest.h"
#include "engine/ui/Image.h"

namespace ZelAdSdk {

void PrivacyTextGetter::onloadprivacycontent() {
    filePath = detail::LocalDataPath("UserContent.txt");
    imagePath = detail::LocalDataPath("UserSplash.jpg");
    if (engine::Application::platform == engine::RuntimePlatform::Android) {
        filePath = detail::LocalDataPath("UserContent.txt");
        StartCoroutine(ReadText(), "ReadPrivacyText");
    } else {
        if (std::optional<std::string> body = detail::ReadWholeFile(filePath)) {
            if (auto plain = detail::DecipherLocalText(*body, "the privacy text")) privacy_Content = *plain;
        } else {
            engine::Debug::Log("filenotfound");
        }
    }
    imagePath = detail::LocalDataPath("UserSplash.jpg");
    StartCoroutine(detail::LoadPicture(imagePath, G_loadingsplash,
                                       [this](bool ok) {
                                           // True means the picture was decoded, not that it was
                                           // shown: the target may have no Image, so the component
                                           // is looked up again here.
                                           if (!ok || !G_loadingsplash) return;
                                           if (auto* image = G_loadingsplash->GetComponent<engine::Image>())
                                               tempaddsprite = image->sprite;
                                       }),
                   "LoadSplashPicture");
}

engine::Routine PrivacyTextGetter::ReadText() {
    auto request = detail::ReadLocalDataLater(filePath);
    co_await *request;
    if (!request->error().empty() || request->data().size() > detail::kMaxLocalFileBytes) {
        engine::Debug::Log("filenotfound");
        co_return;
    }
    // A text that does not decipher leaves the earlier privacy_Content in place.
    if (auto plain = detail::DecipherLocalText(request->text(), "the privacy text")) privacy_Content = *plain;
}

}  // namespace ZelAdSdk
