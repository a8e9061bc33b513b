// Reading configuration documents into the records: value rules, document-type groups, the end
// steps and the stop-at-first-fault rule.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string_view>

#include "adsdk/AGameUtils.h"
#include "adsdk/AdIDs.h"
#include "adsdk/CorvixAds.h"
#include "adsdk/UtilsZelSdk.h"
#include "adsdk/startup/Corvixlocal.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "services/FacebookAppEvents.h"
#include "services/InstalledApps.h"
#include "services/ServiceJournal.h"
#include "tests/adsdk/TestDocument.h"

using adsdk_test::TestDocument;
using ZelAdSdk::AdIDs;
using ZelAdSdk::CorvixAds;
using ZelAdSdk::Corvixlocal;
using ZelAdSdk::XML;

namespace {

// Parses plain XML without fetch or cipher; the helpers below are shared by the parameterised
// suites derived from this fixture.
class ConfigParser : public ::testing::Test {
protected:
    engine::testing::TestEngine engine;

    static ZelAdSdk::ParseResult parse(const TestDocument& doc, XML type) {
        // The stage decides which groups of attributes are read. The end steps may change it, so
        // it is set anew for each parse.
        Corvixlocal::xmltype = type;
        return CorvixAds::temp_parsingxml(doc.xml());
    }
    // Gives the event names in the order they were journalled. Both call names are accepted
    // because the services log their events under different ones.
    static std::vector<std::string> events(const std::string& service) {
        std::vector<std::string> names;
        for (const auto& e : services::ServiceJournal::EntriesOf(service))
            if (e.call == "LogEvent" || e.call == "LogAppEvent") names.push_back(e.args["name"]);
        return names;
    }
    // Looks up one entry of a placement's order. A position past its end gives "no_namefound",
    // while an empty entry gives "".
    static std::string order(int mp_id, int position) {
        return CorvixAds::ni.idnetowrk.get_adnetworkname(mp_id, position);
    }
};

// Test-name part made of letters and digits only.
std::string nameOf(std::string_view text) {
    // Other characters become underscores, and an empty text becomes "empty" so that the test name
    // keeps a visible part. The cast is needed because isalnum is undefined for negative char
    // values.
    std::string out;
    for (char c : text) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out.empty() ? "empty" : out;
}
const char* typeName(XML type) { return type == XML::Local ? "Local" : type == XML::AGlobal ? "AGlobal" : "Global"; }

}  // namespace

// --- flags: the letter-t rule and the defaults of absent attributes -------------------------

struct FlagCase {
    // One flag attribute with the record field it fills and the value expected after a local
    // parse.
    const char* attribute;
    const char* value;  // null: attribute absent
    bool* field;
    bool expected;
};

class FlagRule : public ConfigParser, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(FlagRule, localDocument_readsLetterT) {
    const FlagCase& c = GetParam();
    TestDocument doc(TestDocument::LocalAttributes());
    // A null value leaves the document as it is, so the row tests the flag's default.
    if (c.value) doc.set(c.attribute, c.value);
    *c.field = !c.expected;  // so that a row that was not read shows
    ASSERT_TRUE(parse(doc, XML::Local).ok());
    EXPECT_EQ(*c.field, c.expected);
}

