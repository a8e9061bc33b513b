// Reading and fetching the configuration documents. A document is parsed whole before any
// record changes; from then on it is applied element by element and stops at the first fault.
#include "adsdk/CorvixAds.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "adsdk/AGameUtils.h"
#include "adsdk/ConfigDocument.h"
#include "adsdk/ConfigElementReader.h"
#include "adsdk/DocumentKind.h"
#include "adsdk/NetworkHandler.h"
#include "adsdk/StartupSceneCalls.h"
#include "adsdk/StringCipher.h"
#include "adsdk/UtilsZelSdk.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/LogText.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "services/InstalledApps.h"

namespace ZelAdSdk {

namespace {

// Milliseconds of local time since 0001-01-01, followed by the UTC time as "HH:mm dd MMMM,yyyy".
std::string freshUniqueID() {
    // Fixed English names keep the text independent of the process locale, which strftime's month
    // names would follow.
    static constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                            "May",       "June",     "July",     "August",
                                                            "September", "October",  "November", "December"};
    // Milliseconds between 0001-01-01 and 1970-01-01 on the proleptic Gregorian calendar.
    constexpr std::int64_t kEpochFromYearOneMs = 62135596800000LL;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    std::tm utc{};
    localtime_r(&seconds, &local);
    gmtime_r(&seconds, &utc);
    const std::int64_t unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // tm_gmtoff is in seconds, hence the factor 1000. At Unix time 0 in a zone one hour ahead of
    // UTC this gives 0 + 3600000 + 62135596800000 = 62135600400000.
    const std::int64_t localMs = unixMs + static_cast<std::int64_t>(local.tm_gmtoff) * 1000 + kEpochFromYearOneMs;
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d %02d ", utc.tm_hour, utc.tm_min, utc.tm_mday);
    // No separator follows the milliseconds: Unix time 0 on a UTC device yields
    // "6213559680000000:00 01 January,1970".
    return std::to_string(localMs) + clock + kMonths[static_cast<std::size_t>(utc.tm_mon)] + "," +
           std::to_string(utc.tm_year + 1900);
}

}  // namespace

// Parses plain text directly, without the HaltEverything and isDataRead checks that setDataObj
// makes and without deciphering.
ParseResult CorvixAds::temp_parsingxml(const std::string& text) {
    dataObj = text;
    return ParseJson();
}

ParseResult CorvixAds::ParseJson() {
    static const std::string kNoText;
    const std::string& text = dataObj ? *dataObj : kNoText;
    // Loading goes into a fresh document, so text that fails to load leaves the previous
    // xmlDocument and xmlObj untouched. Absent dataObj is read as empty text.
    auto doc = std::make_unique<pugi::xml_document>();
    if (ParseResult loaded = ConfigDocument::Load(text, *doc); !loaded.ok()) return loaded;
    xmlDocument = std::move(doc);
    // A pugi node is a non-owning handle into its document. Replacing xmlDocument frees the old
    // tree, so xmlObj has to be taken again from the new one before anything reads it.
    xmlObj = xmlDocument->document_element();
    return getIDs();
}

ParseResult CorvixAds::getIDs() {
    for (pugi::xml_node ids : xmlObj.children("IDs")) {
        // A fault returns before InitializeAllAdNetworks, but IDs elements applied earlier in the
        // loop are not rolled back. A root without IDs children skips the loop and counts as
        // success.
        if (ParseResult r = ConfigElementReader(ids).Apply(); !r.ok()) return r;
    }
    InitializeAllAdNetworks();
    return {};
}

void CorvixAds::InitializeAllAdNetworks() {
    // A missing StartAppID is stored as empty text, which overwrites a value kept from an earlier
    // launch.
    engine::PlayerPrefs::SetString("StartAppID", AdIDs::StartAppID.value_or(""));
}

void CorvixAds::setdata_orderstring(std::int32_t mp_id, const std::string& text) {
    auto& entries = ni.idnetowrk.adnetwork;
    // Old entries of this placement go first because lookups return the first match for a
    // placement and position; a leftover entry would hide the new one. Other placements keep
    // theirs.
    std::erase_if(entries, [mp_id](const ADNetwork& e) { return e.mp_id == mp_id; });
    std::int32_t index = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // Positions count from 0 in text order, so "A,B" gives A at 0 and B at 1. Empty pieces are
        // kept and take a position: "A,,B" puts B at 2, and empty text adds one empty name at 0.
        ni.addata(mp_id, text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), index++);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

std::string CorvixAds::decryptID(const std::string& text) {
    if (text.size() < 5) {
        UtilsZelSdk::Log("Unable to Decrypt ID. Please verify the Encrypted IDs.");
        return "";
    }
    // The first character, and for even lengths the last, stay in place; the part between is
    // scrambled by swapping neighbours.
    std::string out = text;
    // For an even length, end excludes the last character, which would otherwise have no partner.
    // "abcde" becomes "acbed" and "abcdef" becomes "acbedf"; applying the same swaps again
    // restores the input.
    const std::size_t end = text.size() % 2 == 0 ? text.size() - 1 : text.size();
    for (std::size_t i = 1; i + 1 < end; i += 2) std::swap(out[i], out[i + 1]);
    return out;
}

