// Builds configuration documents for tests: the attributes every document type needs, with
// single attributes changed, removed or added, and optionally more than one "IDs" element.
#pragma once

#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace adsdk_test {

// Turns lists of name and value pairs into the XML text of a configuration document, one "IDs"
// element per list under an "AdConfig" root. A test starts from one of the ready attribute sets,
// chains its changes and ends with xml(), which leaves the object as it was and so may be called
// between changes. Changes reach only the newest element, so an element must be finished before
// the next one is added.
class TestDocument {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    // Everything a local or online document must hold (no cross-promotion lists).
    static Attributes LocalAttributes() {
        return {{"AdmobBanner", "banner-1"},
                {"AdmobInter", "inter-1"},
                {"LeadboltAppTrackerID", "LTBR-ISEDT-SE-T0024"},
                {"HeyZapPublisherKey", "heyzap-1"},
                {"FlurryID", "flurry-1"},
                {"GoogleAnalyticsID", "UA-1-1"},
                {"UnityAdID", "1234567"},
                {"StartApp", "200000001"},
                {"FBAnalyticID", "fbapp-1"},
                {"FBNativeID", "fbnative-1"},
                {"FBInterestialID", "fbinter-1"},
                {"FBBannerID", "fbbanner-1"},
                {"ADmobnative", "admobnative-1"},
                {"FBNativeLoadingID", "fbloading-1"},
                {"FBNativeExitID", "fbexit-1"},
                {"FBNativeFailID", "fbfail-1"},
                {"FBNativePauseID", "fbpause-1"},
                {"FBNativeSuccessID", "fbsuccess-1"},
                {"ADMobFill", "true"},
                {"BackFillEnabled", "true"},
                {"PackageA", "http://h/icons/com.g.a.png"},
                {"PackageB", "http://h/icons/com.g.b.png"},
                {"PackageC", "http://h/icons/com.g.c.png"},
                {"PackageD", "http://h/icons/com.g.d.png"},
                {"PackageE", "http://h/icons/com.g.e.png"},
                {"DN", "Maker"},
                {"UR", "http://h/online.xml"},
                {"AUR", "http://h/account.xml"}};
    }
    // Back-fill on, all ten packages.
    static Attributes AccountAttributes() {
        Attributes a = {{"BackFillEnabled", "true"}};
        // The letter is used twice, as it stands and in lower case: 'C' gives "PackageC" and,
        // through 'C' - 'A' + 'a', "com.g.c.png".
        for (char c = 'A'; c <= 'J'; ++c)
            a.emplace_back(std::string("Package") + c,
                           std::string("http://h/icons/com.g.") + static_cast<char>(c - 'A' + 'a') + ".png");
        return a;
    }
    // A local document plus the ten packages, as an online document with back-fill carries.
    static Attributes OnlineAttributes() {
        Attributes a = LocalAttributes();
        // The local set already holds PackageA to PackageE and BackFillEnabled. Taking only F to J
        // keeps those names from appearing twice in one element.
        for (auto& kv : AccountAttributes())
            if (kv.first >= "PackageF" && kv.first <= "PackageJ") a.push_back(kv);
        return a;
    }

    // Starts with one element, so back() in set and erase is valid from the beginning; no method
    // removes an element.
    explicit TestDocument(Attributes first) { elements_.push_back(std::move(first)); }

    // Replaces the value in place, so the attribute keeps its position; an unknown name is
    // appended at the end.
    TestDocument& set(const std::string& name, const std::string& value) {
        for (auto& kv : elements_.back())
            if (kv.first == name) {
                kv.second = value;
                return *this;
            }
        elements_.back().emplace_back(name, value);
        return *this;
    }
    // A name that is not there changes nothing.
    TestDocument& erase(const std::string& name) {
        std::erase_if(elements_.back(), [&](const auto& kv) { return kv.first == name; });
        return *this;
    }
    // Later set/erase calls change this new element.
    TestDocument& addElement(Attributes attributes) {
        elements_.push_back(std::move(attributes));
        return *this;
    }

    // pugixml escapes special characters when it saves, so values may hold '&' or '<' as plain
    // text.
    std::string xml() const {
        pugi::xml_document doc;
        pugi::xml_node root = doc.append_child("AdConfig");
        for (const auto& element : elements_) {
            pugi::xml_node ids = root.append_child("IDs");
            for (const auto& [name, value] : element) ids.append_attribute(name.c_str()) = value.c_str();
        }
        std::ostringstream out;
        doc.save(out, "  ");
        return out.str();
    }

private:
    std::vector<Attributes> elements_;
};

}  // namespace adsdk_test
