// Where the tool takes the cipher pass phrase from: a file (its one line) or the environment
// variable RINGSIDE_CIPHER_PASSPHRASE. Never the command line, which other users can read.
#pragma once

#include <optional>
#include <string>

namespace adconfig {

struct PassPhrase {
    static constexpr const char* EnvironmentVariable = "RINGSIDE_CIPHER_PASSPHRASE";

    std::optional<std::string> value;
    std::string error;  // set when a source was named but could not be read

    // The file wins over the environment; one trailing line break of the file is dropped.
    static PassPhrase From(const std::string& passphraseFile);
};

}  // namespace adconfig
