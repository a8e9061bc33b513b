/*
 * Fills the shared list of house-ad animations from a list of addresses and gives views a random
 * one. The loadAll loop walks the addresses in order and starts a separate coroutine for each
 * storage read or download. One flag per kind holds back a second job of that kind, and the loop
 * waits by trying the same address again on the next frame. Both kinds of job end by appending to
 * Gifs and serving the view that asked while the list was empty. Downloaded animations are also
 * written to storage, and destroying or pausing settles those writes.
 */
#include "houseads/MyGifHandler.h"

#include "adsdk/CorvixAds.h"
#include "adsdk/NetworkHandler.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/platform/WebRequest.h"
#include "houseads/HouseAdCache.h"
#include "houseads/detail/GifFrameStore.h"
#include "houseads/detail/GifStore.h"
#include "houseads/detail/HouseAdDownload.h"
#include "houseads/detail/HouseAdFiles.h"
#include "services/GifDecoder.h"

namespace houseads {

void MyGifHandler::Awake() {
    instance = this;
    LastGifCalledForDisplay.reset();
    if (!gameObject().parentObject()) engine::DontDestroyOnLoad(&gameObject());
}

// The list is copied as it stands at Start, so addresses added to arlistgif later need another
// LoadNSaveAll call.
void MyGifHandler::Start() { LoadNSaveAll(ZelAdSdk::CorvixAds::arlistgif); }

void MyGifHandler::Update() { detail::GifFrameStore::ReportFailures(); }

void MyGifHandler::OnDestroy() { detail::GifFrameStore::SettleAll(); }

void MyGifHandler::OnApplicationPause(bool paused) {
    if (paused) detail::GifFrameStore::SettleAll();
}

void MyGifHandler::LoadNSaveAll(std::vector<std::string> addresses) {
    StartCoroutine(loadAll(std::move(addresses)), "LoadNSaveAll");
}

bool MyGifHandler::IsEmpty() const { return Gifs->allGifs.empty(); }

bool MyGifHandler::ExistInArray(const std::string& name) const { return GetFromArray(name) != nullptr; }

bool MyGifHandler::ExistInPersistantData(const std::string& name) const {
    // Only a Whole animation counts; one with a broken set of files is reported as absent, just as
    // loadAll fetches it again.
    return detail::StoredGifState(name) == detail::StoredGif::Whole;
}

bool MyGifHandler::Exist(const std::string& name) const { return ExistInArray(name) || ExistInPersistantData(name); }

std::shared_ptr<MyGifManager> MyGifHandler::GetFromArray(const std::string& name) const {
    for (const auto& g : Gifs->allGifs)
        if (g->Name == name) return g;
    return nullptr;
}

std::shared_ptr<MyGifManager> MyGifHandler::GetRandomGif() const {
    if (IsEmpty()) return nullptr;
    // This relies on Range leaving out its upper bound: with three animations the draw must be 0,
    // 1 or 2, since 3 would index past the end.
    return Gifs->allGifs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Gifs->allGifs.size())))];
}

std::shared_ptr<MyGifManager> MyGifHandler::GetRandomGif(services::GifView* view) {
    if (IsEmpty()) {
        // One view is remembered, so a later request replaces an earlier one. The null result is
        // not final: serveRememberedView gives this view an animation once one has arrived.
        LastGifCalledForDisplay = view;
        return nullptr;
    }
    return GetRandomGif();
}

void MyGifHandler::serveRememberedView() {
    services::GifView* view = LastGifCalledForDisplay.get();
    // The view may have been destroyed or hidden since it asked. A hidden one stays remembered, so
    // a later call can still serve it once it is active again.
    if (!view || !view->gameObject().activeInHierarchy() || IsEmpty()) return;
    // A view already playing keeps its animation: picking again every frame would hold it on
    // its first frame for as long as the loader runs.
    if (!view->shown()) view->DisplayMyGif(GetRandomGif());
}

engine::Routine MyGifHandler::loadAll(std::vector<std::string> addresses) {
    // The header has no increment because each branch decides whether to advance. Branches that
    // wait for a flag leave i alone: with two stored addresses, the first starts its read and i
    // becomes 1, then address 1 is checked again each frame until that read clears the flag.
    for (std::size_t i = 0; i < addresses.size();) {
        serveRememberedView();
        const std::string& address = addresses[i];
        const std::string name = ZelAdSdk::CorvixAds::GetProductName(address).value_or("");
        if (!detail::IsPackageName(name)) {
            engine::Debug::LogWarning("House GIF address skipped, its file is not named after a package: \"" +
                                      detail::ForLog(address) + "\"");
            ++i;
            continue;
        }
        if (ExistInArray(name)) {
            ++i;
            co_await engine::NextFrame{};
            continue;
        }
        const auto stored = detail::StoredGifState(name);
        if (stored == detail::StoredGif::Whole) {
            if (IsLoadingAnyFromPersistance) {
                co_await engine::NextFrame{};
                continue;
            }
            // Set before the coroutine starts: a read that finds no description clears the flag
            // straight away, and setting it afterwards could leave it true and the loop waiting
            // forever.
            IsLoadingAnyFromPersistance = true;
            SaveInListFromPersistantData(name);
            ++i;
            continue;
        }
        if (IsLoadingAnyFromOuterSpace) {
            co_await engine::NextFrame{};
            continue;
        }
        if (stored == detail::StoredGif::Broken) {
            // Frames without a readable description would never be shown nor fetched again.
            engine::Debug::LogWarning("Stored gif incomplete, fetching it again: " + detail::ForLog(name));
            detail::RemoveStoredGif(name);
        }
        engine::Debug::Log("get call from outer space");
        IsLoadingAnyFromOuterSpace = true;
        GetFromOuterSpace(address);
        ++i;
    }
    // Covers an animation that arrived after the last pass began; jobs still running at this point
    // serve the view themselves when they end.
    serveRememberedView();
}