// The values with a t in either case switch the flag on; "1", "yes", "false" and the empty text
// switch it off. Defaults differ by flag: without its attribute FBLoadingFill is off, whereas
// FBDelayFill and AD_BigBannerSplash are on.
INSTANTIATE_TEST_SUITE_P(Cases, FlagRule,
                         ::testing::Values(FlagCase{"FBLoadingFill", "1", &CorvixAds::FBloadingFill, false},
                                           FlagCase{"FBLoadingFill", "yes", &CorvixAds::FBloadingFill, false},
                                           FlagCase{"FBLoadingFill", "True", &CorvixAds::FBloadingFill, true},
                                           FlagCase{"FBLoadingFill", "t", &CorvixAds::FBloadingFill, true},
                                           FlagCase{"FBLoadingFill", "", &CorvixAds::FBloadingFill, false},
                                           FlagCase{"FBLoadingFill", nullptr, &CorvixAds::FBloadingFill, false},
                                           FlagCase{"FBDelayFill", nullptr, &CorvixAds::FBDelayFill, true},
                                           FlagCase{"FBDelayFill", "false", &CorvixAds::FBDelayFill, false},
                                           FlagCase{"AD_BigBannerSplash", nullptr, &CorvixAds::AdmobBigBannerSplash,
                                                    true},
                                           FlagCase{"ADMobFill", "TRUE", &CorvixAds::AdmobFill, true}),
                         [](const auto& info) {
                             const FlagCase& c = info.param;
                             // The index keeps names apart even when two values turn into the same
                             // text.
                             return nameOf(c.attribute) + "_" + (c.value ? nameOf(c.value) : "absent") + "_" +
                                    std::to_string(info.index);
                         });

// This flag has three outcomes: "maybe" holds neither t nor f and changes nothing, while an empty
// and an absent attribute both switch it off, each with its own warning.
TEST_F(ConfigParser, OverrideFlag_warnsWhenAbsentOrEmpty_keepsValueWithoutTOrF) {
    CorvixAds::OverrideFlag = true;
    ASSERT_TRUE(parse(TestDocument(TestDocument::LocalAttributes()).set("OverrideFlag", "maybe"), XML::Local).ok());
    EXPECT_TRUE(CorvixAds::OverrideFlag);

    ASSERT_TRUE(parse(TestDocument(TestDocument::LocalAttributes()).set("OverrideFlag", ""), XML::Local).ok());
    EXPECT_FALSE(CorvixAds::OverrideFlag);
    EXPECT_TRUE(engine::Debug::Contains("OverrideFlag attribute have no value"));

    // Set again because the step before left it off; otherwise the check below could not show that
    // absence resets it.
    CorvixAds::OverrideFlag = true;
    ASSERT_TRUE(parse(TestDocument(TestDocument::LocalAttributes()), XML::Local).ok());
    EXPECT_FALSE(CorvixAds::OverrideFlag);
    EXPECT_TRUE(engine::Debug::Contains("OverrideFlag attribute not found"));
}

// --- BackFillEnabled: t/T on, n/N off, otherwise keeps the account value online only ----------

struct BackFillCase {
    // The flag's value before the parse is part of the case, because some texts leave it as it
    // was.
    XML type;
    bool before;
    const char* text;
    bool expected;
};

class BackFillRule : public ConfigParser, public ::testing::WithParamInterface<BackFillCase> {};

TEST_P(BackFillRule, text_decidesCrossPromotion) {
    const BackFillCase& c = GetParam();
    CorvixAds::isBackFilledEnabled = c.before;
    // Local rows use the online attributes as well; only the stage passed to parse makes them
    // local.
    TestDocument doc(c.type == XML::AGlobal ? TestDocument::AccountAttributes() : TestDocument::OnlineAttributes());
    ASSERT_TRUE(parse(doc.set("BackFillEnabled", c.text), c.type).ok());
    EXPECT_EQ(CorvixAds::isBackFilledEnabled, c.expected);
}

// "false" holds neither t nor n, so it falls under the last rule: a local or account document
// switches the flag off, an online one keeps what was there. Hence Global with "false" stays on
// after on and off after off, while "no" switches it off even online.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackFillRule,
    ::testing::Values(BackFillCase{XML::Local, true, "false", false}, BackFillCase{XML::AGlobal, true, "false", false},
                      BackFillCase{XML::Global, true, "false", true}, BackFillCase{XML::Global, false, "false", false},
                      BackFillCase{XML::Global, true, "no", false}, BackFillCase{XML::AGlobal, false, "No", false},
                      BackFillCase{XML::Local, false, "TRUE", true}),
    [](const auto& info) {
        // The ending tells apart the two online rows that share the text "false".
        return std::string(typeName(info.param.type)) + "_" + nameOf(info.param.text) +
               (info.param.before ? "_wasOn" : "_wasOff");
    });

