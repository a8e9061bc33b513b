// Feeds arbitrary text to the configuration document reader as each document type, on both
// platform branches, and to the document validator. The first two bytes pick the type, the
// platform and the fetch counter; the rest is the document. Records carry over between inputs,
// as they do between the three documents of a launch.
#include <cstdint>
#include <string>

#include "adsdk/CorvixAds.h"
#include "adsdk/DocumentKind.h"
#include "engine/core/Debug.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "services/InstalledApps.h"
#include "tools/adconfig/ConfigValidator.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::Configure(false);
    // The StartApp identifier is stored after every good parse; an in-memory store keeps it fast.
    engine::PlayerPrefs::Open(":memory:");
    services::InstalledApps::SetInstalled({"com.g.b", "com.ringside.kickboxer"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ZelAdSdk::XML;
    if (size < 2) return 0;
    static constexpr XML kTypes[] = {XML::Local, XML::AGlobal, XML::Global};
    ZelAdSdk::DocumentKind::xmltype = kTypes[data[0] % 3];
    engine::Application::platform =
        (data[0] & 0x10) ? engine::RuntimePlatform::LinuxPlayer : engine::RuntimePlatform::Android;
    ZelAdSdk::CorvixAds::isadIDS_loadcounter = data[1] % 3;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    ZelAdSdk::CorvixAds::temp_parsingxml(text);
    ZelAdSdk::CorvixAds::getaddsurlpackage();
    adconfig::ConfigValidator::Validate(text, static_cast<adconfig::DocumentType>(data[1] % 3));
    return 0;
}
