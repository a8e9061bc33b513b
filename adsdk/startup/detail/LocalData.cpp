/*
 * Locates, reads and deciphers the data files of the start-up screens, with one limit of 8 MiB for
 * its reads. A caller builds a path with LocalDataPath, then reads at once with ReadWholeFile or
 * awaits ReadLocalDataLater, and passes a text on to DecipherLocalText. LoadPicture does the
 * awaited read itself and ends at the target's image.
 */
#include "adsdk/startup/detail/LocalData.h"

#include <memory>

#include "adsdk/AGameUtils.h"
#include "adsdk/StringCipher.h"
#include "engine/core/Debug.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/DataFiles.h"
#include "engine/core/platform/LogText.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/core/platform/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

namespace ZelAdSdk::detail {

// No separator is put after GameId: with GameId "g1_", the name "UserSplash.jpg" gives a path
// ending in /g1_UserSplash.jpg.
std::string LocalDataPath(const std::string& name) {
    return engine::Application::streamingAssetsPath + "/" + engine::PlayerPrefs::GetString("GameId") + name;
}

std::shared_ptr<engine::WebRequest> ReadLocalDataLater(const std::string& path) {
    return engine::WebRequest::GetDataFile(path, kMaxLocalFileBytes);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    engine::DataFile file = engine::DataFiles::Read(path, kMaxLocalFileBytes);
    if (!file.ok()) return std::nullopt;
    return file.text();
}

std::optional<std::string> DecipherLocalText(const std::string& body, const std::string& what) {
    CipherResult plain = StringCipher::Decrypt(body, AGameUtils::Cipher_Passwords);
    if (!plain.ok()) {
        engine::Debug::LogError(what + " does not decipher: " + plain.error);
        return std::nullopt;
    }
    return plain.text;
}

// The parameters are taken by value because the routine's frame outlives the call that starts it.
// Each way out calls then once, if it is set.
engine::Routine LoadPicture(std::string path, engine::Ref<engine::GameObject> target, std::function<void(bool)> then) {
    auto texture = std::make_shared<engine::Texture2D>(512, 512);
    auto request = ReadLocalDataLater(path);
    co_await *request;
    if (!request->error().empty()) {
        engine::Debug::Log("filenotfound" + request->error());
        if (then) then(false);
        co_return;
    }
    if (request->data().size() > kMaxLocalFileBytes || !texture->LoadImage(request->data())) {
        engine::Debug::Log("filenotfound" + engine::LogText(path) + " holds no picture");
        if (then) then(false);
        co_return;
    }
    if (target) {
        if (auto* image = target->GetComponent<engine::Image>()) {
            image->SetEnabled(true);
            // The rect takes its size from the texture after LoadImage instead of assuming the 512
            // by 512 it was created with.
            image->sprite = engine::Sprite::Create(
                texture,
                engine::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                {0.5f, 0.5f}, 128.0f);
        }
    }
    if (then) then(true);
}

}  // namespace ZelAdSdk::detail
