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

namespace ZelAdSdk {

class NetworkHandler;

class CorvixAds {
public:
    // Native-ad and banner fill switches.
    static inline bool FBloadingFill = false;
    static inline bool FBpanelFill = false;
    static inline bool FBSplashFill = false;
    static inline bool FBLevelFill = false;
    static inline bool FBPauseFill = false;
    static inline bool FBSucessFill = false;
    static inline bool FBFailFill = false;
    static inline bool FBExitFill = false;
    static inline bool FBClickFill = false;
    static inline bool FBClickLoadingFill = false;
    static inline bool FBClickPanelFill = false;
    static inline bool FBDelayFill = false;
    static inline bool FBDelayLoadingFill = false;
    static inline bool FBDelayPanelFill = false;
    static inline bool FBBtnInteractableFill = false;
    static inline bool AdmobFill = false;
    static inline bool AdmobBigBanner = false;
    static inline bool AdmobBigBannerSplash = true;
    static inline bool AdmobBigBannerLoading = true;
    static inline bool AdmobBigBannerPanel = true;
    static inline std::string FBClickFillAdjust;
    static inline std::string FBBannerClickFillAdjust;

    // Mediation and feature switches.
    static inline bool Ad_RoundRobin = false;
    static inline bool BannerAd_RoundRobin = false;
    static inline bool VideoAd_RoundRobin = false;
    static inline bool AD_DailyRewardFlag = false;
    static inline bool AD_FullScreenHomeFlag = false;
    static inline bool AD_WellcomeRewardFlag = false;
    static inline bool AD_DisableStartApp = false;
    static inline bool AD_NativePopupFlag = false;
    static inline bool NativeLocalFlag = true;
    static inline bool RatePanelMainD = false;
    static inline bool OverrideFlag = false;

    // Cross-promotion of the maker's other games.
    static inline bool isBackFilledEnabled = false;
    static inline OptionalText CrossPromoPackages;
    static inline std::string PackageA, PackageB, PackageC, PackageD, PackageE;
    static inline std::string PackageF, PackageG, PackageH, PackageI, PackageJ;
    static inline std::array<OptionalText, 10> arrpackages;
    static inline std::vector<std::string> arlist;
    static inline std::vector<std::string> arlistgif;
    static inline std::vector<std::string> arlistfullinster;
    // The address under test while the lists are built.
    static inline std::string GUR;

    // Native pop-up candidates; unset until a document with the pop-up list is read.
    static inline std::optional<std::vector<OptionalText>> NativeGameNamePopupList;
    static inline std::optional<std::vector<OptionalText>> NativeGameLinkPopupList;

    // Addresses of the online and account documents.
    static inline std::string UR;
    static inline std::string AUR;

    static inline NativeInsterAdOrder ni;

    // Fetch state.
    static inline const std::string ZEL_SDK_Version = "Version 3.4 Updated on 30/9/2015";
    static inline OptionalText dataObj;
    static inline bool isDataRead = false;
    static inline pugi::xml_node xmlObj;
    static inline bool HaltEverything = false;
    // 0 = no answer yet, 1 = the fetch failed or there was no network, 2 = a document arrived.
    static inline std::int32_t isadIDS_loadcounter = 0;
    static inline std::string packageName;
    static constexpr int ScreenOrientation_Landscape = 1;
    static constexpr int ScreenOrientation_Portrait = 2;
    static inline int Current_ScreenOrientation = 1;
    static inline std::shared_ptr<IuserInIcentivizedCallback> callbackObj;

    // Reading documents.
    static ParseResult temp_parsingxml(const std::string& text);
    static ParseResult ParseJson();
    static ParseResult getIDs();
    static void InitializeAllAdNetworks();
    static void setdata_orderstring(std::int32_t mp_id, const std::string& text);
    static std::string decryptID(const std::string& text);
    static std::optional<std::string> GetProductName(const std::string& address);
    static bool isapppresent(const std::string& name);
    static OptionalText getaddsurlpackage();

    // Fetching documents.
    static void setConfig(bool debugMode, const std::string& mpackageName, const std::string& AppName,
                          const std::string& AppBundleVersion, const std::shared_ptr<NetworkHandler>& networkHandObj,
                          int screen_Orientation);
    static ParseResult init(const std::optional<std::string>& data);
    static ParseResult setDataObj(const std::string& text);
    static void readDataLocally() {}
    static std::string getUniqueID();
    static void VideoAdRewardedEvent(int amount);

private:
    // Owns the tree xmlObj points into; replaced only by a document that parsed.
    static inline std::unique_ptr<pugi::xml_document> xmlDocument;
};

}  // namespace ZelAdSdk
