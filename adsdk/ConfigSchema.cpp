// The rows in reading order. Where a row reads "ValueOf", the named attribute's own text is
// taken when the row's attribute is absent, and that attribute must then be present.
#include "adsdk/ConfigSchema.h"

#include "adsdk/AGameUtils.h"
#include "adsdk/CorvixAds.h"

namespace ZelAdSdk {

namespace {

using A = AdIDs;
using C = CorvixAds;

// Base of the four text helpers below. The meaning of fallback depends on absent: for Default it
// is the text to store, for ValueOf the name of another attribute. Designated initialisers must
// follow the member order of ConfigRow, so reordering that struct breaks these helpers and the
// rows written out in full.
constexpr ConfigRow text(std::string_view attribute, OptionalText* field, Absent absent,
                         std::string_view fallback = {}) {
    return {.attribute = attribute, .kind = RowKind::Text, .absent = absent, .fallback = fallback, .field = field};
}
// For values a document cannot do without: absence ends the whole parse, and no later row is
// applied.
constexpr ConfigRow mandatory(std::string_view attribute, OptionalText* field) {
    return text(attribute, field, Absent::Mandatory);
}
// Absence overwrites the field with the fallback, so a value from an earlier document does not
// survive. Use unchanged where it should.
constexpr ConfigRow orEmpty(std::string_view attribute, OptionalText* field) {
    return text(attribute, field, Absent::Default, "");
}
// Absence is silent, and the field keeps what an earlier document or its starting value gave it.
constexpr ConfigRow unchanged(std::string_view attribute, OptionalText* field) {
    return text(attribute, field, Absent::Unchanged);
}
// For example, "AdmobInter_High" absent and "AdmobInter" set to "x" stores "x" in
// AdmobInter_HighID. The lookup goes one step only: the other attribute's own fallback is not
// followed.
constexpr ConfigRow valueOf(std::string_view attribute, OptionalText* field, std::string_view other) {
    return text(attribute, field, Absent::ValueOf, other);
}
// whenAbsent counts only if the attribute is missing altogether. "AD_BigBannerSplash" defaults to
// true, yet when present with "1" or with empty text it becomes false, because neither holds the
// letter t. Absence writes the default over any earlier value.
constexpr ConfigRow flag(std::string_view attribute, bool* field, bool whenAbsent = false) {
    return {.attribute = attribute, .kind = RowKind::Flag, .flagDefault = whenAbsent, .field = field};
}
// Order rows have no field; the text goes to CorvixAds::setdata_orderstring together with mpId.
// Without "BannerAdOrder", for instance, placement 3 gets "admob,fb,applovin,unity". An attribute
// that is present replaces the whole order and is not merged with the default.
constexpr ConfigRow order(std::int32_t mpId, std::string_view attribute, std::string_view whenAbsent) {
    return {.attribute = attribute, .kind = RowKind::Order, .fallback = whenAbsent, .mp_id = mpId};
}

// The rows are applied from top to bottom, and the first fault leaves those below it unapplied.
// "LocalNativePopup" must stay above "NativePopup", whose handling reads the flag it sets. A
// ValueOf row may stand anywhere, since it looks in the element and not in a field. Some
// attributes that are optional by their own row are needed in practice: without
// "FBNativeLoadingID", both "FBNative_Loading_AllID" and "FBNative_Loading_CustomID" must be
// present. The array type is deduced from its elements, so each one must be a ConfigRow.
constexpr std::array kNetworkRows = {
    // Network identifiers.
    ConfigRow{.attribute = "IronSource",
              .fallback = "",
              .field = &A::IronSourceId,
              .absentLog = "!!!!!!!!  Here We Go !!!!!!!"},
    orEmpty("AppLovin", &A::AppLovinId),
    mandatory("AdmobBanner", &A::AdmobBannerID),
    orEmpty("AdmobBigBanner", &A::AdmobBigBannerID),
    orEmpty("AdmobNormalBanner", &A::AdmobNormalBannerID),
    mandatory("AdmobInter", &A::AdmobInterID),
    ConfigRow{.attribute = "LeadboltAppTrackerID",
              .kind = RowKind::ScrambledText,
              .absent = Absent::Mandatory,
              .field = &A::LeadboltAppTrackerID},
    mandatory("HeyZapPublisherKey", &A::HeyZapPublisherKey),
    mandatory("FlurryID", &A::FlurryID),
    mandatory("GoogleAnalyticsID", &A::GoogleAnalyticsID),
    mandatory("UnityAdID", &A::UnityAdID),
    mandatory("StartApp", &A::StartAppID),
    mandatory("FBAnalyticID", &A::FBAnalyticID),
    mandatory("FBNativeID", &A::FBNativeID),
    mandatory("FBInterestialID", &A::FBInterID),
    mandatory("FBBannerID", &A::FBBannerID),
    mandatory("ADmobnative", &A::AdmobNative),
    unchanged("AdmobVideo", &A::AdmobVideoID),
    orEmpty("CBAppID", &A::ChartAppID),
    orEmpty("CBSignatureID", &A::ChartSignID),
    unchanged("FBVideoID", &A::FBVideoID),
    unchanged("FBVideoID_AllID", &A::FBVideoID_All),
    unchanged("FBVideoID_CustomID", &A::FBVideoID_Custom),
    unchanged("FBNativeLoadingID", &A::FBNativeLoadingID),
    unchanged("FBNativeExitID", &A::FBNativeExitID),
    unchanged("FBNativeFailID", &A::FBNativeFailID),
    unchanged("FBNativePauseID", &A::FBNativePauseID),
    unchanged("FBNativeSuccessID", &A::FBNativeSucessID),
    unchanged("FBNativeFullScreenID", &A::FBNativeFullScreenID),
    valueOf("FBNative_AllID", &A::FBNativeID_All, "FBNativeID"),
    valueOf("FBNative_Loading_AllID", &A::FBNativeLoadingID_All, "FBNativeLoadingID"),
    valueOf("FBNative_Exit_AllID", &A::FBNativeExitID_All, "FBNativeExitID"),
    valueOf("FBNative_Fail_AllID", &A::FBNativeFailID_All, "FBNativeFailID"),
    valueOf("FBNative_Pause_AllID", &A::FBNativePauseID_All, "FBNativePauseID"),
    valueOf("FBNative_Success_AllID", &A::FBNativeSucessID_All, "FBNativeSuccessID"),
    valueOf("FBNative_CustomID", &A::FBNativeID_Custom, "FBNativeID"),
    valueOf("FBNative_Loading_CustomID", &A::FBNativeLoadingID_Custom, "FBNativeLoadingID"),
    valueOf("FBNative_Exit_CustomID", &A::FBNativeExitID_Custom, "FBNativeExitID"),
    valueOf("FBNative_Fail_CustomID", &A::FBNativeFailID_Custom, "FBNativeFailID"),
    valueOf("FBNative_Pause_CustomID", &A::FBNativePauseID_Custom, "FBNativePauseID"),
    valueOf("FBNative_Success_CustomID", &A::FBNativeSucessID_Custom, "FBNativeSuccessID"),
    valueOf("FBInterestial_CustomID", &A::FBInter_CustomID, "FBInterestialID"),
    valueOf("FBInterestial_AllID", &A::FBInter_AllID, "FBInterestialID"),
    valueOf("FBInterestial_ExitID", &A::FBInterExitID, "FBInterestialID"),
    valueOf("FBInterestial_Exit_AllID", &A::FBInterExit_AllID, "FBInterestialID"),
    valueOf("FBInterestial_Exit_CustomID", &A::FBInterExit_CustomID, "FBInterestialID"),
    valueOf("FBInterestial_PanelID", &A::FBInterPanelID, "FBInterestialID"),
    valueOf("FBInterestial_Panel_AllID", &A::FBInterPanel_AllID, "FBInterestialID"),
    valueOf("FBInterestial_Panel_CustomID", &A::FBInterPanel_CustomID, "FBInterestialID"),
    valueOf("AdmobInter_Custom", &A::AdmobInter_CustomID, "AdmobInter"),
    valueOf("AdmobInter_High", &A::AdmobInter_HighID, "AdmobInter"),

    // Switches and values.
    flag("FBLoadingFill", &C::FBloadingFill),
    flag("FBPanelFill", &C::FBpanelFill),
    flag("FBSplashFill", &C::FBSplashFill),
    flag("AD_RoundRobin", &C::Ad_RoundRobin),
    flag("AD_BigBanner", &C::AdmobBigBanner),
    flag("AD_BigBannerSplash", &C::AdmobBigBannerSplash, true),
    flag("AD_BigBannerLoading", &C::AdmobBigBannerLoading, true),
    flag("AD_BigBannerPanel", &C::AdmobBigBannerPanel, true),
    flag("AD_BannerRoundRobin", &C::BannerAd_RoundRobin),
    flag("AD_DailyReward", &C::AD_DailyRewardFlag),
    flag("AD_FullScreenHome", &C::AD_FullScreenHomeFlag),
    flag("AD_WelComeReward", &C::AD_WellcomeRewardFlag),
    flag("DisableStartApp", &C::AD_DisableStartApp),
    flag("LocalNativePopup", &C::NativeLocalFlag, true),
    ConfigRow{.attribute = "NativePopup", .kind = RowKind::NativePopup},
    ConfigRow{
        .attribute = "AD_NativePopup", .kind = RowKind::Flag, .onlineOnly = true, .field = &C::AD_NativePopupFlag},
    ConfigRow{.attribute = "adDelay", .fallback = "1", .onlineOnly = true, .field = &A::AdDelayValue},
    ConfigRow{.attribute = "adMinInterval", .absent = Absent::Unchanged, .field = &A::AdMinInterval},
    flag("AD_VideoRoundRobin", &C::VideoAd_RoundRobin),
    flag("RatePanelMainD", &C::RatePanelMainD),
    flag("FBLevelFill", &C::FBLevelFill),
    flag("FBPauseFill", &C::FBPauseFill),
    flag("FBSucessFill", &C::FBSucessFill),
    flag("FBFailFill", &C::FBFailFill),
    flag("FBExitFill", &C::FBExitFill),
    flag("FBClickFill", &C::FBClickFill),
    ConfigRow{.attribute = "FBClickFillAdjust", .fallback = "-1", .field = &C::FBClickFillAdjust},
    ConfigRow{.attribute = "FBBannerClickAdjust", .fallback = "50", .field = &C::FBBannerClickFillAdjust},

    // Placement orders.
    order(0, "SelectionAdOrder", "fb,admob,unityad,chartboost,ironsource,applovin"),
    order(1, "GpAdOrder", "fb,admob,unityad,chartboost,ironsource,applovin"),
    order(2, "ExitAdOrder", "fb,unityad,chartboost,ironsource,applovin"),
    order(3, "BannerAdOrder", "admob,fb,applovin,unity"),
    order(4, "RewardVideoAdOrder", "admob,fb,unityad,chartboost,ironsource,applovin"),
    order(5, "NativeAdOrderLoading", "fb,admob"),
    order(6, "NativeAdOrderSplash", "fb,admob"),
    order(7, "NativeAdOrderPanal", "fb,admob"),
    order(8, "SplashAdOrder", "startapp,fb,admob,unityad,chartboost,ironsource,applovin"),

    flag("FBClickLoadingFill", &C::FBClickLoadingFill),
    flag("FBClickPanelFill", &C::FBClickPanelFill),
    flag("FBDelayFill", &C::FBDelayFill, true),
    flag("FBDelayLoadingFill", &C::FBDelayLoadingFill, true),
    flag("FBDelayPanelFill", &C::FBDelayPanelFill, true),
    flag("FB_BtnInterActableFill", &C::FBBtnInteractableFill, true),
    ConfigRow{.attribute = "OverrideFlag", .kind = RowKind::OverrideFlag, .field = &C::OverrideFlag},
    ConfigRow{.attribute = "ADMobFill", .kind = RowKind::Flag, .absent = Absent::Mandatory, .field = &C::AdmobFill},
};

// Takes a plain std::string field, which has no unset state, unlike the OptionalText fields of
// AdIDs. The kind is left at its default, Text, so the attribute is stored as written.
constexpr ConfigRow identity(std::string_view attribute, std::string* field) {
    return {.attribute = attribute, .absent = Absent::Mandatory, .field = field};
}

// Applied after the packages and cross-promotion lists, so a fault in those leaves these fields at
// their earlier values. "FlurryID" is read a second time here: the network row fills
// AdIDs::FlurryID, while AGameUtils::initAnalytics starts Flurry with the copy stored by this row.
// In the same way, moreAppsLink depends on the "DN" row.
constexpr std::array kIdentityRows = {
    identity("DN", &AGameUtils::MORE_APPS_DN),
    identity("FlurryID", &AGameUtils::FLURRY_ID),
    identity("UR", &C::UR),
    identity("AUR", &C::AUR),
};

}  // namespace

// The span points into a constant array with static storage, so it stays valid for the whole run
// and can be used during the start-up of other static objects.
std::span<const ConfigRow> ConfigSchema::NetworkRows() { return kNetworkRows; }
// Kept apart from the network rows because the reader runs the back-fill and package steps between
// the two tables.
std::span<const ConfigRow> ConfigSchema::IdentityRows() { return kIdentityRows; }

}  // namespace ZelAdSdk