std::optional<std::string> CorvixAds::GetProductName(const std::string& address) {
    if (address.find('/') == std::string::npos || address.find('.') == std::string::npos) return std::nullopt;
    const std::string last = address.substr(address.rfind('/') + 1);
    const std::size_t dot = last.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    return last.substr(0, dot);
}

bool CorvixAds::isapppresent(const std::string& name) {
    // Other platforms answer false without a package query.
    if (engine::Application::platform != engine::RuntimePlatform::Android) return false;
    return services::InstalledApps::GetPackageInfo(name, 0);
}

OptionalText CorvixAds::getaddsurlpackage() {
    // Slots 0 to 8: the tenth package is never offered here.
    return arrpackages[static_cast<std::size_t>(engine::Random::Range(0, 9))];
}

void CorvixAds::setConfig(bool debugMode, const std::string& mpackageName, const std::string& AppName,
                          const std::string& AppBundleVersion, const std::shared_ptr<NetworkHandler>& networkHandObj,
                          int screen_Orientation) {
    Current_ScreenOrientation = screen_Orientation;
    engine::Debug::Log("ZEL SDK::" + ZEL_SDK_Version);
    // This flag outlives the call: while it is set, init and setDataObj return an empty,
    // successful result without touching any record. Each setConfig call evaluates the network
    // state anew.
    HaltEverything = !UtilsZelSdk::isInternetConnected();
    UtilsZelSdk::isDebugOn = debugMode;
    if (HaltEverything) {
        isadIDS_loadcounter = 1;
        StartupSceneCalls::HideHomeAdPanel();
        engine::Debug::Log("ZEL SDK::Internet not Available. Dont Expect any ads.");
        return;
    }
    if (!networkHandObj) {
        engine::Debug::LogError("ZEL SDK::setConfig without a network handler; nothing is fetched");
        return;
    }
    // The address must be chosen before Package, since that call may start the request at once
    // with whatever url holds.
    networkHandObj->seturl();
    packageName = mpackageName;
    networkHandObj->Package(mpackageName);
    AdIDs::AppName = AppName;
    AdIDs::AppBundleID = AppBundleVersion;
}

ParseResult CorvixAds::init(const std::optional<std::string>& data) {
    if (HaltEverything) return {};
    // The failure callback of the start-up scene passes no data. That is recorded in the counter
    // as 1, the same value setConfig sets without a network, and is not reported as an error.
    if (!data) {
        isadIDS_loadcounter = 1;
        return {};
    }
    // Set as soon as text has arrived, before deciphering and parsing, so 2 says nothing about
    // whether the document was applied.
    isadIDS_loadcounter = 2;
    CipherResult plain = StringCipher::Decrypt(*data, AGameUtils::Cipher_Passwords);
    // Only deciphered text reaches setDataObj. The prefix keeps the error non-empty, which is what
    // marks the result as failed.
    ParseResult result = plain.ok() ? setDataObj(plain.text) : ParseResult{"cannot decipher: " + plain.error};
    if (!result.ok())
        engine::Debug::LogError("ZEL SDK::Configuration document not applied: " + engine::LogText(result.error));
    return result;
}

ParseResult CorvixAds::setDataObj(const std::string& text) {
    // Clearing the flag lets a Global document be parsed even though an earlier one was read. For
    // the other kinds a set flag makes this method skip the text and still return success.
    if (DocumentKind::xmltype == XML::Global) isDataRead = false;
    if (HaltEverything) return {};
    UtilsZelSdk::Log("Setting Data for Parsing.");
    if (isDataRead) {
        UtilsZelSdk::Log("Data Already Set...");
        return {};
    }
    dataObj = text;
    // Set before parsing, so a document that fails to parse also counts as read and a repeated
    // call for a kind other than Global is skipped.
    isDataRead = true;
    ParseResult result = ParseJson();
    if (result.ok()) UtilsZelSdk::Log("Successfully Read::::");
    return result;
}

std::string CorvixAds::getUniqueID() {
    std::string stored = engine::PlayerPrefs::GetString("getUniqueIDs");
    // An empty stored value is treated like a missing one. The new ID is saved at once, so later
    // calls return the same text instead of one built from a newer time.
    if (stored.empty()) {
        stored = freshUniqueID();
        engine::PlayerPrefs::SetString("getUniqueIDs", stored);
    }
    return stored;
}

void CorvixAds::VideoAdRewardedEvent(int) {
    // The game may not have registered a callback; the event is then logged and dropped, not kept
    // for later. The integer argument has no influence.
    if (!callbackObj) {
        UtilsZelSdk::Log("CallbackObj is Null..User will not be rewarded.");
        return;
    }
    callbackObj->incentivizeUsers();
    UtilsZelSdk::Log("The Video was successfully shown. User shall be rewarded.");
}

}  // namespace ZelAdSdk