// --- document types ---------------------------------------------------------------------------

struct TwoElementsCase {
    // The counter before the parse, with the stage and counter that both elements together must
    // leave.
    int loadCounter;
    XML expectedType;
    int expectedCounter;
};

class TwoIdsElements : public ConfigParser, public ::testing::WithParamInterface<TwoElementsCase> {};

// The end steps run after each element, not once per document. The first element's step moves the
// stage from local to account, so the second is read by the account rules.
TEST_P(TwoIdsElements, localDocument_secondReadAsAccount) {
    const TwoElementsCase& c = GetParam();
    CorvixAds::isadIDS_loadcounter = c.loadCounter;
    TestDocument doc(TestDocument::LocalAttributes());
    // The calls after addElement act on the new element, so only the second one carries this
    // PackageJ.
    doc.addElement(TestDocument::AccountAttributes()).set("PackageJ", "http://h/icons/com.second.j.png");
    ASSERT_TRUE(parse(doc, XML::Local).ok());
    EXPECT_EQ(Corvixlocal::xmltype, c.expectedType);
    EXPECT_EQ(CorvixAds::isadIDS_loadcounter, c.expectedCounter);
    // The second element filled the lists, which only account and online elements do.
    EXPECT_EQ(CorvixAds::PackageJ, "http://h/icons/com.second.j.png");
    EXPECT_TRUE(engine::Debug::Contains("localadscomplete"));
    // The account step logs this line only when it moves on to the online stage, which takes a
    // counter of 2. With 0 the stage stays at account.
    EXPECT_EQ(engine::Debug::Contains("Acount type complete"), c.expectedType == XML::Global);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoIdsElements,
                         ::testing::Values(TwoElementsCase{0, XML::AGlobal, 0}, TwoElementsCase{2, XML::Global, 0}),
                         [](const auto& info) { return "loadCounter" + std::to_string(info.param.loadCounter); });

// Skips the account document: parse sets the online stage itself, so the local step's move to the
// account stage does not matter here.
TEST_F(ConfigParser, endSteps_logThenSendAnalyticsEvents) {
    services::FacebookAppEvents::Init();
    ASSERT_TRUE(parse(TestDocument(TestDocument::LocalAttributes()), XML::Local).ok());
    EXPECT_EQ(Corvixlocal::xmltype, XML::AGlobal);
    ASSERT_TRUE(parse(TestDocument(TestDocument::OnlineAttributes()), XML::Global).ok());
    EXPECT_EQ(Corvixlocal::xmltype, XML::Global);
    EXPECT_TRUE(engine::Debug::Contains("Globalxml type complete"));
    // One event for each document, in the order they were parsed.
    EXPECT_EQ(events("flurry"), (std::vector<std::string>{"InGame XML Available", "OnlineGame XML Available"}));
    EXPECT_EQ(events("facebook"), events("flurry"));
    // The Facebook entry also carries a value to sum, which is 1 for the last event.
    EXPECT_EQ(services::ServiceJournal::EntriesOf("facebook").back().args["valueToSum"], 1.0);
}

// The account stage fills only the cross-promotion records. The values set beforehand, and the
// rows named "ignored", show that the others are passed over even when the document has them.
TEST_F(ConfigParser, accountDocument_readsOnlyCrossPromotion) {
    AdIDs::AdmobBannerID = "from-local";
    // With 2 here the end step may move to the online stage and set the counter back to 0.
    CorvixAds::isadIDS_loadcounter = 2;
    TestDocument doc(TestDocument::AccountAttributes());
    doc.set("AdmobBanner", "ignored").set("DN", "ignored").set("GICONUR", "http://h/gif/com.g.anim.gif");
    ASSERT_TRUE(parse(doc, XML::AGlobal).ok());
    EXPECT_EQ(AdIDs::AdmobBannerID, "from-local");
    EXPECT_EQ(ZelAdSdk::AGameUtils::MORE_APPS_DN, "");
    EXPECT_EQ(CorvixAds::arlistgif, std::vector<std::string>{"http://h/gif/com.g.anim.gif"});
    // Only packages A to E go into this text, joined by asterisks with none after the last.
    EXPECT_EQ(CorvixAds::CrossPromoPackages,
              "http://h/icons/com.g.a.png*http://h/icons/com.g.b.png*http://h/icons/com.g.c.png*"
              "http://h/icons/com.g.d.png*http://h/icons/com.g.e.png");
    EXPECT_EQ(Corvixlocal::xmltype, XML::Global);
    EXPECT_EQ(CorvixAds::isadIDS_loadcounter, 0);
}

