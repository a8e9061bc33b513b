// The GIF loader: one per run, kept across scene loads. Walks the configured GIF addresses,
// loading stored animations from the persistent folder and downloading the others (one of each
// at a time), and hands a random cached animation to any GIF view that asks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "houseads/MyGifs.h"
#include "services/GifView.h"

namespace houseads {

class MyGifHandler : public engine::MonoBehaviour {
public:
    static inline engine::Ref<MyGifHandler> instance;

    std::shared_ptr<MyGifs> Gifs = std::make_shared<MyGifs>();
    bool IsLoadingAnyFromPersistance = false;
    bool IsLoadingAnyFromOuterSpace = false;
    // The last view that asked while the cache was empty.
    engine::Ref<services::GifView> LastGifCalledForDisplay;

    void Awake() override;
    void Start() override;
    // Logs the animations that could not be stored since the last frame.
    void Update() override;
    // The animations still being stored are finished first: the folder may go with the engine.
    void OnDestroy() override;
    // Going to the background, the stores are finished too: a phone may end the app while away.
    void OnApplicationPause(bool paused) override;

    void LoadNSaveAll(std::vector<std::string> addresses);
    bool IsEmpty() const;
    bool ExistInArray(const std::string& name) const;
    bool ExistInPersistantData(const std::string& name) const;
    bool Exist(const std::string& name) const;
    std::shared_ptr<MyGifManager> GetFromArray(const std::string& name) const;
    void SaveInListFromPersistantData(const std::string& name);
    void GetFromOuterSpace(const std::string& address);
    std::shared_ptr<MyGifManager> GetRandomGif() const;
    std::shared_ptr<MyGifManager> GetRandomGif(services::GifView* view);

private:
    engine::Routine loadAll(std::vector<std::string> addresses);
    engine::Routine loadFromStorage(std::string name);
    engine::Routine download(std::string address);
    // Gives the remembered view an animation when it is up and still shows none.
    void serveRememberedView();
};

}  // namespace houseads
