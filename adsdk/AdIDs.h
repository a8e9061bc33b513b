// Process-wide ad-network identifiers and native pop-up texts, filled from the configuration
// documents. Unset (nullopt) means no value; readers treat it as empty text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "adsdk/RecordField.h"

namespace ZelAdSdk {

using OptionalText = std::optional<std::string>;

// Every field of AdIDs, in declaration order (see adsdk/RecordField.h).
#define ZEL_ADIDS_FIELDS(X)                                                              \
    X(OptionalText, IronSourceId)                                                        \
    X(OptionalText, AppLovinId)                                                          \
    X(OptionalText, AdmobBannerID)                                                       \
    X(OptionalText, AdmobBigBannerID)                                                    \
    X(OptionalText, AdmobNormalBannerID)                                                 \
    X(OptionalText, AdmobInterID)                                                        \
    X(OptionalText, AdmobInter_CustomID)                                                 \
    X(OptionalText, AdmobInter_HighID)                                                   \
    X(OptionalText, AdmobVideoID)                                                        \
    X(OptionalText, AdmobNative)                                                         \
    X(OptionalText, LeadboltAppTrackerID)                                                \
    X(OptionalText, HeyZapPublisherKey)                                                  \
    X(OptionalText, FlurryID)                                                            \
    X(OptionalText, GoogleAnalyticsID)                                                   \
    X(OptionalText, UnityAdID)                                                           \
    X(OptionalText, StartAppID)                                                          \
    X(OptionalText, ChartAppID)                                                          \
    X(OptionalText, ChartSignID)                                                         \
                                                                                         \
    X(OptionalText, FBAnalyticID)                                                        \
    X(OptionalText, FBBannerID)                                                          \
    X(OptionalText, FBInterID)                                                           \
    X(OptionalText, FBInter_CustomID)                                                    \
    X(OptionalText, FBInter_AllID)                                                       \
    X(OptionalText, FBInterExitID)                                                       \
    X(OptionalText, FBInterExit_AllID)                                                   \
    X(OptionalText, FBInterExit_CustomID)                                                \
    X(OptionalText, FBInterPanelID)                                                      \
    X(OptionalText, FBInterPanel_AllID)                                                  \
    X(OptionalText, FBInterPanel_CustomID)                                               \
    X(OptionalText, FBVideoID)                                                           \
    X(OptionalText, FBVideoID_All)                                                       \
    X(OptionalText, FBVideoID_Custom)                                                    \
    X(OptionalText, FBNativeID)                                                          \
    X(OptionalText, FBNativeID_All)                                                      \
    X(OptionalText, FBNativeID_Custom)                                                   \
    X(OptionalText, FBNativeLoadingID)                                                   \
    X(OptionalText, FBNativeLoadingID_All)                                               \
    X(OptionalText, FBNativeLoadingID_Custom)                                            \
    X(OptionalText, FBNativeExitID)                                                      \
    X(OptionalText, FBNativeExitID_All)                                                  \
    X(OptionalText, FBNativeExitID_Custom)                                               \
    X(OptionalText, FBNativeFailID)                                                      \
    X(OptionalText, FBNativeFailID_All)                                                  \
    X(OptionalText, FBNativeFailID_Custom)                                               \
    X(OptionalText, FBNativePauseID)                                                     \
    X(OptionalText, FBNativePauseID_All)                                                 \
    X(OptionalText, FBNativePauseID_Custom)                                              \
    X(OptionalText, FBNativeSucessID)                                                    \
    X(OptionalText, FBNativeSucessID_All)                                                \
    X(OptionalText, FBNativeSucessID_Custom)                                             \
    X(OptionalText, FBNativeFullScreenID)                                                \
                                                                                         \
    /* Seconds, as decimal text, before an in-game interstitial is shown. */             \
    X(OptionalText, AdDelayValue, "1")                                                   \
    /* Seconds, as decimal text, an interstitial waits after the last full-screen ad; */ \
    /* unset: no cap. */                                                                 \
    X(OptionalText, AdMinInterval)                                                       \
                                                                                         \
    /* Native pop-up: the game offered by the dialog, drawn from the document's list. */ \
    X(std::int32_t, NativePopupCount, 0)                                                 \
    X(OptionalText, NativeGameName)                                                      \
    X(OptionalText, NativeURL)                                                           \
    X(OptionalText, NativeTitle)                                                         \
    X(OptionalText, NativeBodyText)                                                      \
                                                                                         \
    /* Set by setConfig; nothing reads them. */                                          \
    X(OptionalText, AppName)                                                             \
    X(OptionalText, AppBundleID)

// All members are static, so the row tables can hold plain addresses such as &AdIDs::FBInterID as
// compile-time constants, and the reader writes through them without an object. A value outlives
// the document it came from: a later document is applied over what an earlier one left, and a row
// marked Unchanged, such as the one for AdMinInterval, keeps the earlier text when its attribute
// is absent. A parse that stops at a fault leaves the fields of the rows before it already
// changed. The five native pop-up fields have no row of their own;
// ConfigElementReader::readNativePopup fills them.
struct AdIDs {
    // The list calls the macro it is given once per entry with a type, a name and, for
    // AdDelayValue and NativePopupCount, a starting value as third argument. A new field therefore
    // needs one entry in the list, plus a row in ConfigSchema.cpp if a document is to fill it.
    // Inside the list each line but the last must end with a backslash, or the definition stops
    // there. Comments there have to be the block kind: the lines are joined before comments are
    // removed, so a line comment would swallow all entries after it.
    ZEL_ADIDS_FIELDS(ZEL_RECORD_STATIC_FIELD)
};

}  // namespace ZelAdSdk
