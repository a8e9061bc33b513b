// The document tool: the shipped documents as the app reads them, validation of a faulty
// document, the cipher filters and the preparation console, output that never goes through a
// planted link or leaves half a file, and the exit status of every failure.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "adsdk/AGameUtils.h"
#include "adsdk/StringCipher.h"
#include "engine/testing/TestEngine.h"
#include "tools/adconfig/AdconfigCli.h"
#include "tools/adconfig/ConfigInspector.h"
#include "tools/adconfig/ConfigValidator.h"
#include "tools/adconfig/TextFile.h"

namespace fs = std::filesystem;
using adconfig::ConfigValidator;
using adconfig::DocumentType;

namespace {

// The build's asset folder.
fs::path assets() { return fs::path(RINGSIDE_TEST_ASSETS_DIR); }
// The tool's own reader is used. A read error is only a non-fatal failure here, so the calling
// test goes on with whatever content came back.
std::string read(const fs::path& path) {
    auto file = adconfig::TextFile::Read(path.string());
    EXPECT_EQ(file.error, "");
    return file.content;
}
// The enciphered documents as shipped: the local one in StreamingAssets, the two fetched ones
// in the build's server folder.
std::vector<std::string> shippedDocuments() {
    // The order is fixed: local, account, online. Inspect takes the texts by position, and the
    // tests below index them the same way, docs[0] for the local one and plain[2] for the online
    // one.
    return {read(assets() / "StreamingAssets" / "UserDetails.xml"), read(assets() / ".." / "server" / "account.xml"),
            read(assets() / ".." / "server" / "online.xml")};
}

// What one run of the tool left behind: its exit status and everything it wrote to its two output
// streams.
struct Cli {
    int status = 0;
    std::string out, err;
};
// Runs the tool inside the test process, with string streams in place of the standard ones, so a
// test sees status, output and messages without starting a program. The arguments come by value
// because Run gets pointers into these very strings, which must live until it returns.
Cli runCli(std::vector<std::string> args, const std::string& input = "") {
    // The program name has to go in before the pointers are taken: an insert moves the strings,
    // and pointers taken earlier would no longer be valid.
    args.insert(args.begin(), "adconfig");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    std::istringstream in(input);
    std::ostringstream out, err;
    Cli result;
    result.status = adconfig::AdconfigCli::Run(static_cast<int>(argv.size()), argv.data(), in, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

}  // namespace

// Feeds the three documents in their enciphered form and checks the resulting state as JSON, one
// or two values from each area, so that a document that is skipped or read wrongly shows up.
TEST(Inspect, shippedDocuments_readAsAtStartUp) {
    engine::testing::TestEngine engine;
    adconfig::InspectOptions options;
    options.enciphered = true;
    // One of the ten advertised games counts as installed, which is why nine addresses are
    // expected below instead of ten.
    options.installedPackages = {"com.ringside.kickboxer"};
    options.seed = 7;
    const auto json = adconfig::ConfigInspector::Inspect(shippedDocuments(), options);

    // Errors and skipped documents are checked first, and fatally. The JSON is const, and looking
    // up a missing key in a const nlohmann object is not allowed, so the lookups below need a
    // complete run.
    ASSERT_EQ(json["errors"], nlohmann::json::array());
    ASSERT_EQ(json["skipped"], nlohmann::json::array());
    EXPECT_EQ(json["xmltype"], "Global");
    EXPECT_EQ(json["isadIDS_loadcounter"], 2);
    EXPECT_EQ(json["AdIDs"]["AdmobBannerID"], "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(json["AdIDs"]["LeadboltAppTrackerID"], "LBT-RSIDE-TEST-0042");
    EXPECT_EQ(json["AdIDs"]["AdDelayValue"], "1.5");
    // The key has to be present with a JSON null as its value; this is different from an empty
    // string.
    EXPECT_EQ(json["AdIDs"]["AppName"], nullptr);
    EXPECT_EQ(json["AGameUtils"]["MORE_APPS_DN"], "Ringside Games");
    // The report only tells that a pass phrase is set; its value must not appear.
    EXPECT_EQ(json["AGameUtils"]["Cipher_Passwords"], "(set)");
    EXPECT_EQ(json["orders"]["8"][0], "startapp");
    EXPECT_EQ(json["orders"]["3"].size(), 4u);
    const auto& ads = json["CorvixAds"];
    EXPECT_EQ(ads["isBackFilledEnabled"], true);
    EXPECT_EQ(ads["arlist"].size(), 9u);  // ten games, one of them installed
    // The count alone would not show which game was dropped, so each remaining address is checked
    // not to be the installed one.
    for (const auto& address : ads["arlist"])
        EXPECT_EQ(address.get<std::string>().find("kickboxer"), std::string::npos);
    EXPECT_GE(ads["arlistgif"].size(), 3u);
    EXPECT_GE(ads["arlistfullinster"].size(), 2u);
    EXPECT_TRUE(ads["UR"].get<std::string>().ends_with("/online.xml"));
    EXPECT_EQ(ads["NativeGameLinkPopupList"].size(), 4u);
}

// Deciphers the shipped documents first and passes them as plain text, so the result must match
// what the enciphered ones give: same type, same counter, no errors.
TEST(Inspect, plainDocuments_takeTheFetchedPath) {
    engine::testing::TestEngine engine;
    std::vector<std::string> plain;
    for (const auto& text : shippedDocuments()) {
        auto r = ZelAdSdk::StringCipher::Decrypt(text, ZelAdSdk::AGameUtils::Cipher_Passwords);
        // Fatal, because an empty or damaged text would make every later check fail for a reason
        // that has nothing to do with Inspect.
        ASSERT_TRUE(r.ok()) << r.error;
        plain.push_back(r.text);
    }
    adconfig::InspectOptions options;
    // Without Android no installed game is filtered out. Index 9 below exists only when all ten
    // packages are kept.
    options.android = false;
    const auto json = adconfig::ConfigInspector::Inspect(plain, options);
    ASSERT_EQ(json["errors"], nlohmann::json::array());
    // Enciphered in memory, then deciphered by init: the parser saw the document unchanged.
    EXPECT_EQ(json["CorvixAds"]["dataObj"], plain[2]);
    EXPECT_EQ(json["CorvixAds"]["isDataRead"], true);
    EXPECT_EQ(json["isadIDS_loadcounter"], 2);
    EXPECT_EQ(json["xmltype"], "Global");
    // Desktop: the ten packages go unfiltered into the slots.
    EXPECT_NE(json["CorvixAds"]["arrpackages"][9].get<std::string>().find("wrestlingstars"), std::string::npos);
}

// Only the account document is faulty. The local one before it must still take effect, and the
// online one after it must be reported as skipped, not as a second error.
TEST(Inspect, faultyAccountDocument_reportedAndOnlineNotFetched) {
    engine::testing::TestEngine engine;
    const auto docs = shippedDocuments();
    auto local = ZelAdSdk::StringCipher::Decrypt(docs[0], ZelAdSdk::AGameUtils::Cipher_Passwords);
    ASSERT_TRUE(local.ok());
    // The account text has its IDs element but no PackageA. The online text is just an empty root,
    // which would be faulty too, yet it must not add an error because it is never reached.
    const auto json = adconfig::ConfigInspector::Inspect(
        {local.text, "<AdConfig><IDs BackFillEnabled=\"true\"/></AdConfig>", "<AdConfig/>"}, {});
    ASSERT_EQ(json["errors"].size(), 1u);
    EXPECT_EQ(json["errors"][0], "account document: missing mandatory attribute \"PackageA\"");
    // A run with sound documents ends with "Global"; here the type stays at the value from before
    // the account document was applied.
    EXPECT_EQ(json["xmltype"], "AGlobal");
    EXPECT_EQ(json["isadIDS_loadcounter"], 2);
    ASSERT_EQ(json["skipped"].size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test: the reason that
    // follows in the message is left open.
    EXPECT_EQ(json["skipped"][0].get<std::string>().rfind("online document: not fetched", 0), 0u);
}

// The plain sources must validate with an empty list, each under its own type. Other tests rely on
// this when they insert one fault into such a document and expect one problem.
TEST(Validate, shippedSources_haveNoProblem) {
    const fs::path plain = assets() / "config-plain";
    EXPECT_EQ(ConfigValidator::Validate(read(plain / "UserDetails.xml"), DocumentType::Local),
              std::vector<std::string>{});
    EXPECT_EQ(ConfigValidator::Validate(read(plain / "server" / "account.xml"), DocumentType::Account),
              std::vector<std::string>{});
    EXPECT_EQ(ConfigValidator::Validate(read(plain / "server" / "online.xml"), DocumentType::Online),
              std::vector<std::string>{});
}

// One document with twelve separate faults, to show that validation goes on after the first one
// and reports them all together.
TEST(Validate, faultyDocument_everyProblemInOneRun) {
    // Some faults are subtle. NativePopupCount="2" asks for the pairs 0 and 1, and only NativeURL1
    // is absent. "maybe" contains neither t nor f, and "false" contains neither t nor n. "fb,
    // admob" splits at the comma into "fb" and " admob", with the space kept. "abc" has 3
    // characters where 5 are needed.
    const std::string doc = R"(<AdConfig><IDs
        AdmobInter="i" LeadboltAppTrackerID="abc" HeyZapPublisherKey="h" FlurryID="f" GoogleAnalyticsID="g"
        UnityAdID="u" StartApp="s" FBAnalyticID="a" FBNativeID="n" FBInterestialID="x" FBBannerID="b"
        ADmobnative="m" FBNativeExitID="e" FBNativeFailID="f" FBNativePauseID="p" FBNativeSuccessID="s"
        ADMobFill="yes" FBDelayFill="1" AD_RoundRobin="false" OverrideFlag="maybe"
        SelectionAdOrder="fb, admob" GpAdOrder="fb,mopub" NativePopupCount="2" NativeGameName0="G" NativeURL0="com.g"
        NativeGameName1="H" BackFillEnabled="false"
        PackageA="http://h/com.a.png" PackageB="http://h/noext" PackageC="http://h/c.png" PackageD="http://h/d.png"
        PackageE="http://h/e.png" PackageF="http://h/f.png" GICONUR="http://h/.gif"
        DN="d" UR="u" AUR="a"/></AdConfig>)";
    const auto problems = ConfigValidator::Validate(doc, DocumentType::Online);
    const char* expected[] = {
        "missing mandatory attribute \"AdmobBanner\"",
        "\"LeadboltAppTrackerID\" is shorter than 5 characters",
        "missing \"FBNativeLoadingID\": \"FBNative_Loading_AllID\" is absent",
        "missing \"FBNativeLoadingID\": \"FBNative_Loading_CustomID\" is absent",
        "\"ADMobFill\" = \"yes\" reads false",
        "\"FBDelayFill\" = \"1\" reads false",
        "\"SelectionAdOrder\" has a space in \" admob\"",
        "\"GpAdOrder\" names an unknown network \"mopub\"",
        "missing \"NativeURL1\"",
        "\"OverrideFlag\" = \"maybe\" holds neither t nor f",
        "\"BackFillEnabled\" = \"false\" holds neither t nor n",
        "\"PackageB\" = \"http://h/noext\" has no product name",
    };
    // The problems are joined into one text so that each expected part can be found whatever the
    // order of the list.
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    for (const char* part : expected) EXPECT_NE(all.find(part), std::string::npos) << part << "\nin:\n" << all;
    // The search above only proves that nothing is missing; the count proves that nothing was
    // reported beyond the twelve. A new rule in the validator that this document breaks needs a
    // new entry in the list.
    EXPECT_EQ(problems.size(), std::size(expected)) << all;
    // Back-fill is off here, so the lists (GICONUR) are not checked; "false" flags are fine.
    EXPECT_EQ(all.find("AD_RoundRobin"), std::string::npos);
    EXPECT_EQ(all.find("GICONUR"), std::string::npos);
}

// Two ways to get a huge report: the same fault in thousands of elements, and thousands of
// different faults. The first must fold into one line per fault, the second must stop at a limit.
TEST(Validate, repeatedProblemsOnce_withACount_andTheOutputBounded) {
    std::string many = "<AdConfig>";
    for (int i = 0; i < 5000; ++i) many += "<IDs/>";
    many += "</AdConfig>";
    const auto problems = ConfigValidator::Validate(many, DocumentType::Online);
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0], "5000 \"IDs\" elements: a document normally has one");
    // The first element is named and the others counted: 1 + 4999 makes the 5000 elements written
    // above.
    EXPECT_EQ(problems[1], "IDs element 1 and 4999 more: missing mandatory attribute \"AdmobBanner\"");
    EXPECT_LT(problems.size(), 60u);

    // Problems that all differ: only the first kinds are listed, the rest counted.
    std::string distinct = "<AdConfig>";
    // Each element carries a different value, x0 to x2999, so the messages differ and cannot be
    // folded into one.
    for (int i = 0; i < 3000; ++i) distinct += "<IDs ADMobFill=\"x" + std::to_string(i) + "\"/>";
    distinct += "</AdConfig>";
    const auto bounded = ConfigValidator::Validate(distinct, DocumentType::Online);
    // 1000 listed problems and one closing line that counts the rest.
    EXPECT_EQ(bounded.size(), 1001u);
    EXPECT_NE(bounded.back().find("more problems not listed"), std::string::npos) << bounded.back();
}

// Puts one bad piece of text at a time into an otherwise sound document, so the single problem
// reported must come from that piece.
TEST(Validate, textTheAppCannotUse_isAProblem_table) {
    const std::string ok = read(assets() / "config-plain" / "UserDetails.xml");
    const std::string value = "AdmobBanner=\"";
    // The position just after the opening quote of the value, where the cases are inserted.
    const std::size_t at = ok.find(value) + value.size();
    // When the attribute is not found, find returns npos, and adding the 13 characters of the
    // search text wraps around to 12. The comparison therefore uses the same wrapped sum instead
    // of npos itself.
    ASSERT_NE(at, std::string::npos + value.size());
    struct Case {
        const char* inserted;
        const char* problem;
    } const cases[] = {
        {"caf\xe9", "not valid UTF-8"},   // Latin-1
        {"\xc0\xaf", "not valid UTF-8"},  // overlong "/"
        {"ab&#0;cd", "character reference to NUL (&#0;) at line"},
        {"ab&#x000;cd", "character reference to NUL (&#0;) at line"},
    };
    for (const Case& c : cases) {
        // The original value stays behind the inserted text, so the attribute is never empty or
        // too short because of the test.
        const std::string doc = ok.substr(0, at) + c.inserted + ok.substr(at);
        const auto problems = ConfigValidator::Validate(doc, DocumentType::Local);
        ASSERT_EQ(problems.size(), 1u) << c.inserted;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
    // References to other characters are fine: these two stand for "0" and "A". The digit zero as
    // a character must not be confused with NUL.
    EXPECT_EQ(ConfigValidator::Validate(ok.substr(0, at) + "&#48;&#x41;" + ok.substr(at), DocumentType::Local),
              std::vector<std::string>{});
}

// UserDetails.xml and account.xml are recognised by name and need no --type. A name that tells
// nothing falls back to the online type, with a note on stderr.
TEST(Validate, withoutType_theFileNameGivesIt_elseTheToolSaysWhatItAssumed) {
    engine::testing::TestEngine engine;
    const fs::path plain = assets() / "config-plain";
    const Cli local = runCli({"validate", (plain / "UserDetails.xml").string()});
    EXPECT_EQ(local.status, 0) << local.out;
    // No note may appear when the type came from the file name.
    EXPECT_EQ(local.err, "");
    EXPECT_EQ(runCli({"validate", (plain / "server" / "account.xml").string()}).status, 0);
    // The same content under a name that gives no type; only the name differs from the run above.
    const fs::path copy = engine.persistentDir() / "draft.xml";
    fs::copy_file(plain / "UserDetails.xml", copy);
    const Cli assumed = runCli({"validate", copy.string()});
    EXPECT_EQ(assumed.status, 1);  // a local document lacks what an online one must have
    EXPECT_NE(assumed.err.find("checked as an online document"), std::string::npos) << assumed.err;
}

// Problems found by validate belong to its normal output, each with the path in front, and the
// status alone tells a script whether there were any.
TEST(Validate, cliExitStatus_oneWhenAnyProblem) {
    engine::testing::TestEngine engine;
    const fs::path bad = engine.persistentDir() / "bad.xml";
    // WriteAtomically returns an error text, and an empty one means success.
    ASSERT_EQ(adconfig::TextFile::WriteAtomically(bad.string(), "<AdConfig><IDs BackFillEnabled=\"t\"/></AdConfig>"),
              "");
    const Cli failing = runCli({"validate", "--type", "account", bad.string()});
    EXPECT_EQ(failing.status, 1);
    EXPECT_NE(failing.out.find(bad.string() + ": missing mandatory attribute \"PackageA\""), std::string::npos);
    const Cli passing =
        runCli({"validate", "--type", "local", (assets() / "config-plain" / "UserDetails.xml").string()});
    EXPECT_EQ(passing.status, 0) << passing.out;
}

// Reads the raw bytes without TextFile, so the checks on written files do not depend on the code
// they test. A file that cannot be opened gives an empty string.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
// Directory iteration has no defined order, hence the sort before the lists are compared. Links
// are listed under their own names, and a leftover temporary file would show up as well.
std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A link at a predictable temporary name must not matter, and a link at the output name must be
// refused. In both cases the file the links point to keeps its content.
TEST(SafeOutput, plantedLinks_areNeverWrittenThrough) {
    engine::testing::TestEngine engine;
    const fs::path dir = engine.persistentDir() / "out";
    fs::create_directory(dir);
    const fs::path victim = engine.persistentDir() / "victim";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before anything reads it. The other tests write their small files the same way.
    std::ofstream(victim) << "keep me";
    ::setenv("RINGSIDE_CIPHER_PASSPHRASE", "Sixteen chars!!!", 1);
    const std::string enciphered = runCli({"encrypt"}, "secret text").out;
    // The old fixed temporary name, and the output name itself, both planted as links.
    fs::create_symlink(victim, dir / ".plain.txt.part");
    const Cli viaTemp = runCli({"decrypt", "-o", (dir / "plain.txt").string()}, enciphered);
    EXPECT_EQ(viaTemp.status, 0) << viaTemp.err;
    EXPECT_EQ(slurp(dir / "plain.txt"), "secret text");
    fs::create_symlink(victim, dir / "link.txt");
    const Cli viaTarget = runCli({"decrypt", "-o", (dir / "link.txt").string()}, enciphered);
    // Refused with an error, not replaced: the link is still a link afterwards, as checked below.
    EXPECT_EQ(viaTarget.status, 1);
    EXPECT_NE(viaTarget.err.find("is a symbolic link; not replaced"), std::string::npos) << viaTarget.err;
    EXPECT_EQ(slurp(victim), "keep me");
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    // Nothing but what was there and the one output: no temporary left behind.
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{".plain.txt.part", "link.txt", "plain.txt"}));
    ::unsetenv("RINGSIDE_CIPHER_PASSPHRASE");
}

