/*
 * Turns a command line into one run of the tool and its exit status. Run calls runCommand, which
 * parses the arguments and then starts the console, the encrypt/decrypt filter, the inspector or
 * the validator. Results go to the output stream or a named file, while messages go to the error
 * stream with the prefix "adconfig: ". Run then checks that the output stream took everything, so
 * commands may write to it without testing it themselves.
 */
#include "tools/adconfig/AdconfigCli.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <sstream>

#include "adsdk/StringCipher.h"
#include "engine/core/Debug.h"
#include "tools/adconfig/ConfigInspector.h"
#include "tools/adconfig/ConfigValidator.h"
#include "tools/adconfig/PassPhrase.h"
#include "tools/adconfig/Program.h"
#include "tools/adconfig/TextFile.h"

namespace adconfig {

namespace {

// Kept apart from status 1 so that a script can tell a wrong call or an unusable pass phrase from
// a command that ran and failed.
constexpr int kUsageError = 2;

// Encrypt and decrypt have one instance each, filled by the parser.
struct FilterOptions {
    std::string passphraseFile;
    std::string input;   // empty: standard input
    std::string output;  // empty: standard output
};

// The parser keeps references to these fields and writes them during parse, so the options object
// must outlive that call.
void addFilterOptions(CLI::App& command, FilterOptions& options) {
    command.add_option("--passphrase-file", options.passphraseFile,
                       "File holding the pass phrase (else the environment variable RINGSIDE_CIPHER_PASSPHRASE)");
    command.add_option("-i,--input", options.input, "Read this file instead of standard input");
    command.add_option("-o,--output", options.output, "Write this file (replaced only when complete)");
}

// The steps run in the order pass phrase, input, cipher, output. The whole result is in memory
// before anything is written, so a wrong phrase or unreadable input leaves the output untouched.
int runFilter(bool encrypt, const FilterOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    const PassPhrase phrase = PassPhrase::From(options.passphraseFile);
    if (!phrase.value) {
        // An empty error together with no value means that no source was given at all, so the
        // message names both ways to give one.
        err << "adconfig: "
            << (phrase.error.empty()
                    ? std::string("no pass phrase: give --passphrase-file or set ") + PassPhrase::EnvironmentVariable
                    : phrase.error)
            << '\n';
        return kUsageError;
    }
    auto file = options.input.empty() ? TextFile::ReadStream(in, "standard input") : TextFile::Read(options.input);
    if (!file.error.empty()) {
        err << "adconfig: " << file.error << '\n';
        return 1;
    }
    // The text is used byte for byte: a line break at the end of the input is enciphered with the
    // rest.
    std::string text = std::move(file.content);
    std::string result;
    if (encrypt) {
        // Encrypt reports failure by an exception and Decrypt through its result; both become
        // status 1 here.
        try {
            result = ZelAdSdk::StringCipher::Encrypt(text, *phrase.value);
        } catch (const std::exception& e) {
            err << "adconfig: cannot encipher: " << e.what() << '\n';
            return 1;
        }
    } else {
        ZelAdSdk::CipherResult plain = ZelAdSdk::StringCipher::Decrypt(text, *phrase.value);
        if (!plain.ok()) {
            err << "adconfig: cannot decipher: " << plain.error << '\n';
            return 1;
        }
        result = std::move(plain.text);
    }
    // No line break is added, so the output holds exactly the result. A failed write still returns
    // 0 here; Run sees the stream state and changes the status.
    if (options.output.empty()) {
        out << result << std::flush;
        return 0;
    }
    if (std::string error = TextFile::WriteAtomically(options.output, result); !error.empty()) {
        err << "adconfig: " << error << '\n';
        return 1;
    }
    return 0;
}

// Empty items are dropped and spaces kept: "a,,b" gives "a" and "b", while "a, b" gives "a" and "
// b". An empty text gives an empty list.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

int runCommand(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
    CLI::App app{"Prepares, inspects and validates the ad configuration documents"};
    // Zero is allowed because a call without a command means the console; two commands in one call
    // are refused.
    app.require_subcommand(0, 1);
    app.footer(
        "Without a command, adconfig runs the preparation console: it asks for a pass phrase (not echoed on a\n"
        "terminal) and a line of text, prints the text enciphered and that result deciphered again, and waits\n"
        "for one more line before it ends.\n\n"
        "Exit status: 0 done, 1 the command failed (unreadable or refused file, wrong pass phrase, a document\n"
        "with problems), 2 a usage error or no pass phrase.");

    FilterOptions encryptOptions, decryptOptions;
    auto* encrypt = app.add_subcommand("encrypt", "Encipher standard input to standard output");
    addFilterOptions(*encrypt, encryptOptions);
    auto* decrypt = app.add_subcommand("decrypt", "Decipher standard input to standard output");
    addFilterOptions(*decrypt, decryptOptions);

    std::string platform = "android";
    std::string installed;
    std::uint32_t seed = 0;
    bool enciphered = false;
    std::string inspectPassphraseFile;
    std::vector<std::string> documents;
    auto* inspect = app.add_subcommand("inspect", "Print the records LOCAL [ACCOUNT [ONLINE]] produce, as JSON");
    inspect->add_option("--platform", platform, "Platform branch of the reader")
        ->check(CLI::IsMember({"android", "desktop"}));
    inspect->add_option("--installed", installed, "Packages installed on the device, comma-separated");
    // The option itself is kept because the value cannot tell "--seed 0" from no seed; its count
    // can.
    auto* seedOption = inspect->add_option("--seed", seed, "Seed of the random draws (native pop-up game)");
    inspect->add_flag("--enciphered", enciphered, "The documents are enciphered as shipped");
    inspect->add_option("--passphrase-file", inspectPassphraseFile,
                        "Pass phrase file (else RINGSIDE_CIPHER_PASSPHRASE, else the build's pass phrase)");
    // The position decides the role, so an online document can be given only after a local and an
    // account one.
    inspect->add_option("documents", documents, "LOCAL [ACCOUNT [ONLINE]]")->required()->expected(1, 3);

    std::string type;
    std::string file;
    auto* validate = app.add_subcommand("validate", "List every problem of a configuration document");
    validate
        ->add_option("--type", type,
                     "Document type; by default the file's name gives it (UserDetails.xml local, account.xml, "
                     "online.xml), else online, which checks every group")
        ->check(CLI::IsMember({"local", "account", "online"}));
    validate->add_option("file", file, "The plain XML document")->required();

    try {
        // A request for help also arrives as a ParseError. It exits with 0, whereas "--platform
        // ios" fails the membership check and ends as status 2.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help is a success; every wrong command line is the one usage status.
        return app.exit(e, out, err) == 0 ? 0 : kUsageError;
    }

    // Log lines of the SDK would mix with the tool's own output.
    engine::Debug::Configure(false);

    // This asks about the process's real standard input, not the stream passed in, since echo
    // belongs to the terminal.
    if (app.get_subcommands().empty()) return Program::Main(in, out, err, isatty(STDIN_FILENO) != 0);
    if (encrypt->parsed()) return runFilter(true, encryptOptions, in, out, err);
    if (decrypt->parsed()) return runFilter(false, decryptOptions, in, out, err);

    if (inspect->parsed()) {
        InspectOptions options;
        options.android = platform == "android";
        options.installedPackages = splitList(installed);
        if (seedOption->count() > 0) options.seed = seed;
        options.enciphered = enciphered;
        const PassPhrase phrase = PassPhrase::From(inspectPassphraseFile);
        // Unlike in the filters, a missing phrase is no error here: the value stays unset and the
        // build's own phrase applies. A source that was given but is unreadable or empty still
        // stops the run.
        if (!phrase.error.empty()) {
            err << "adconfig: " << phrase.error << '\n';
            return kUsageError;
        }
        options.passPhrase = phrase.value;
        std::vector<std::string> texts;
        // All documents are read before the first is inspected, so one bad path ends the run
        // without any records printed.
        for (const std::string& path : documents) {
            auto text = TextFile::Read(path);
            if (!text.error.empty()) {
                err << "adconfig: " << text.error << '\n';
                return 1;
            }
            texts.push_back(std::move(text.content));
        }
        nlohmann::json records;
        try {
            records = ConfigInspector::Inspect(texts, options);
        } catch (const std::exception& e) {
            err << "adconfig: " << e.what() << '\n';
            return 1;
        }
        // With the default handler, dump throws on bytes that are not valid UTF-8, and this call
        // is outside the try block. Replacing them keeps the records printable whatever the
        // documents held.
        out << records.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // The records are printed either way; a document that could not be read fails the run.
        const auto& errors = records["errors"];
        for (const auto& e : errors) err << "adconfig: " << e.get<std::string>() << '\n';
        return errors.empty() ? 0 : 1;
    }

    if (validate->parsed()) {
        auto text = TextFile::Read(file);
        if (!text.error.empty()) {
            err << "adconfig: " << text.error << '\n';
            return 1;
        }
        // Stays in force when neither --type nor the file's name decides. An explicit --type wins,
        // and the name is then not looked at.
        DocumentType docType = DocumentType::Online;
        if (type == "local") {
            docType = DocumentType::Local;
        } else if (type == "account") {
            docType = DocumentType::Account;
        } else if (type.empty()) {
            if (auto byName = ConfigValidator::TypeOfFile(file)) {
                docType = *byName;
            } else {
                err << "adconfig: " << file << ": no --type given and the name tells none; checked as an online "
                    << "document\n";
            }
        }
        const auto problems = ConfigValidator::Validate(text.content, docType);
        // Problems are the result of this command, so they go to the output stream, not to the
        // error stream.
        for (const auto& p : problems) out << file << ": " << p << '\n';
        if (problems.empty()) out << file << ": ok\n";
        return problems.empty() ? 0 : 1;
    }
    return 0;
}

}  // namespace

// Whatever the command printed must have reached its destination: a full disk behind standard
// output fails the run instead of leaving a cut document behind a success.
int AdconfigCli::Run(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
    const int status = runCommand(argc, argv, in, out, err);
    // Cleared so that an old value left by earlier work is not given as the reason for a failed
    // flush.
    errno = 0;
    out.flush();
    // The stream state also remembers writes that failed earlier. Then errno may still be 0 here,
    // and the message leaves out the reason.
    if (out) return status;
    const int error = errno;
    err << "adconfig: writing the output failed" << (error ? std::string(": ") + std::strerror(error) : "") << '\n';
    return 1;
}

}  // namespace adconfig