// Three rules for rows an online document leaves out or a local one may not set: AdmobVideo keeps
// the local value, AdmobBigBanner is emptied, and adDelay is not taken from a local document at
// all.
TEST_F(ConfigParser, onlineDocument_absentRowsKeepOrResetByTheirRule) {
    TestDocument local(TestDocument::LocalAttributes());
    local.set("AdmobVideo", "video-local").set("AdmobBigBanner", "big-local").set("adDelay", "5");
    ASSERT_TRUE(parse(local, XML::Local).ok());
    // The local document says 5, yet the value that was there before stays.
    EXPECT_EQ(AdIDs::AdDelayValue, "1");  // read from online documents only
    ASSERT_TRUE(parse(TestDocument(TestDocument::OnlineAttributes()).set("adDelay", "2.5"), XML::Global).ok());
    EXPECT_EQ(AdIDs::AdmobVideoID, "video-local");
    EXPECT_EQ(AdIDs::AdmobBigBannerID, "");
    EXPECT_EQ(AdIDs::AdDelayValue, "2.5");
    EXPECT_EQ(AdIDs::LeadboltAppTrackerID, "LBT-RSIDE-TEST-0042");
    EXPECT_EQ(ZelAdSdk::AGameUtils::FLURRY_ID, "flurry-1");
    EXPECT_EQ(CorvixAds::AUR, "http://h/account.xml");
}

// A row whose own attribute is absent borrows the value of another one. FBNative_Loading_AllID is
// present here, so its own value wins over FBNativeLoadingID, while the custom loading id still
// borrows and reads "fbloading-1".
TEST_F(ConfigParser, valueOfRows_takeTheOtherAttribute) {
    TestDocument doc(TestDocument::LocalAttributes());
    doc.set("FBNative_Loading_AllID", "own-loading-all");
    ASSERT_TRUE(parse(doc, XML::Local).ok());
    EXPECT_EQ(AdIDs::FBNativeID_All, "fbnative-1");
    EXPECT_EQ(AdIDs::FBNativeLoadingID_All, "own-loading-all");
    EXPECT_EQ(AdIDs::FBNativeLoadingID_Custom, "fbloading-1");
    EXPECT_EQ(AdIDs::FBInterPanel_CustomID, "fbinter-1");
    EXPECT_EQ(AdIDs::AdmobInter_HighID, "inter-1");
}

// --- the first fault stops the parse; what was set before stays -------------------------------

struct FaultCase {
    // A faulty document with one field on either side of the fault. The choice of fields depends
    // on the order in which the parser reads the rows, so moving a row there may call for another
    // field here.
    const char* name;
    TestDocument doc;
    const char* errorPart;
    ZelAdSdk::OptionalText* setBefore;  // a field read before the fault
    ZelAdSdk::OptionalText* setAfter;   // a field read after it
};

class FirstFault : public ConfigParser, public ::testing::WithParamInterface<FaultCase> {};