// Replacing a file must keep its permission bits, and a write that fails must leave the old file
// as it was.
TEST(SafeOutput, aReplacedFileKeepsItsMode_aFullDiskLeavesTheOldContentAndNoTemporary) {
    engine::testing::TestEngine engine;
    const fs::path dir = engine.persistentDir() / "out";
    fs::create_directory(dir);
    const fs::path target = dir / "doc.txt";
    ASSERT_EQ(adconfig::TextFile::WriteAtomically(target.string(), "old"), "");
    ::chmod(target.c_str(), 0640);
    ASSERT_EQ(adconfig::TextFile::WriteAtomically(target.string(), "new"), "");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask leaves out the file type bits of st_mode, so only the permissions are compared.
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // A file size limit stands in for a full disk: the write fails part-way.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with the error "File too large" instead, which is what the test needs.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again after the write.
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // 1 MiB against a limit of 4096 bytes, so the failure comes after the writing has begun. The
    // limit holds for the whole process and is lifted before the checks.
    const std::string error = adconfig::TextFile::WriteAtomically(target.string(), std::string(1 << 20, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(slurp(target), "new");
    EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"doc.txt"}));
}

// Every way a command can fail ends with a message on stderr and a non-zero status.
TEST(ExitStatus, everyFailureIsReported_table) {
    engine::testing::TestEngine engine;
    const fs::path dir = engine.persistentDir();
    const fs::path phrase = dir / "phrase";
    std::ofstream(phrase) << "Sixteen chars!!!";
    const fs::path plain = dir / "plain.txt";
    std::ofstream(plain) << "text";
    const fs::path notXml = dir / "junk.xml";
    std::ofstream(notXml) << "not a document";
    const fs::path fifo = dir / "fifo";
    // Opening a FIFO for writing normally waits for a reader, and there is none here. The tool has
    // to notice the file type instead of hanging the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string local = (assets() / "StreamingAssets" / "UserDetails.xml").string();
    const std::string wrongPhrase = (dir / "wrong").string();
    std::ofstream(wrongPhrase) << "not the pass phrase";
    const std::string pf = phrase.string();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;  // part of the message
    };
    // In this table status 2 stands for a bad option or a pass phrase that cannot be read, and
    // status 1 for a failure with the documents or files. A wrong pass phrase that reads well is
    // therefore 1, as it only fails when deciphering.
    const Case cases[] = {
        {{"encrypt", "--passphrase-file", pf, "-i", plain.string(), "-o", dir.string()}, 1, "is a directory"},
        {{"encrypt", "--passphrase-file", pf, "-i", plain.string(), "-o", fifo.string()}, 1, "is a FIFO"},
        {{"encrypt", "--passphrase-file", pf, "-i", dir.string()}, 1, "is a directory"},
        {{"decrypt", "--passphrase-file", pf, "-i", (dir / "absent").string()}, 1, "No such file"},
        {{"decrypt", "--passphrase-file", pf, "-i", plain.string()}, 1, "cannot decipher"},
        {{"encrypt", "--passphrase-file", (dir / "absent").string()}, 2, "cannot read the pass phrase file"},
        {{"inspect", "--enciphered", "--passphrase-file", wrongPhrase, local}, 1, "local document: cannot decipher"},
        {{"inspect", "--enciphered", "--passphrase-file", (dir / "absent").string(), local}, 2, "pass phrase"},
        {{"inspect", notXml.string()}, 1, "local document: not well-formed XML"},
        {{"inspect", dir.string()}, 1, "is a directory"},
        {{"validate", dir.string()}, 1, "is a directory"},
        {{"validate", "--type", "nonsense", plain.string()}, 2, "--type"},
        // Devices that never end are read no further than a document or a pass phrase can be.
        {{"encrypt", "--passphrase-file", pf, "-i", "/dev/zero"}, 1, "/dev/zero: larger than"},
        {{"encrypt", "--passphrase-file", "/dev/zero"}, 2, "/dev/zero: larger than 64 KiB"},
        {{"validate", "/dev/zero"}, 1, "/dev/zero: larger than"},
    };
    for (const Case& c : cases) {
        const Cli run = runCli(c.args);
        // The command line is put together only for the failure message, since all rows share the
        // same two checks.
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        EXPECT_EQ(run.status, c.status) << shown << "\n" << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << shown << "\nstderr: " << run.err;
    }
}

