/*
 * Takes the pass phrase from the named file, or from the environment when no file is named, and
 * makes an empty phrase an error; with neither source, value and error both stay empty.
 */
#include "tools/adconfig/PassPhrase.h"

#include <cstdlib>

#include "tools/adconfig/TextFile.h"

namespace adconfig {

PassPhrase PassPhrase::From(const std::string& passphraseFile) {
    PassPhrase result;
    if (!passphraseFile.empty()) {
        auto text = TextFile::Read(passphraseFile, kMaxBytes);
        if (!text.error.empty()) {
            result.error = "cannot read the pass phrase file: " + text.error;
            return result;
        }
        std::string phrase = std::move(text.content);
        // The order matters: "abc\r\n" loses both characters and becomes "abc", while "abc\n\n"
        // keeps one line break.
        if (!phrase.empty() && phrase.back() == '\n') phrase.pop_back();
        if (!phrase.empty() && phrase.back() == '\r') phrase.pop_back();
        result.value = std::move(phrase);
    } else if (const char* env = std::getenv(EnvironmentVariable); env) {
        result.value = env;
    }
    if (result.value && result.value->empty()) {
        result.value.reset();
        result.error = "the pass phrase is empty";
    }
    return result;
}

}  // namespace adconfig
