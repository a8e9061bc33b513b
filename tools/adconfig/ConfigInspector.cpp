/*
 * Feeds the documents to the SDK's static readers in start-up order and collects the static
 * records afterwards as one JSON object. Platform, installed packages, random seed and pass phrase
 * are set first, because reading happens against that shared state. The document type left after
 * one document decides whether the next is taken or listed as skipped. Log capture spans the
 * reading, and a scratch preference store lives for the length of the call.
 */
#include "tools/adconfig/ConfigInspector.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "adsdk/AGameUtils.h"
#include "adsdk/CorvixAds.h"
#include "adsdk/DocumentKind.h"
#include "adsdk/StringCipher.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "services/InstalledApps.h"
#include "tools/adconfig/RecordsJson.h"

namespace adconfig {

namespace {

using ZelAdSdk::AGameUtils;
using ZelAdSdk::CorvixAds;
using ZelAdSdk::DocumentKind;
using ZelAdSdk::XML;

// Stored preferences written while reading (the StartApp identifier) go to a folder of this run,
// never to the user's own store.
class ScratchPreferences {
public:
    // Throws when no folder can be made (TMPDIR missing, read-only or full).
    ScratchPreferences() {
        std::error_code ec;
        const auto base = std::filesystem::temp_directory_path(ec);
        if (ec) throw std::runtime_error("no folder for temporary files: " + ec.message());
        // mkdtemp replaces the six X characters in place, so the string must be writable and holds
        // the real folder name afterwards.
        std::string name = (base / "adconfig-inspect-XXXXXX").string();
        if (!::mkdtemp(name.data()))
            throw std::runtime_error("cannot make a scratch folder in " + base.string() + ": " + std::strerror(errno));
        dir_ = name;
        engine::Application::SetPersistentDataPath(dir_.string());
        engine::PlayerPrefs::Open((dir_ / "prefs.sqlite").string());
    }
    ~ScratchPreferences() {
        // The store is closed before its folder is deleted. The error code form of remove_all
        // reports failure without throwing, which a destructor must not do.
        engine::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // A copy would close the store and delete the folder a second time.
    ScratchPreferences(const ScratchPreferences&) = delete;
    ScratchPreferences& operator=(const ScratchPreferences&) = delete;

private:
    std::filesystem::path dir_;
};

}  // namespace

// The state set and read here belongs to the whole process, so two calls must not run at the same
// time.
nlohmann::json ConfigInspector::Inspect(const std::vector<std::string>& documents, const InspectOptions& options) {
    ScratchPreferences prefs;
    engine::Application::platform =
        options.android ? engine::RuntimePlatform::Android : engine::RuntimePlatform::LinuxPlayer;
    services::InstalledApps::SetInstalled(options.installedPackages);
    if (options.seed) engine::Random::InitState(*options.seed);
    // The same static phrase deciphers the local document and enciphers the plain fetched ones
    // below, so it has to be set before either.
    if (options.passPhrase) AGameUtils::Cipher_Passwords = *options.passPhrase;
    engine::Debug::StartCapture();

    nlohmann::json errors = nlohmann::json::array();
    nlohmann::json skipped = nlohmann::json::array();

    // Start-up: the scene wakes with the local type and reads the shipped document.
    DocumentKind::xmltype = XML::Local;
    if (!documents.empty()) {
        std::string local = documents[0];
        bool readable = true;
        if (options.enciphered) {
            ZelAdSdk::CipherResult plain = ZelAdSdk::StringCipher::Decrypt(local, AGameUtils::Cipher_Passwords);
            // A failed decipher does not end the run. The local text is not parsed, the type stays
            // Local, and the account and online documents then land in the skipped list.
            if (!plain.ok()) {
                errors.push_back("local document: cannot decipher: " + plain.error);
                readable = false;
            }
            local = std::move(plain.text);
        }
        if (readable) {
            if (auto r = CorvixAds::temp_parsingxml(local); !r.ok()) errors.push_back("local document: " + r.error);
        }
    }

    // The two fetched documents, each only at the stage where the scene would ask for it.
    struct Stage {
        const char* name;
        XML type;
        // A reference, so the check in the loop sees the address as it stands at that moment,
        // including a change made by reading the document before.
        const std::string& address;
    };
    const Stage stages[] = {{"account", XML::AGlobal, CorvixAds::AUR}, {"online", XML::Global, CorvixAds::UR}};
    // Index 1 takes the account stage and index 2 the online one; the upper bound keeps i - 1
    // inside the two stages if a caller passes more texts.
    for (std::size_t i = 1; i < documents.size() && i <= 2; ++i) {
        const Stage& stage = stages[i - 1];
        // Skipping is recorded apart from the errors, so it does not make the command line tool
        // fail.
        if (DocumentKind::xmltype != stage.type || stage.address.empty()) {
            skipped.push_back(std::string(stage.name) + " document: not fetched (document type " +
                              RecordsJson::XmlTypeName() + ", address " +
                              (stage.address.empty() ? "empty" : "\"" + stage.address + "\"") + ")");
            continue;
        }
        std::string answer = documents[i];
        if (!options.enciphered) answer = ZelAdSdk::StringCipher::Encrypt(answer, AGameUtils::Cipher_Passwords);
        if (auto r = CorvixAds::init(answer); !r.ok())
            errors.push_back(std::string(stage.name) + " document: " + r.error);
    }

    // The captured log must be fetched while capture is still on, so StopCapture follows this
    // block.
    nlohmann::json out = {
        {"AdIDs", RecordsJson::AdIDs()},
        {"CorvixAds", RecordsJson::CorvixAds()},
        {"AGameUtils", RecordsJson::AGameUtils()},
        {"orders", RecordsJson::Orders()},
        {"xmltype", RecordsJson::XmlTypeName()},
        {"isadIDS_loadcounter", CorvixAds::isadIDS_loadcounter},
        {"errors", std::move(errors)},
        {"skipped", std::move(skipped)},
        {"log", engine::Debug::CapturedTexts()},
    };
    engine::Debug::StopCapture();
    return out;
}

}  // namespace adconfig