// Output that does not reach its file (a full disk behind standard output) fails the run, whatever
// the command; standard input is read no further than a document can be.
TEST(ExitStatus, outputThatCannotBeWritten_orInputBeyondADocument_failsTheRun) {
    // Writes to /dev/full fail as on a full disk. The device is not there on every system, so the
    // test is skipped without it.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    engine::testing::TestEngine engine;
    const fs::path phrase = engine.persistentDir() / "phrase";
    std::ofstream(phrase) << "Sixteen chars!!!";
    const std::string local = (assets() / "StreamingAssets" / "UserDetails.xml").string();
    const std::vector<std::vector<std::string>> commands = {
        {"encrypt", "--passphrase-file", phrase.string()},
        {"inspect", "--enciphered", local},
        {"validate", "--type", "local", phrase.string()},
        {"--help"},
    };
    // Each command is copied because the program name is inserted in front; the trace above the
    // insert still names the command itself.
    for (auto args : commands) {
        SCOPED_TRACE(args[0]);
        args.insert(args.begin(), "adconfig");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        // Only encrypt takes its text from this stream; inspect and validate name a file, and
        // --help needs no input.
        std::istringstream in(std::string(100000, 'x'));
        // Short output can stay in the stream's buffer, so the failure may show only when it is
        // flushed. The tool has to flush and check the stream before it settles its status.
        std::ofstream full("/dev/full");
        std::ostringstream err;
        EXPECT_EQ(adconfig::AdconfigCli::Run(static_cast<int>(argv.size()), argv.data(), in, full, err), 1);
        // The status alone would not be enough: the pass phrase file given to validate is no
        // document, so that run ends with 1 anyway. The message shows that the failed output was
        // noticed.
        EXPECT_NE(err.str().find("adconfig: writing the output failed"), std::string::npos) << err.str();
    }
    // One byte more than a document may have, the smallest input that must be refused. Nothing may
    // reach the output, not even a part.
    const Cli tooMuch = runCli({"encrypt", "--passphrase-file", phrase.string()},
                               std::string(adconfig::TextFile::kMaxDocumentBytes + 1, 'x'));
    EXPECT_EQ(tooMuch.status, 1);
    EXPECT_NE(tooMuch.err.find("standard input: larger than"), std::string::npos) << tooMuch.err;
    EXPECT_EQ(tooMuch.out, "");
}

