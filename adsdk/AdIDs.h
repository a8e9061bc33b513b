// Process-wide ad-network identifiers and native pop-up texts, filled from the configuration
// documents. Unset (nullopt) means no value; readers treat it as empty text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ZelAdSdk {

using OptionalText = std::optional<std::string>;

struct AdIDs {
    static inline OptionalText IronSourceId;
    static inline OptionalText AppLovinId;
    static inline OptionalText AdmobBannerID;
    static inline OptionalText AdmobBigBannerID;
    static inline OptionalText AdmobNormalBannerID;
    static inline OptionalText AdmobInterID;
    static inline OptionalText AdmobInter_CustomID;
    static inline OptionalText AdmobInter_HighID;
    static inline OptionalText AdmobVideoID;
    static inline OptionalText AdmobNative;
    static inline OptionalText LeadboltAppTrackerID;
    static inline OptionalText HeyZapPublisherKey;
    static inline OptionalText FlurryID;
    static inline OptionalText GoogleAnalyticsID;
    static inline OptionalText UnityAdID;
    static inline OptionalText StartAppID;
    static inline OptionalText ChartAppID;
    static inline OptionalText ChartSignID;

    static inline OptionalText FBAnalyticID;
    static inline OptionalText FBBannerID;
    static inline OptionalText FBInterID;
    static inline OptionalText FBInter_CustomID;
    static inline OptionalText FBInter_AllID;
    static inline OptionalText FBInterExitID;
    static inline OptionalText FBInterExit_AllID;
    static inline OptionalText FBInterExit_CustomID;
    static inline OptionalText FBInterPanelID;
    static inline OptionalText FBInterPanel_AllID;
    static inline OptionalText FBInterPanel_CustomID;
    static inline OptionalText FBVideoID;
    static inline OptionalText FBVideoID_All;
    static inline OptionalText FBVideoID_Custom;
    static inline OptionalText FBNativeID;
    static inline OptionalText FBNativeID_All;
    static inline OptionalText FBNativeID_Custom;
    static inline OptionalText FBNativeLoadingID;
    static inline OptionalText FBNativeLoadingID_All;
    static inline OptionalText FBNativeLoadingID_Custom;
    static inline OptionalText FBNativeExitID;
    static inline OptionalText FBNativeExitID_All;
    static inline OptionalText FBNativeExitID_Custom;
    static inline OptionalText FBNativeFailID;
    static inline OptionalText FBNativeFailID_All;
    static inline OptionalText FBNativeFailID_Custom;
    static inline OptionalText FBNativePauseID;
    static inline OptionalText FBNativePauseID_All;
    static inline OptionalText FBNativePauseID_Custom;
    static inline OptionalText FBNativeSucessID;
    static inline OptionalText FBNativeSucessID_All;
    static inline OptionalText FBNativeSucessID_Custom;
    static inline OptionalText FBNativeFullScreenID;

    // Seconds, as decimal text, before an in-game interstitial is shown.
    static inline OptionalText AdDelayValue = "1";

    // Native pop-up: the game offered by the dialog, drawn from the document's list.
    static inline std::int32_t NativePopupCount = 0;
    static inline OptionalText NativeGameName;
    static inline OptionalText NativeURL;
    static inline OptionalText NativeTitle;
    static inline OptionalText NativeBodyText;

    // Set by setConfig; nothing reads them.
    static inline OptionalText AppName;
    static inline OptionalText AppBundleID;
};

}  // namespace ZelAdSdk
