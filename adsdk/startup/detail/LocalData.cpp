#include "adsdk/startup/detail/LocalData.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "adsdk/AGameUtils.h"
#include "adsdk/StringCipher.h"
#include "engine/core/Debug.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/LogText.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/core/platform/WebRequest.h"
#include "engine/core/platform/detail/UrlScheme.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

namespace ZelAdSdk::detail {

namespace {

std::string FileUrl(const std::string& path) {
    std::string absolute = std::filesystem::absolute(path).generic_string();
    std::string url = "file://";
    for (char c : absolute) {
        if (c == ' ')
            url += "%20";
        else if (c == '%')
            url += "%25";
        else if (c == '#')
            url += "%23";
        else
            url += c;
    }
    return url;
}

}  // namespace

std::string LocalDataPath(const std::string& name) {
    return engine::Application::streamingAssetsPath + "/" + engine::PlayerPrefs::GetString("GameId") + name;
}

std::string LocalDataUrl(const std::string& name) {
    std::string path = LocalDataPath(name);
    // A one-letter scheme is a drive, not an address.
    return engine::detail::UrlScheme(path).size() > 1 ? path : FileUrl(path);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxLocalFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string body(static_cast<std::size_t>(size), '\0');
    if (!in.read(body.data(), static_cast<std::streamsize>(body.size()))) return std::nullopt;
    return body;
}

std::optional<std::string> DecipherLocalText(const std::string& body, const std::string& what) {
    CipherResult plain = StringCipher::Decrypt(body, AGameUtils::Cipher_Passwords);
    if (!plain.ok()) {
        engine::Debug::LogError(what + " does not decipher: " + plain.error);
        return std::nullopt;
    }
    return plain.text;
}

engine::Routine LoadPicture(std::string url, engine::Ref<engine::GameObject> target, std::function<void(bool)> then) {
    auto texture = std::make_shared<engine::Texture2D>(512, 512);
    auto request = engine::WebRequest::Get(url);
    co_await *request;
    if (!request->error().empty()) {
        engine::Debug::Log("filenotfound" + request->error());
        if (then) then(false);
        co_return;
    }
    if (request->data().size() > kMaxLocalFileBytes || !texture->LoadImage(request->data())) {
        engine::Debug::Log("filenotfound" + engine::LogText(url) + " holds no picture");
        if (then) then(false);
        co_return;
    }
    if (target) {
        if (auto* image = target->GetComponent<engine::Image>()) {
            image->SetEnabled(true);
            image->sprite = engine::Sprite::Create(
                texture,
                engine::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                {0.5f, 0.5f}, 128.0f);
        }
    }
    if (then) then(true);
}

}  // namespace ZelAdSdk::detail