// TMPDIR names a regular file, so no temporary folder can be created there. The run must end with
// a message about it.
TEST(ExitStatus, inspectWithoutAUsableTemporaryFolder_failsAtOnce) {
    engine::testing::TestEngine engine;
    const fs::path notAFolder = engine.persistentDir() / "file";
    std::ofstream(notAFolder) << "x";
    const std::string local = (assets() / "StreamingAssets" / "UserDetails.xml").string();
    ::setenv("TMPDIR", notAFolder.c_str(), 1);
    const Cli run = runCli({"inspect", "--enciphered", local});
    ::unsetenv("TMPDIR");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("temporary"), std::string::npos) << run.err;
}

// A round trip with the pass phrase taken once from a file and once from the environment; both
// must give the same key, or the decryption below fails.
TEST(CipherFilters, encryptThenDecrypt_passPhraseFromFileOrEnvironmentOnly) {
    engine::testing::TestEngine engine;
    const fs::path phrase = engine.persistentDir() / "phrase";
    // The file ends with a line break, as most editors leave it.
    ASSERT_EQ(adconfig::TextFile::WriteAtomically(phrase.string(), "Sixteen chars!!!\n"), "");
    const std::string text = "line one\nline two\n";
    const Cli enciphered = runCli({"encrypt", "--passphrase-file", phrase.string()}, text);
    ASSERT_EQ(enciphered.status, 0) << enciphered.err;
    // The trailing line break of the file is not part of the pass phrase.
    EXPECT_EQ(ZelAdSdk::StringCipher::Decrypt(enciphered.out, "Sixteen chars!!!").text, text);

    ::setenv("RINGSIDE_CIPHER_PASSPHRASE", "Sixteen chars!!!", 1);
    const Cli deciphered = runCli({"decrypt"}, enciphered.out);
    EXPECT_EQ(deciphered.status, 0);
    EXPECT_EQ(deciphered.out, text);
    ::setenv("RINGSIDE_CIPHER_PASSPHRASE", "wrong phrase", 1);
    // A wrong pass phrase must give an error status, not garbled text with status 0.
    EXPECT_EQ(runCli({"decrypt"}, enciphered.out).status, 1);

    ::unsetenv("RINGSIDE_CIPHER_PASSPHRASE");
    const Cli noPhrase = runCli({"encrypt"}, text);
    EXPECT_EQ(noPhrase.status, 2);
    // The message names the variable, so the user learns how to supply the pass phrase.
    EXPECT_NE(noPhrase.err.find("RINGSIDE_CIPHER_PASSPHRASE"), std::string::npos);
    // The pass phrase as a plain argument is not accepted.
    EXPECT_NE(runCli({"encrypt", "--passphrase", "inline"}, text).status, 0);
}

