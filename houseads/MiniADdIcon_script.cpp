/*
 * Fills a mini ad icon with one game's picture and, while switchadicon is set, replaces it in turn
 * with another's by sliding. OnGUI picks an address, starts the coroutine that loads or downloads
 * its picture, and moves the icon during a slide. Meanwhile ManageswitchController and
 * temporaryload_icon prepare the next picture on the first child. isNicon says that picture is
 * ready and isTransicon that the slide is due, so the two may come in either order. After the
 * slide, rearrangethings makes the new game current and starts the next round.
 */
#include "houseads/MiniADdIcon_script.h"

#include <algorithm>

#include "adsdk/CorvixAds.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "houseads/HouseAdCache.h"
#include "houseads/detail/HouseAdFiles.h"

namespace houseads {

namespace {

using ZelAdSdk::CorvixAds;

constexpr float kPixelsPerUnit = 128.0f;
constexpr float kRetryAfterFailedDownload = 1.0f;

bool onAndroid() { return engine::Application::platform == engine::RuntimePlatform::Android; }

std::shared_ptr<engine::Sprite> spriteOf(const std::shared_ptr<engine::Texture2D>& t) {
    return engine::Sprite::Create(t, {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())},
                                  {0.5f, 0.5f}, kPixelsPerUnit);
}

void logUnusableName(const std::string& address) {
    engine::Debug::LogWarning("Mini icon address skipped, its file is not named after a package: \"" +
                              detail::ForLog(address) + "\"");
}

}  // namespace

// Takes the text after the last slash and cuts it at its last dot, so the dots inside a package
// name survive: "icons/com.example.game.png" gives "com.example.game". An address without a slash
// or without a dot is returned unchanged.
std::string MiniADdIcon_script::GetProductName(const std::string& address) {
    const auto slash = address.rfind('/');
    if (slash == std::string::npos || address.find('.') == std::string::npos) return address;
    const std::string last = address.substr(slash + 1);
    const auto dot = last.rfind('.');
    return dot == std::string::npos ? last : last.substr(0, dot);
}

// Only Android picks from arlist; elsewhere addresses come from getaddsurlpackage, so the list's
// size says nothing and the answer is false.
bool MiniADdIcon_script::listEmpty() const { return onAndroid() && CorvixAds::arlist.empty(); }

// Returns empty text when there is nothing to pick. OnGUI takes that as no address yet and asks
// again on a later call.
std::string MiniADdIcon_script::pickAddress() const {
    if (onAndroid()) {
        const auto& list = CorvixAds::arlist;
        return list.empty() ? ""
                            : list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    return CorvixAds::getaddsurlpackage().value_or("");
}

engine::Vector3 MiniADdIcon_script::localPosition() const {
    if (auto* rect = GetComponent<engine::UIRect>()) {
        const auto p = rect->localPosition();
        return {p.x, p.y, 0};
    }
    return transform().localPosition();
}

void MiniADdIcon_script::setLocalPosition(engine::Vector3 p) {
    if (auto* rect = GetComponent<engine::UIRect>())
        rect->SetLocalPosition({p.x, p.y});
    else
        transform().SetLocalPosition(p);
}

void MiniADdIcon_script::Awake() {}

void MiniADdIcon_script::Start() {
    checktransition = false;
    recursivecalls = 0;
    const auto kids = gameObject().children();
    if (kids.empty()) {
        switchadicon = false;
    } else {
        child = kids.front();
        startMarker = localPosition();
        const auto* rect = GetComponent<engine::UIRect>();
        // The slide ends at x = minus the icon's own width, whatever x it starts from: a 120-wide
        // icon starting at x 0 travels 120 to the left. Without a UIRect the end is x = -1.
        endMarker = {rect ? -rect->size().x : -1.0f, startMarker.y, startMarker.z};
    }
    checkurl = false;
    checkshowadd = true;
    url = miniicon_url = tempaddpackage = switchtempaddpackage = "";
    auto* image = GetComponent<engine::Image>();
    // Hidden until showTexture has a picture for it.
    if (image) image->SetEnabled(false);
    // With neither an Image nor a MeshRenderer nothing can be drawn, so OnGUI then starts the
    // routine that only fills the cache.
    if (!image && !GetComponent<engine::MeshRenderer>()) checkshowadd = false;
    started_ = true;
    if (!CorvixAds::isBackFilledEnabled || listEmpty()) gameObject().SetActive(false);
}

// Works in two steps over separate calls: one call picks tempurl, a later one finds it filled and
// starts the loading. checkurl then blocks both steps until OnEnable clears it.
void MiniADdIcon_script::OnGUI() {
    if (!checkurl) {
        if (!tempurl.empty()) {
            url = tempurl;
            tempaddpackage = GetProductName(url);
            checkurl = true;
            miniicon_url = "market://details?id=" + tempaddpackage;
            if (checkshowadd && CorvixAds::isBackFilledEnabled) {
                StartCoroutine(GetAddPackage(), "GetAddPackage");
            } else if (CorvixAds::isBackFilledEnabled) {
                engine::Debug::Log("this run2");
                StartCoroutine(Temp_atbackend_GetAddPackage(), "Temp_atbackend_GetAddPackage");
            } else {
                engine::Debug::Log("this run");
                gameObject().SetActive(false);
                return;
            }
        } else {
            if (onAndroid()) engine::Debug::Log("Count-" + std::to_string(CorvixAds::arlist.size()));
            if (!onAndroid() || !CorvixAds::arlist.empty()) {
                tempurl = pickAddress();
                if (switchadicon && CorvixAds::isBackFilledEnabled) {
                    // The next picture starts loading after 2 seconds and the slide is due after
                    // 4. If loading takes longer than the 2 seconds between them, the slide waits
                    // for it.
                    CallManageRoutine(2);
                    CallswitchRoutine(4);
                }
            }
        }
    }
    if (checktransition) do_transition();
}

engine::Routine MiniADdIcon_script::GetAddPackage() {
    const auto file = HouseAdCache::FilePath(tempaddpackage, ".png");
    if (!file) {
        logUnusableName(url);
        gameObject().SetActive(false);
        co_return;
    }
    std::shared_ptr<engine::Texture2D> texture;
    co_await HouseAdCache::LoadStoredPicture(*file, texture);
    if (!texture) {
        HouseAdCache::Fetched fetched;
        co_await HouseAdCache::FetchPicture(url, *file, fetched);
        // Without a stored or a downloaded picture the whole object is switched off, so no empty
        // icon stays on screen.
        if (!fetched.picture) {
            engine::Debug::Log("this run");
            gameObject().SetActive(false);
            co_return;
        }
        texture = fetched.picture;
    }
    showTexture(texture);
}

void MiniADdIcon_script::showTexture(const std::shared_ptr<engine::Texture2D>& texture) {
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) {
        mesh->mesh = quadmesh;
        // The material is copied before it is changed, so other objects sharing the original keep
        // their look.
        auto material = std::make_shared<engine::Material>(*mesh->material);
        material->mainTexture = texture;
        // The sprite look: drawn as the picture is, with its transparency, unlit.
        material->unlit = true;
        material->transparent = true;
        mesh->material = material;
    } else if (auto* image = GetComponent<engine::Image>()) {
        image->SetEnabled(true);
        tempaddsprite = spriteOf(texture);
        image->sprite = tempaddsprite;
    }
}

