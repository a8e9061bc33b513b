/*
 * On Android, walks the list of full-screen addresses one entry at a time: load_fullinsterimage
 * picks the entry at iterateicon and starts a coroutine, which stores the picture if it is not
 * stored yet, advances the index and calls back for the next one. Two static flags report progress
 * to the full-screen controller.
 */
#include "houseads/FuLLInster_ImageSaver.h"

#include "adsdk/CorvixAds.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/platform/Application.h"
#include "houseads/HouseAdCache.h"
#include "houseads/detail/HouseAdFiles.h"

namespace houseads {

using ZelAdSdk::CorvixAds;

void FuLLInster_ImageSaver::Awake() {
    instance = this;
    if (!gameObject().parentObject()) engine::DontDestroyOnLoad(&gameObject());
}

void FuLLInster_ImageSaver::Start() {
    firstAvailable_ = false;
    iterationDone_ = false;
    load_fullinsterimage();
}

void FuLLInster_ImageSaver::load_fullinsterimage() {
    if (engine::Application::platform != engine::RuntimePlatform::Android) return;
    if (!CorvixAds::isBackFilledEnabled || CorvixAds::arlistfullinster.empty()) return;
    if (iterateicon < static_cast<std::int32_t>(CorvixAds::arlistfullinster.size())) {
        url = CorvixAds::arlistfullinster[static_cast<std::size_t>(iterateicon)];
        // The coroutine reads url and tempaddpackage from the object, which works because the next
        // entry is picked only after the current one has finished.
        tempaddpackage = CorvixAds::GetProductName(url).value_or("");
        StartCoroutine(Temp_atbackend_GetAddPackage(), "Temp_atbackend_GetAddPackage");
    } else {
        iterationDone_ = true;
    }
}

engine::Routine FuLLInster_ImageSaver::Temp_atbackend_GetAddPackage() {
    const auto file = HouseAdCache::FilePath(tempaddpackage, fullinster_key + ".png");
    if (!file) {
        engine::Debug::LogWarning("Full-screen address skipped, its file is not named after a package: \"" +
                                  detail::ForLog(url) + "\"");
    } else if (!HouseAdCache::Holds(*file)) {
        HouseAdCache::Fetched fetched;
        co_await HouseAdCache::FetchPicture(url, *file, fetched);
        // A failed store ends the walk with iterateicon unchanged, so iterationDone_ stays false.
        if (!fetched.stored) {
            engine::Debug::Log("Internet not connected-- couldnot find icon");
            co_return;
        }
    }
    // An entry with an unusable name is still counted, so the walk passes it, but entry 0 raises
    // the flag only when it has a file.
    if (iterateicon == 0 && file) firstAvailable_ = true;
    iterateicon += 1;
    load_fullinsterimage();
}

}  // namespace houseads
