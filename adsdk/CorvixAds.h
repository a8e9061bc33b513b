// The ad SDK's process-wide configuration: switches, fill flags, cross-promotion lists and the
// placement orders read from the configuration documents, and the operations that read the
// documents (parse) and fetch the account and online ones (setConfig / init).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "adsdk/AdIDs.h"
#include "adsdk/IuserInIcentivizedCallback.h"
#include "adsdk/NativeInsterAdOrder.h"
#include "adsdk/ParseResult.h"
#include "adsdk/RecordField.h"

namespace ZelAdSdk {

// A forward declaration is enough here, because setConfig only takes a reference to a shared_ptr
// of it; code that creates a handler needs the full header.
class NetworkHandler;

// Ten cross-promotion package slots.
using PackageSlots = std::array<OptionalText, 10>;

// Every class-level setting of CorvixAds, in declaration order (see adsdk/RecordField.h).
#define ZEL_CORVIXADS_FIELDS(X)                                                                    \
    /* Native-ad and banner fill switches. */                                                      \
    X(bool, FBloadingFill, false)                                                                  \
    X(bool, FBpanelFill, false)                                                                    \
    X(bool, FBSplashFill, false)                                                                   \
    X(bool, FBLevelFill, false)                                                                    \
    X(bool, FBPauseFill, false)                                                                    \
    X(bool, FBSucessFill, false)                                                                   \
    X(bool, FBFailFill, false)                                                                     \
    X(bool, FBExitFill, false)                                                                     \
    X(bool, FBClickFill, false)                                                                    \
    X(bool, FBClickLoadingFill, false)                                                             \
    X(bool, FBClickPanelFill, false)                                                               \
    X(bool, FBDelayFill, false)                                                                    \
    X(bool, FBDelayLoadingFill, false)                                                             \
    X(bool, FBDelayPanelFill, false)                                                               \
    X(bool, FBBtnInteractableFill, false)                                                          \
    X(bool, AdmobFill, false)                                                                      \
    X(bool, AdmobBigBanner, false)                                                                 \
    X(bool, AdmobBigBannerSplash, true)                                                            \
    X(bool, AdmobBigBannerLoading, true)                                                           \
    X(bool, AdmobBigBannerPanel, true)                                                             \
    X(std::string, FBClickFillAdjust)                                                              \
    X(std::string, FBBannerClickFillAdjust)                                                        \
                                                                                                   \
    /* Mediation and feature switches. */                                                          \
    X(bool, Ad_RoundRobin, false)                                                                  \
    X(bool, BannerAd_RoundRobin, false)                                                            \
    X(bool, VideoAd_RoundRobin, false)                                                             \
    X(bool, AD_DailyRewardFlag, false)                                                             \
    X(bool, AD_FullScreenHomeFlag, false)                                                          \
    X(bool, AD_WellcomeRewardFlag, false)                                                          \
    X(bool, AD_DisableStartApp, false)                                                             \
    X(bool, AD_NativePopupFlag, false)                                                             \
    X(bool, NativeLocalFlag, true)                                                                 \
    X(bool, RatePanelMainD, false)                                                                 \
    X(bool, OverrideFlag, false)                                                                   \
                                                                                                   \
    /* Cross-promotion of the maker's other games. */                                              \
    X(bool, isBackFilledEnabled, false)                                                            \
    X(OptionalText, CrossPromoPackages)                                                            \
    X(std::string, PackageA)                                                                       \
    X(std::string, PackageB)                                                                       \
    X(std::string, PackageC)                                                                       \
    X(std::string, PackageD)                                                                       \
    X(std::string, PackageE)                                                                       \
    X(std::string, PackageF)                                                                       \
    X(std::string, PackageG)                                                                       \
    X(std::string, PackageH)                                                                       \
    X(std::string, PackageI)                                                                       \
    X(std::string, PackageJ)                                                                       \
    X(PackageSlots, arrpackages)                                                                   \
    X(std::vector<std::string>, arlist)                                                            \
    X(std::vector<std::string>, arlistgif)                                                         \
    X(std::vector<std::string>, arlistfullinster)                                                  \
    /* The address under test while the lists are built. */                                        \
    X(std::string, GUR)                                                                            \
                                                                                                   \
    /* Native pop-up candidates; unset until a document with the pop-up list is read. */           \
    X(std::optional<std::vector<OptionalText>>, NativeGameNamePopupList)                           \
    X(std::optional<std::vector<OptionalText>>, NativeGameLinkPopupList)                           \
                                                                                                   \
    /* Addresses of the online and account documents. */                                           \
    X(std::string, UR)                                                                             \
    X(std::string, AUR)                                                                            \
                                                                                                   \
    X(NativeInsterAdOrder, ni)                                                                     \
                                                                                                   \
    /* Fetch state. */                                                                             \
    X(const std::string, ZEL_SDK_Version, "Version 3.4 Updated on 30/9/2015")                      \
    X(OptionalText, dataObj)                                                                       \
    X(bool, isDataRead, false)                                                                     \
    X(pugi::xml_node, xmlObj)                                                                      \
    X(bool, HaltEverything, false)                                                                 \
    /* 0 = no answer yet, 1 = the fetch failed or there was no network, 2 = a document arrived. */ \
    X(std::int32_t, isadIDS_loadcounter, 0)                                                        \
    X(std::string, packageName)                                                                    \
    X(int, Current_ScreenOrientation, 1)                                                           \
    X(std::shared_ptr<IuserInIcentivizedCallback>, callbackObj)

// Fields and functions are static, so a value set by one document stays until another document or
// a caller changes it. The local document enters through temp_parsingxml; a fetch starts with
// setConfig, and its answer goes through init, which deciphers it, to setDataObj. Both ways meet
// in ParseJson, which loads the tree, and getIDs, which applies it. No lock is taken, so parsing
// must not overlap with reads from another thread.
class CorvixAds {
public:
    // Turns the rows of the list above into static fields; a third argument is the starting value,
    // and strings without one start empty. A new setting needs one new row there and no line here.
    ZEL_CORVIXADS_FIELDS(ZEL_RECORD_STATIC_FIELD)
    static constexpr int ScreenOrientation_Landscape = 1;
    static constexpr int ScreenOrientation_Portrait = 2;

