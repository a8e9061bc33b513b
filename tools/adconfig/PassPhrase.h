// Where the tool takes the cipher pass phrase from: a file (its one line) or the environment
// variable RINGSIDE_CIPHER_PASSPHRASE. Never the command line, which other users can read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace adconfig {

struct PassPhrase {
    static constexpr const char* EnvironmentVariable = "RINGSIDE_CIPHER_PASSPHRASE";
    // A pass phrase file longer than this is not one (a device such as /dev/zero never ends).
    static constexpr std::size_t kMaxBytes = 64u << 10;

    std::optional<std::string> value;
    std::string error;  // set when a source was named but could not be read

    // The file wins over the environment; one trailing line break of the file is dropped.
    static PassPhrase From(const std::string& passphraseFile);
};

}  // namespace adconfig
