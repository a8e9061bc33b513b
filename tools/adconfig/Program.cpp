/*
 * Runs one round trip on the console: it reads a pass phrase and a text, one line each, enciphers
 * the text, deciphers the result with the same pass phrase and prints both.
 */
#include "tools/adconfig/Program.h"

#include <stdexcept>
#include <string>

#include "adsdk/StringCipher.h"
#include "tools/adconfig/TerminalEcho.h"

namespace adconfig {

namespace {
// One line without its line break (a Windows "\r\n" included).
std::string readLine(std::istream& in) {
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}
}  // namespace

int Program::Main(std::istream& in, std::ostream& out, std::ostream& err, bool hidePassPhrase) {
    out << "Please enter a password to use:\n" << std::flush;
    std::string password;
    {
        // The inner block ends the guard as soon as the pass phrase is read, so the text typed
        // next is echoed again.
        TerminalEcho quiet(hidePassPhrase);
        password = readLine(in);
    }
    out << "Please enter a string to encrypt:\n" << std::flush;
    const std::string plainText = readLine(in);

    std::string encrypted;
    try {
        encrypted = ZelAdSdk::StringCipher::Encrypt(plainText, password);
    } catch (const std::exception& e) {
        // Only an exception from Encrypt leads to 1; a failed Decrypt is printed in brackets and
        // the run still returns 0.
        err << "adconfig: cannot encipher: " << e.what() << '\n';
        return 1;
    }
    const ZelAdSdk::CipherResult decrypted = ZelAdSdk::StringCipher::Decrypt(encrypted, password);
    out << "\nYour encrypted string is:\n" << encrypted << "\n\nYour decrypted string is:\n";
    out << (decrypted.ok() ? decrypted.text : "(" + decrypted.error + ")") << "\n\nPress any key to exit...\n"
        << std::flush;
    readLine(in);
    return 0;
}

}  // namespace adconfig