    // Reading documents.
    static ParseResult temp_parsingxml(const std::string& text);
    // Parses dataObj, which holds XML in spite of the name; unset counts as empty text. If loading
    // fails, the previous tree and the settings stay as they were, while a fault found later in
    // getIDs can leave part of the settings changed.
    static ParseResult ParseJson();
    // Hands the "IDs" children of the root to a ConfigElementReader in document order, so a later
    // element is applied on top of an earlier one. A root without such children succeeds and
    // applies no element.
    static ParseResult getIDs();
    // Its one effect is to copy AdIDs::StartAppID, or empty text when unset, into the stored
    // preferences; getIDs calls it after the last element, so the final identifier is stored.
    static void InitializeAllAdNetworks();
    // Replaces the whole network order of one placement from comma-separated text; the position in
    // the text is the rank, counted from 0. Names are passed on as written, without a check
    // against ConfigSchema::NetworkNames.
    static void setdata_orderstring(std::int32_t mp_id, const std::string& text);
    // Undoes the neighbour swap of stored identifiers. Swapping twice restores the text, so the
    // same function also produces the stored form. Text shorter than 5 characters gives an empty
    // result and a log line.
    static std::string decryptID(const std::string& text);
    // Gives the file name of an address without its last extension: "x/y/icon.v2.png" yields
    // "icon.v2". Unset when there is no slash or the last part has no dot; "x/.png" yields empty
    // text instead, so callers must test for both.
    static std::optional<std::string> GetProductName(const std::string& address);
    // Asks the device for the package on Android; on other platforms the answer is false, which
    // there means unknown rather than absent.
    static bool isapppresent(const std::string& name);
    // Draws a random slot of arrpackages on each call, so two calls may differ; the result is
    // unset when the chosen slot was not filled.
    static OptionalText getaddsurlpackage();

    // Fetching documents.
    static void setConfig(bool debugMode, const std::string& mpackageName, const std::string& AppName,
                          const std::string& AppBundleVersion, const std::shared_ptr<NetworkHandler>& networkHandObj,
                          int screen_Orientation);
    // Takes the outcome of a fetch: unset data means failure and sets isadIDS_loadcounter to 1, a
    // document sets it to 2. While HaltEverything is set nothing changes, so an ok result does not
    // prove that a document was applied.
    static ParseResult init(const std::optional<std::string>& data);
    // Expects text that is already deciphered. Outside the Global phase a second document is
    // skipped with an ok result; in that phase isDataRead is cleared first, so the online document
    // is applied over the earlier one.
    static ParseResult setDataObj(const std::string& text);
    static void readDataLocally() {}
    // The first call builds the text from the clock and stores it, and later calls return the
    // stored one. Empty stored text counts as missing and is replaced.
    static std::string getUniqueID();
    // Tells callbackObj once per call to reward the user. The amount is ignored, and without a
    // callback the event is only logged.
    static void VideoAdRewardedEvent(int amount);

private:
    // Owns the tree xmlObj points into; replaced only by a document that parsed.
    static inline std::unique_ptr<pugi::xml_document> xmlDocument;
};

}  // namespace ZelAdSdk