TEST(Console, describedInTheHelp) {
    const Cli help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Without a command, adconfig runs the preparation console"), std::string::npos) << help.out;
}

// Checks the whole dialogue character by character, apart from the enciphered string, which is
// checked by deciphering it.
TEST(Console, promptsAndOutput_asTheToolPrintsThem) {
    // No command starts the console. The three input lines are the pass phrase, the text and an
    // empty line for the closing prompt.
    const Cli run = runCli({}, "pass phrase\nHello, ring!\n\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string head =
        "Please enter a password to use:\nPlease enter a string to encrypt:\n\nYour encrypted string is:\n";
    ASSERT_EQ(run.out.rfind(head, 0), 0u) << run.out;
    // The enciphered string is the single line after the fixed head, up to the next line break.
    const std::size_t end = run.out.find('\n', head.size());
    const std::string encrypted = run.out.substr(head.size(), end - head.size());
    EXPECT_EQ(ZelAdSdk::StringCipher::Decrypt(encrypted, "pass phrase").text, "Hello, ring!");
    // The rest starts at that line break, so nothing between the enciphered string and the end of
    // the output goes unchecked.
    EXPECT_EQ(run.out.substr(end), "\n\nYour decrypted string is:\nHello, ring!\n\nPress any key to exit...\n");
}