engine::Routine MiniADdIcon_script::Temp_atbackend_GetAddPackage() {
    const auto file = HouseAdCache::FilePath(tempaddpackage, ".png");
    if (!file) {
        logUnusableName(url);
        co_return;
    }
    // This routine shows nothing, so a stored file is enough and is not decoded.
    if (HouseAdCache::Holds(*file)) co_return;
    HouseAdCache::Fetched fetched;
    co_await HouseAdCache::FetchPicture(url, *file, fetched);
    if (!fetched.picture) engine::Debug::Log("Internet not connected-- couldnot find icon");
}

engine::Routine MiniADdIcon_script::waitThen(float seconds, void (MiniADdIcon_script::*step)()) {
    // Waits in real time, so a changed time scale does not stretch the delay.
    co_await engine::WaitForSecondsRealtime{seconds};
    (this->*step)();
}

void MiniADdIcon_script::CallManageRoutine(float seconds) {
    StartCoroutine(waitThen(seconds, &MiniADdIcon_script::ManageswitchController), "CallManageRoutine");
}

void MiniADdIcon_script::CallswitchRoutine(float seconds) {
    StartCoroutine(waitThen(seconds, &MiniADdIcon_script::switchicontransitionmanager), "CallswitchRoutine");
}

void MiniADdIcon_script::ManageswitchController() {
    while (!isNicon && switchadicon) {
        if (listEmpty()) return;
        switchurl = pickAddress();
        recursivecalls += 1;
        const std::string product = GetProductName(switchurl);
        // Looks for a game other than the one shown. A list with a single game would never give
        // one, so after 12 repeats the 13th pick is accepted even if it is the same, which ends
        // the loop.
        if (product != tempaddpackage || recursivecalls > 12) {
            recursivecalls = 0;
            switchtempaddpackage = product;
            StartCoroutine(temporaryload_icon(), "temporaryload_icon");
            return;
        }
    }
}

