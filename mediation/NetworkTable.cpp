/*
 * Holds the fixed data that describes the ad networks: one row per network with its name, adapter
 * and attempt texts, and two ordered chains for rewarded video. Chain links refer to networks by
 * name, and FindNetwork turns such a name into its row. The table and the chains are built at
 * their first use and then stay unchanged, so references and row pointers to them can be kept
 * while the program runs.
 */
#include "mediation/NetworkTable.h"

namespace mediation {

namespace {

// Interstitial attempts.
constexpr AttemptTexts kAdmobInter{nullptr,       "Admob Func Called . . . . .", nullptr, nullptr, "ADShow Admob",
                                   "ADShow Admob"};
// The values are positional: a nullptr has to stay in its place, or the texts after it would move
// into the wrong fields.
constexpr AttemptTexts kFbInter{nullptr,          "facebook Func Called . . . . .", nullptr, nullptr, "ADShow Facebook",
                                "ADShow Facebook"};
// Fields left out at the end take the defaults declared in AttemptTexts; this entry sets the
// seventh itself.
constexpr AttemptTexts kUnityInter{
    nullptr, "unity Func Called . . . . .", nullptr, nullptr, "ADShow UnityAD", "ADShow UnityAD", false};
constexpr AttemptTexts kChartboostInter{"Showing chartboost",    "In Showing chartboost Fun", " cache chartboost",
                                        " Available chartboost", "ADShow Chartboost",         "Chartboost Ad show"};
constexpr AttemptTexts kIronSourceInter{nullptr,
                                        "show_netowrkIronSource",
                                        "IronSource loadInterstitial",
                                        "IronSource sInterstitialReady",
                                        "ADShow ironsource",
                                        "ironSource Ad show"};
constexpr AttemptTexts kApplovinInter{
    nullptr, "applovin Func Called . . . . .", nullptr, nullptr, "ADShow Aplovin", "aplovin Ad show"};
// The only entry that sets the eighth field, which is why the seventh must be written out too.
constexpr AttemptTexts kStartAppSplash{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, true};

// Rewarded-video attempts. The fixed chains write no log lines.
constexpr AttemptTexts kAdmobVideo{nullptr, nullptr, nullptr, nullptr, "RewardVideo Admob", "RewardVideo Admob"};
constexpr AttemptTexts kFbVideo{nullptr, nullptr, nullptr, nullptr, "RewardVideo Facebook", "RewardVideo Facebook"};
constexpr AttemptTexts kUnityVideo{nullptr, nullptr, nullptr, nullptr, "RewardVideo Unity", "RewardVideo Unity", false};
constexpr AttemptTexts kChartboostVideo{
    nullptr, nullptr, nullptr, nullptr, "ADShow Chartboost", "RewardVideo Chartboost"};
constexpr AttemptTexts kIronSourceVideo{nullptr,
                                        "show_netowrk_video_IronSource",
                                        "NotAvailable",
                                        "isRewardedVideoAvailable",
                                        "RewardVideo ironsource",
                                        "RewardVideo ironsource",
                                        false};
constexpr AttemptTexts kApplovinVideo{
    nullptr, nullptr, nullptr, nullptr, "RewardVideo Applovin", "RewardVideo Applovin"};

// Banner attempts.
constexpr AttemptTexts kAdmobBanner{"show admob network", "admob banner called", nullptr, nullptr,
                                    "ADShow Banner Admob"};
constexpr AttemptTexts kFbBanner{nullptr, "fb banner called", nullptr, nullptr, "ADShow Banner Facebook"};
constexpr AttemptTexts kApplovinBanner{nullptr, nullptr, nullptr, nullptr, "ADShow Banner Aplovin"};

}  // namespace

const std::vector<NetworkRow>& NetworkTable() {
    // A row names the function that returns the adapter, not the adapter, so building the table
    // creates no adapters. A null texts pointer, such as the banner one of "unityad" or the video
    // one of "startapp", must be tested before it is read.
    static const std::vector<NetworkRow> rows = {
        {"admob", AdMobNetwork, &kAdmobInter, &kAdmobVideo, &kAdmobBanner},
        {"fb", AudienceNetwork, &kFbInter, &kFbVideo, &kFbBanner},
        {"unityad", UnityAdsNetwork, &kUnityInter, &kUnityVideo, nullptr},
        {"chartboost", ChartboostNetwork, &kChartboostInter, &kChartboostVideo, nullptr},
        {"ironsource", IronSourceNetwork, &kIronSourceInter, &kIronSourceVideo, nullptr},
        {"applovin", AppLovinNetwork, &kApplovinInter, &kApplovinVideo, &kApplovinBanner},
        {"startapp", StartAppNetwork, &kStartAppSplash, nullptr, nullptr},
    };
    return rows;
}

// Matches the whole name, case included: "unityad" finds its row, while "unityads" and "unity"
// give nullptr, which the caller must handle.
const NetworkRow* FindNetwork(const std::string& name) {
    for (const auto& row : NetworkTable())
        if (name == row.name) return &row;
    return nullptr;
}

// Each name must also be a row name, or FindNetwork cannot resolve it. StartApp, whose row has no
// video texts, is the one link with a Load step.
const std::vector<ChainLink>& RewardedChain() {
    static const std::vector<ChainLink> chain = {
        {"fb", ChainStep::Attempt},         {"unityad", ChainStep::Attempt}, {"admob", ChainStep::Attempt},
        {"chartboost", ChainStep::Attempt}, {"startapp", ChainStep::Load},   {"ironsource", ChainStep::Attempt},
        {"applovin", ChainStep::Attempt},
    };
    return chain;
}

// Differs from RewardedChain in three ways: Chartboost is absent, StartApp's load comes before
// AdMob, and AdMob has the AttemptOrShow step.
const std::vector<ChainLink>& RewardedResetChain() {
    static const std::vector<ChainLink> chain = {
        {"fb", ChainStep::Attempt},          {"unityad", ChainStep::Attempt},    {"startapp", ChainStep::Load},
        {"admob", ChainStep::AttemptOrShow}, {"ironsource", ChainStep::Attempt}, {"applovin", ChainStep::Attempt},
    };
    return chain;
}

}  // namespace mediation