// Values are written as they are read and are not rolled back. A fault therefore leaves the
// earlier fields filled and the later ones unset.
TEST_P(FirstFault, stopsAtFault_keepsEarlierValues) {
    const FaultCase& c = GetParam();
    const ZelAdSdk::ParseResult r = parse(c.doc, XML::Local);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    EXPECT_TRUE(c.setBefore->has_value());
    EXPECT_FALSE(c.setAfter->has_value());
    // Neither the end steps nor the StartApp preference ran.
    EXPECT_EQ(Corvixlocal::xmltype, XML::Local);
    EXPECT_FALSE(engine::Debug::Contains("localadscomplete"));
    EXPECT_TRUE(services::ServiceJournal::EntriesOf("flurry").empty());
    // The preference is stored only when the whole document went through.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("StartAppID"));
}

// The count "2x" shows that trailing characters are refused instead of being cut off. 2000000000
// fits a 32-bit integer, so only the limit of 1000 stops it from sizing the pop-up lists.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstFault,
    ::testing::Values(
        FaultCase{"mandatory", TestDocument(TestDocument::LocalAttributes()).erase("UnityAdID"), "\"UnityAdID\"",
                  &AdIDs::AdmobBannerID, &AdIDs::StartAppID},
        FaultCase{"valueOfMissing", TestDocument(TestDocument::LocalAttributes()).erase("FBNativeLoadingID"),
                  "\"FBNativeLoadingID\", whose value is needed because \"FBNative_Loading_AllID\" is absent",
                  &AdIDs::FBNativeID_All, &AdIDs::FBNativeExitID_All},
        FaultCase{"popupCountNotDecimal", TestDocument(TestDocument::LocalAttributes()).set("NativePopupCount", "2x"),
                  "not a decimal integer", &AdIDs::AdmobBannerID, &AdIDs::NativeTitle},
        FaultCase{"popupCountNegative", TestDocument(TestDocument::LocalAttributes()).set("NativePopupCount", "-1"),
                  "negative", &AdIDs::AdmobBannerID, &AdIDs::NativeTitle},
        FaultCase{"popupCountHuge", TestDocument(TestDocument::LocalAttributes()).set("NativePopupCount", "2000000000"),
                  "more than 1000", &AdIDs::AdmobBannerID, &AdIDs::NativeTitle}),
    [](const auto& info) { return std::string(info.param.name); });

// The first element is complete, so its values and its stage change to account stay. The second
// fails before its end step, so the counter keeps its 2 and the stage does not move on to online.
TEST_F(ConfigParser, faultInSecondElement_keepsFirstElementAndItsTypeChange) {
    TestDocument doc(TestDocument::LocalAttributes());
    // Takes PackageC from the added account element; the local element stays whole.
    doc.addElement(TestDocument::AccountAttributes()).erase("PackageC");
    CorvixAds::isadIDS_loadcounter = 2;
    const auto r = parse(doc, XML::Local);
    EXPECT_EQ(r.error, "missing mandatory attribute \"PackageC\"");
    EXPECT_EQ(AdIDs::AdmobBannerID, "banner-1");
    EXPECT_EQ(Corvixlocal::xmltype, XML::AGlobal);
    EXPECT_EQ(CorvixAds::isadIDS_loadcounter, 2);
}

TEST_F(ConfigParser, malformedXml_changesNothing) {
    ASSERT_TRUE(parse(TestDocument(TestDocument::LocalAttributes()), XML::Local).ok());
    // Two pugi nodes are equal when they refer to the same node, so the comparison below shows
    // that the earlier document is still the one held.
    const pugi::xml_node before = CorvixAds::xmlObj;
    // The texts are a mismatched end tag, an empty document, a repeated attribute and a second
    // root. pugixml by itself accepts the last two, so they need a check beyond its own parse
    // result.
    for (const char* text : {"<AdConfig><IDs AdmobBanner=\"x\"></AdConfig>", "",
                             "<a><IDs AdmobBanner=\"x\" AdmobBanner=\"y\"/></a>", "<a/><b/>"}) {
        SCOPED_TRACE(text);
        // The successful parse above had moved the stage on to account.
        Corvixlocal::xmltype = XML::Local;
        const auto r = CorvixAds::temp_parsingxml(text);
        EXPECT_NE(r.error.find("not well-formed XML"), std::string::npos) << r.error;
        EXPECT_EQ(AdIDs::AdmobBannerID, "banner-1");
        EXPECT_EQ(CorvixAds::xmlObj, before);
    }
}

