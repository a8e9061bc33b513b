// Runs configuration documents through the SDK's own reading code the way the start-up scene
// does, and reports the records they leave behind.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace adconfig {

struct InspectOptions {
    bool android = true;
    std::vector<std::string> installedPackages;
    std::optional<std::uint32_t> seed;
    // The texts are enciphered as shipped; otherwise they are plain XML.
    bool enciphered = false;
    // Overrides the build's pass phrase.
    std::optional<std::string> passPhrase;
};

class ConfigInspector {
public:
    // `documents`: the local document's text, then optionally the account and the online one.
    // The local one goes to temp_parsingxml, the others to init with data, each only when the
    // start-up scene would fetch it (document type and address); plain texts are enciphered in
    // memory first, so they take exactly the path of a fetched answer.
    static nlohmann::json Inspect(const std::vector<std::string>& documents, const InspectOptions& options);
};

}  // namespace adconfig