engine::Routine MiniADdIcon_script::temporaryload_icon() {
    const auto file = HouseAdCache::FilePath(switchtempaddpackage, ".png");
    std::shared_ptr<engine::Texture2D> texture;
    // An unusable name leaves the texture null and so shares the pause and new pick below with a
    // failed download.
    if (file) co_await HouseAdCache::LoadStoredPicture(*file, texture);
    if (!texture) {
        if (file) {
            HouseAdCache::Fetched fetched;
            co_await HouseAdCache::FetchPicture(switchurl, *file, fetched);
            texture = fetched.picture;
        } else {
            logUnusableName(switchurl);
        }
        if (!texture) {
            // Another game is picked; a short pause keeps an offline device from asking again
            // on every frame.
            co_await engine::WaitForSecondsRealtime{kRetryAfterFailedDownload};
            ManageswitchController();
            co_return;
        }
    }
    if (GetComponent<engine::Image>()) {
        switchtempaddsprite = spriteOf(texture);
        if (child)
            if (auto* childImage = child->GetComponent<engine::Image>()) {
                childImage->sprite = switchtempaddsprite;
                childImage->SetEnabled(true);
            }
    }
    // Must be set before the call below, which starts the slide only when isNicon is true.
    // isTransicon means the slide came due while this picture was still loading.
    isNicon = true;
    if (isTransicon) switchicontransitionmanager();
}

// Called when the slide is due. With the next picture ready it records the start time and distance
// for do_transition; otherwise it leaves isTransicon set, and temporaryload_icon calls it again
// once the picture is there.
void MiniADdIcon_script::switchicontransitionmanager() {
    if (!switchadicon) return;
    if (isNicon) {
        checktransition = true;
        startTime = engine::Time::realtimeSinceStartup;
        isTransicon = false;
        journeyLength = (endMarker - startMarker).magnitude();
    } else {
        isTransicon = true;
    }
}

void MiniADdIcon_script::do_transition() {
    // t is the share of the way covered: over a distance of 120 at speed 60 it is 0.5 after one
    // second. A zero distance gives 2, which avoids the division and ends the slide at once.
    const float t = journeyLength > 0 ? (engine::Time::realtimeSinceStartup - startTime) * speed / journeyLength : 2.0f;
    // Only the position is clamped; t itself may pass 1, which is how the end is noticed.
    setLocalPosition(startMarker + (endMarker - startMarker) * std::clamp(t, 0.0f, 1.0f));
    if (t > 1.0f) {
        checktransition = false;
        // The jump back and the change of sprite happen in the same call, so the old picture is
        // not drawn again at the start position.
        setLocalPosition(startMarker);
        if (auto* image = GetComponent<engine::Image>())
            if (child)
                if (auto* childImage = child->GetComponent<engine::Image>()) image->sprite = childImage->sprite;
        rearrangethings();
    }
}

void MiniADdIcon_script::rearrangethings() {
    // ManageswitchController compares new picks with tempaddpackage, and a tap opens miniicon_url,
    // so both must name the game now shown before the next round starts.
    tempaddpackage = switchtempaddpackage;
    miniicon_url = "market://details?id=" + tempaddpackage;
    // Must come before ManageswitchController, whose loop runs only while this is false.
    isNicon = false;
    if (!CorvixAds::isBackFilledEnabled) {
        ManageswitchController();
        return;
    }
    int n = 0;
    if (onAndroid()) {
        for (const auto& a : CorvixAds::arlist)
            if (a.find(tempaddpackage) != std::string::npos) ++n;
    } else {
        for (const auto& a : CorvixAds::arrpackages)
            if (a && a->find(tempaddpackage) != std::string::npos) ++n;
    }
    // The icon stays 2 seconds for each entry containing its package name: three entries give 6
    // seconds. With none the delay is 0, and the slide starts as soon as the next picture is
    // ready.
    CallswitchRoutine(2.0f * static_cast<float>(n));
    ManageswitchController();
}

void MiniADdIcon_script::OnEnable() {
    if (!started_) return;  // the first enable comes before Start, which sets the icon up
    if (!CorvixAds::isBackFilledEnabled || listEmpty()) {
        gameObject().SetActive(false);
        return;
    }
    // OnGUI has not used an address yet and will go on by itself.
    if (!checkurl) return;
    if (isNicon) {
        switchicontransitionmanager();
        return;
    }
    if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(false);
    // Both must be cleared: with tempurl left filled, OnGUI would load the previous address again
    // instead of picking a new one.
    checkurl = false;
    tempurl = "";
}

void MiniADdIcon_script::OnMiniaddicon() { engine::Application::OpenURL(miniicon_url); }

void MiniADdIcon_script::OnCrossbtn() {
    // An icon already hidden is left alone, so no second return is scheduled.
    if (!gameObject().activeInHierarchy()) return;
    gameObject().SetActive(false);
    // Game time: the icon stays away while the game is paused.
    Invoke("OnthisObject", 11.0f, [self = engine::Ref<MiniADdIcon_script>(this)] {
        // The object may be destroyed during the 11 seconds, so the reference is tested before
        // use.
        if (self) self->OnthisObject();
    });
}

// Switching the object on also runs OnEnable, which may start a waiting slide, pick a new address,
// or hide the icon again when house ads are off.
void MiniADdIcon_script::OnthisObject() { gameObject().SetActive(true); }

}  // namespace houseads