// Only IDs elements directly below the root are read. In the second text IDs is the root itself,
// so it does not count either.
TEST_F(ConfigParser, noIdsChild_changesNoRecordButStoresStartAppId) {
    AdIDs::StartAppID = "kept";
    for (const char* text : {"<AdConfig><Other AdmobBanner=\"x\"/></AdConfig>", "<IDs AdmobBanner=\"x\"/>"}) {
        SCOPED_TRACE(text);
        // Finding no element is not a fault: the parse goes through to its end and stores the
        // preference, though no end step changes the stage.
        ASSERT_TRUE(CorvixAds::temp_parsingxml(text).ok());
        EXPECT_FALSE(AdIDs::AdmobBannerID.has_value());
        EXPECT_EQ(Corvixlocal::xmltype, XML::Local);
        EXPECT_EQ(engine::PlayerPrefs::GetString("StartAppID"), "kept");
    }
}

// --- native pop-up ----------------------------------------------------------------------------

TEST_F(ConfigParser, nativePopupCountZero_emptiesListsKeepsChosenGame) {
    // A count of zero leaves no slot to draw from, so the game chosen earlier must survive the
    // parse.
    AdIDs::NativeURL = "com.earlier";
    AdIDs::NativeGameName = "Earlier";
    ASSERT_TRUE(parse(TestDocument(TestDocument::LocalAttributes()).set("NativePopupCount", "0"), XML::Local).ok());
    // The lists now exist but are empty, unlike the unset lists left when the local pop-up is
    // switched off.
    ASSERT_TRUE(CorvixAds::NativeGameNamePopupList.has_value());
    EXPECT_TRUE(CorvixAds::NativeGameNamePopupList->empty());
    EXPECT_TRUE(CorvixAds::NativeGameLinkPopupList->empty());
    EXPECT_EQ(AdIDs::NativeURL, "com.earlier");
    EXPECT_EQ(AdIDs::NativeGameName, "Earlier");
    // Title and body text fall back to these defaults when the document has none.
    EXPECT_EQ(AdIDs::NativeTitle, "New Game Available");
    EXPECT_EQ(AdIDs::NativeBodyText, "Do you want to download a new version ?");
    EXPECT_TRUE(engine::Debug::Contains("AdIDs.NativePopupCount = 0"));
}

// Slot 1 gets neither name nor link, yet it keeps its place in the lists and can be drawn. It then
// leaves both chosen values unset.
TEST_F(ConfigParser, nativePopupList_fillsSlotsAndDrawsOnePair) {
    TestDocument doc(TestDocument::LocalAttributes());
    doc.set("NativePopupCount", "3").set("NativeGameName0", "Zero").set("NativeURL0", "com.zero");
    doc.set("NativeGameName2", "Two").set("NativeURL2", "com.two").set("NativeTitle", "Try this");
    std::set<std::string> drawn;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        // Seeding before each parse makes every draw repeatable; the 40 seeds together must reach
        // all three slots.
        engine::Random::InitState(seed);
        ASSERT_TRUE(parse(doc, XML::Local).ok());
        drawn.insert(AdIDs::NativeURL.value_or("(unset)"));
        // Name and link come from the same slot.
        EXPECT_EQ(AdIDs::NativeGameName.has_value(), AdIDs::NativeURL.has_value());
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"com.zero", "(unset)", "com.two"}));
    EXPECT_EQ(*CorvixAds::NativeGameLinkPopupList,
              (std::vector<ZelAdSdk::OptionalText>{"com.zero", std::nullopt, "com.two"}));
    EXPECT_EQ(AdIDs::NativeTitle, "Try this");
    EXPECT_TRUE(engine::Debug::Contains("NativeGameLinkPopupList[2] = com.two"));
}