void MyGifHandler::SaveInListFromPersistantData(const std::string& name) {
    StartCoroutine(loadFromStorage(name), "SaveInListFromPersistantData");
}

engine::Routine MyGifHandler::loadFromStorage(std::string name) {
    const auto frame0 = detail::GifFramePath(name, 0);
    // The files are looked at again here, as this read is separate from the state check in
    // loadAll. Every way out of this coroutine must clear the flag, or the next stored address
    // would never get its turn.
    const auto description = frame0 && detail::IsStoredFile(*frame0) ? detail::ReadGifDescription(name) : std::nullopt;
    if (!description) {
        IsLoadingAnyFromPersistance = false;
        co_return;
    }
    std::vector<services::GifFrame> frames;
    // One frame per display frame spreads the PNG decoding over the frames.
    for (std::int32_t k = 0; k < description->frameCount; ++k) {
        const auto path = detail::GifFramePath(name, k);
        const auto bytes = path ? detail::ReadStored(*path) : std::nullopt;
        auto texture = std::make_shared<engine::Texture2D>(description->width, description->height);
        // An unreadable frame is dropped together with its own delay. If frame 4 of 10 fails, nine
        // frames remain, frame 5 still has delay 5, and the described count of 10 is passed on
        // unchanged.
        if (bytes && HouseAdCache::CheckPicture(*bytes, HouseAdCache::Kind::Picture).empty() &&
            texture->LoadImage(*bytes))
            frames.push_back({std::move(texture), description->delays[static_cast<std::size_t>(k)]});
        co_await engine::NextFrame{};
    }
    // The name is checked again because MyGifs::Get may have added the same animation to this list
    // while the loop above was waiting between frames.
    if (!frames.empty() && !ExistInArray(name))
        Gifs->allGifs.push_back(MyGifManager::FromStorage(description->name, description->id, std::move(frames),
                                                          description->frameCount, description->width,
                                                          description->height));
    IsLoadingAnyFromPersistance = false;
    serveRememberedView();
}

void MyGifHandler::GetFromOuterSpace(const std::string& address) {
    StartCoroutine(download(address), "GetFromOuterSpace");
}

// The address is taken by value because the coroutine outlives the loop pass whose reference it
// was started with.
engine::Routine MyGifHandler::download(std::string address) {
    if (address.empty()) {
        engine::Debug::LogError("URL is nothing.");
        IsLoadingAnyFromOuterSpace = false;
        co_return;
    }
    const auto rule = detail::GifAddressRule();
    const engine::WebAddress checked = rule.Check(address);
    if (!checked.allowed()) {
        const std::string refusal = checked.refusal == engine::WebAddressRefusal::OutsideRelativeFolder
                                        ? "address outside the app's data"
                                        : ZelAdSdk::NetworkHandler::RefusedAddress(address);
        engine::Debug::LogError("File load error.\n" + refusal + ": " + detail::ForLog(address));
        IsLoadingAnyFromOuterSpace = false;
        co_return;
    }
    auto request = engine::WebRequest::Get(address, detail::HouseAdLimits(), rule);
    co_await *request;
    // The flag covers the transfer only, so the loop may start the next download while this
    // picture is still being checked and decoded.
    IsLoadingAnyFromOuterSpace = false;
    if (!request->error().empty()) {
        engine::Debug::LogError("File load error.\n" + detail::ForLog(request->error()));
        co_return;
    }
    // A cut GIF (its later frames missing) or one over the pixel budget is never decoded: it would
    // be stored with the frames it has and never fetched again.
    if (const std::string why = HouseAdCache::CheckPicture(request->data(), HouseAdCache::Kind::Gif); !why.empty()) {
        engine::Debug::LogWarning("House GIF refused: " + why + ": " + detail::ForLog(address));
        engine::Debug::LogError("Gif texture get error.");
        co_return;
    }
    const std::string name = ZelAdSdk::CorvixAds::GetProductName(address).value_or("");
    // The callback holds the list itself and a checked handle to this object, so a result that
    // comes after the handler has gone can still be cached and merely skips serving a view.
    services::GifDecoder::GetTextureList(
        request->data(),
        [gifs = Gifs, name, self = engine::Ref<MyGifHandler>(this)](
            std::optional<std::vector<services::GifFrame>> frames, int, int width, int height) {
            if (!frames) {
                engine::Debug::LogError("Gif texture get error.");
                return;
            }
            // The loop looks for the name only before it starts a download, so two addresses
            // ending in the same name can both be fetched. The first one decoded is kept, and the
            // second must be dropped before AddGif begins storing it.
            for (const auto& g : gifs->allGifs)
                if (g->Name == name) return;  // the same game listed twice
            // Taken before the frames are moved into AddGif, after which the vector can no longer
            // be relied on for its size.
            const auto count = static_cast<std::int32_t>(frames->size());
            gifs->AddGif(name, 0, std::move(*frames), count, width, height);
            // A view that asked while the cache was empty gets it now, even when the loader
            // loop has already walked past the last address.
            if (self) self->serveRememberedView();
        },
        services::GifFilterMode::Point, services::GifWrapMode::Clamp, false);
}

}  // namespace houseads