// The pop-up values are logged as they are read, so control characters in them must come out as
// visible text such as \x1b.
TEST_F(ConfigParser, documentValuesReachTheLogEscaped) {
    TestDocument doc(TestDocument::LocalAttributes());
    doc.set("NativePopupCount", "1").set("NativeGameName0", "Zero\x1b]0;owned\x07").set("NativeURL0", "com.zero&#10;x");
    ASSERT_TRUE(parse(doc, XML::Local).ok());
    EXPECT_TRUE(engine::Debug::Contains("NativeGameNamePopupList[0] = Zero\\x1b]0;owned\\x07"));
    // Goes through every captured line, since a value might be logged in more than one place.
    for (const std::string& line : engine::Debug::CapturedTexts())
        EXPECT_EQ(line.find_first_of("\n\r\x1b\x07"), std::string::npos) << line;
}

// With the local pop-up off, neither the count nor the slots are read. The count "bad" proves it,
// because reading it would stop the parse with a fault.
TEST_F(ConfigParser, localNativePopupOff_keepsListsButReadsTitle) {
    TestDocument doc(TestDocument::LocalAttributes());
    doc.set("LocalNativePopup", "false").set("NativePopupCount", "bad").set("NativeBodyText", "Body");
    ASSERT_TRUE(parse(doc, XML::Local).ok());
    EXPECT_FALSE(CorvixAds::NativeGameNamePopupList.has_value());
    EXPECT_EQ(AdIDs::NativePopupCount, 0);
    EXPECT_EQ(AdIDs::NativeBodyText, "Body");
}

// --- placement orders -------------------------------------------------------------------------

TEST_F(ConfigParser, orderTexts_splitAtCommasWithoutTrimming) {
    TestDocument doc(TestDocument::LocalAttributes());
    // Placement 0 takes the selection order, 1 the Gp order and 2 the exit order. Splitting "fb,
    // admob" gives "fb" and " admob" with its space kept.
    doc.set("SelectionAdOrder", "fb, admob").set("GpAdOrder", "").set("ExitAdOrder", "unityad,,fb");
    ASSERT_TRUE(parse(doc, XML::Local).ok());
    EXPECT_EQ(order(0, 0), "fb");
    EXPECT_EQ(order(0, 1), " admob");
    EXPECT_EQ(order(0, 2), "no_namefound");
    // An empty order text still makes one empty entry, so position 0 exists and position 1 is the
    // first one missing.
    EXPECT_EQ(order(1, 0), "");
    EXPECT_EQ(order(1, 1), "no_namefound");
    // Two commas in a row leave an empty entry at position 1, so "fb" keeps position 2.
    EXPECT_EQ(order(2, 1), "");
    EXPECT_EQ(order(2, 2), "fb");
    EXPECT_EQ(order(3, 3), "unity");  // banner default
    EXPECT_EQ(order(8, 0), "startapp");
    EXPECT_EQ(order(9, 0), "no_namefound");

    // Setting a placement again moves its entries to the end of the shared list.
    CorvixAds::setdata_orderstring(0, "admob");
    const auto& list = CorvixAds::ni.idnetowrk.adnetwork;
    EXPECT_EQ(list.back().mp_id, 0);
    // Placement 0 had two entries before. A count of one shows that the new order replaces them
    // instead of adding to them.
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto& e) { return e.mp_id == 0; }), 1);
    EXPECT_EQ(order(0, 0), "admob");
}

// --- cross-promotion lists --------------------------------------------------------------------

TEST_F(ConfigParser, crossPromotionOnAndroid_leavesOutInstalledAndNamelessGames) {
    // Games are matched by the product name cut from the address, so com.g.b leaves out the
    // address of package B.
    services::InstalledApps::SetInstalled({"com.g.b"});
    TestDocument doc(TestDocument::AccountAttributes());
    // Without an extension no product name can be cut out, and such an address is left out of the
    // list.
    doc.set("PackageD", "http://h/icons/noextension");
    doc.set("GICONUR", "http://h/gif/com.g.a.gif").set("GICONUR_A", "http://h/gif/com.g.b.gif");
    doc.set("GICONUR_I", "http://h/gif/.gif").set("FullInsterUR_J", "http://h/full/com.g.j.jpg");
    ASSERT_TRUE(parse(doc, XML::AGlobal).ok());
    EXPECT_EQ(CorvixAds::arlist.size(), 8u);  // all but the installed B and the nameless D
    EXPECT_EQ(CorvixAds::arlist.front(), "http://h/icons/com.g.a.png");
    // The second address is left out because com.g.b is installed. The last one has an empty
    // product name, which still counts as a name, so it stays.
    EXPECT_EQ(CorvixAds::arlistgif, (std::vector<std::string>{"http://h/gif/com.g.a.gif", "http://h/gif/.gif"}));
    EXPECT_EQ(CorvixAds::arlistfullinster, std::vector<std::string>{"http://h/full/com.g.j.jpg"});
    EXPECT_EQ(CorvixAds::GUR, "http://h/icons/com.g.j.png");
    // No address is offered although arlist holds eight, so the offer does not draw on that list.
    EXPECT_FALSE(CorvixAds::getaddsurlpackage().has_value());
}

// On desktop the addresses go into the fixed slots of arrpackages, and arlist is left alone, as
// its earlier entry shows.
TEST_F(ConfigParser, crossPromotionOnDesktop_fillsAllTenSlotsButOffersNine) {
    engine::Application::platform = engine::RuntimePlatform::LinuxPlayer;
    CorvixAds::arlist = {"kept"};
    ASSERT_TRUE(parse(TestDocument(TestDocument::AccountAttributes()), XML::AGlobal).ok());
    EXPECT_EQ(CorvixAds::arlist, std::vector<std::string>{"kept"});
    EXPECT_EQ(CorvixAds::arrpackages[9], "http://h/icons/com.g.j.png");
    engine::Random::InitState(1);
    std::set<std::string> offered;
    // With 500 draws, missing one of nine slots is practically impossible, and the fixed seed
    // makes the sequence repeatable.
    for (int i = 0; i < 500; ++i) offered.insert(CorvixAds::getaddsurlpackage().value_or("(unset)"));
    EXPECT_EQ(offered.size(), 9u);
    // The draw does not reach slot 9, which holds package J.
    EXPECT_EQ(offered.count("http://h/icons/com.g.j.png"), 0u);
}

// --- helpers ----------------------------------------------------------------------------------

TEST(CorvixAdsHelpers, decryptID_swapsInnerPairs) {
    engine::testing::TestEngine engine;
    ZelAdSdk::UtilsZelSdk::isDebugOn = true;
    // The first character stays and each following pair is swapped: a, then bc to cb, de to ed and
    // fg to gf.
    EXPECT_EQ(CorvixAds::decryptID("abcdefg"), "acbedgf");
    // The eighth character has no partner and stays in place.
    EXPECT_EQ(CorvixAds::decryptID("abcdefgh"), "acbedgfh");
    EXPECT_EQ(CorvixAds::decryptID("abcde"), "acbed");
    // Five characters still work, but four are too few: the result is empty and an error is
    // logged.
    EXPECT_EQ(CorvixAds::decryptID("abcd"), "");
    EXPECT_TRUE(engine::Debug::Contains("ZEL SDK::Unable to Decrypt ID. Please verify the Encrypted IDs."));
}

// The name runs from the last slash to the last dot, and both must be there. The cut takes no
// notice of what follows the dot, so "com.g.a" without an extension loses its "a".
TEST(CorvixAdsHelpers, GetProductName_lastSegmentWithoutExtension) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"http://h/icons/com.g.a.png", "com.g.a"},
        {"http://h/icons/com.g.a", "com.g"},
        {"http://h/icons/noextension", std::nullopt},
        {"http://h/.png", ""},
        {"com.g.a.png", std::nullopt},
        {"http://h/", std::nullopt},
    };
    for (const auto& [address, expected] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(CorvixAds::GetProductName(address), expected);
    }
}
