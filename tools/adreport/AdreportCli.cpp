/*
 * Runs one pass over the journals and turns it into a printed table, a suggested order per
 * placement and, when a base document is given, an edited copy of that document. All journals feed
 * one JournalStats, whose placements then drive both the table and the suggestions. The base
 * document is read before the suggestions, because the orders it holds are their starting point.
 * The output file is touched only after the edited text has passed the validator.
 */
#include "tools/adreport/AdreportCli.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "tools/adconfig/ConfigValidator.h"
#include "tools/adconfig/TextFile.h"
#include "tools/adreport/DocumentOrders.h"
#include "tools/adreport/JournalStats.h"
#include "tools/adreport/OrderAdvisor.h"

namespace adreport {

namespace {

// Takes a fraction, not a percentage: 0.256 prints as "25.6 %".
std::string percent(double rate) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << rate * 100.0 << " %";
    return text.str();
}

// A negative value is MedianFillSeconds' mark for "no timed fill", so it prints as a dash instead
// of a time.
std::string seconds(double value) {
    if (value < 0) return "-";
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << value;
    return text.str();
}

void printTable(const JournalStats& stats, std::ostream& out) {
    out << std::left << std::setw(12) << "placement" << std::setw(12) << "network" << std::right << std::setw(10)
        << "requests" << std::setw(8) << "fills" << std::setw(8) << "shows" << std::setw(11) << "fill rate"
        << std::setw(11) << "show rate" << std::setw(15) << "median fill s" << std::setw(8) << "capped"
        << "\n";
    for (const auto& [placement, networks] : stats.Placements())
        for (const auto& [network, n] : networks)
            out << std::left << std::setw(12) << placement << std::setw(12) << network << std::right << std::setw(10)
                << n.requests << std::setw(8) << n.fills << std::setw(8) << n.shows << std::setw(11)
                << percent(n.FillRate()) << std::setw(11) << percent(n.ShowRate()) << std::setw(15)
                << seconds(n.MedianFillSeconds()) << std::setw(8) << n.capped << "\n";
    out << stats.Records() << " records";
    if (stats.Skipped()) out << ", " << stats.Skipped() << " lines skipped (not journal records)";
    out << "\n";
}

// Compares the files themselves, not the spelling of their paths, so "a.xml" and "./a.xml" match,
// as does a link to the same file. An output that does not exist yet, or a lookup that fails,
// counts as a different file.
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace

int AdreportCli::Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Reads impression journals and suggests a network order per placement"};
    std::vector<std::string> journals;
    std::string base, output;
    app.add_option("journals", journals, "Impression journals (impressions.jsonl of one or many devices)")->required();
    auto* baseOption = app.add_option("--base", base, "A plain configuration document whose orders to replace");
    auto* outOption = app.add_option("-o,--output", output, "Where the document with the suggested orders goes");
    // Each option needs the other, so giving just one is a parse error.
    baseOption->needs(outOption);
    outOption->needs(baseOption);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports a help request as a ParseError too, with exit code 0; other codes are
        // folded into 2.
        return app.exit(e, out, err) == 0 ? 0 : 2;
    }

    JournalStats stats;
    for (const std::string& path : journals) {
        std::ifstream journal(path, std::ios::binary);
        // Opening a directory as a stream can succeed on Linux and fail only at the first read,
        // hence the separate check.
        if (!journal || std::filesystem::is_directory(path)) {
            err << "adreport: cannot read " << path << "\n";
            return 1;
        }
        stats.Read(journal);
        // Read stops at the end of the file and at an I/O error alike; bad() tells the two apart.
        if (journal.bad()) {
            err << "adreport: reading " << path << " failed\n";
            return 1;
        }
    }
    printTable(stats, out);

    std::string document;
    if (!base.empty()) {
        auto read = adconfig::TextFile::Read(base);
        if (!read.error.empty()) {
            err << "adreport: " << read.error << "\n";
            return 1;
        }
        document = std::move(read.content);
    }

    out << "\nsuggested orders:\n";
    std::map<std::string, std::string> replaced;
    for (const auto& [placement, networks] : stats.Placements()) {
        const auto attribute = OrderAdvisor::AttributeOf(placement);
        if (!attribute) {
            out << "  " << placement << ": no order attribute\n";
            continue;
        }
        // Empty either without a base document or when no "IDs" tag holds the attribute; both
        // cases start from the default order.
        const std::optional<std::string> inDocument =
            base.empty() ? std::nullopt : DocumentOrders::Value(document, *attribute);
        const std::string current = inDocument ? *inDocument : OrderAdvisor::DefaultOrder(*attribute);
        const std::string suggested = JoinOrder(OrderAdvisor::Suggest(SplitOrder(current), networks, *attribute));
        out << "  " << placement << ": " << *attribute << "=\"" << suggested << "\"";
        if (suggested != current) out << " (now \"" << current << "\")";
        if (!base.empty() && !inDocument) out << " (not in the document: left to its default)";
        out << "\n";
        // An attribute the document lacks is reported but not queued, since Replace can only
        // change values that are already there.
        if (inDocument && suggested != current) replaced[std::string(*attribute)] = suggested;
    }
    if (base.empty()) return 0;

    if (sameFile(base, output)) {
        err << "adreport: -o must name another file than the base document\n";
        return 2;
    }
    const std::string result = DocumentOrders::Replace(document, replaced);
    const auto type = adconfig::ConfigValidator::TypeOfFile(base).value_or(adconfig::DocumentType::Online);
    // The whole edited text is checked, so a problem the base document already had stops the write
    // as well.
    const auto problems = adconfig::ConfigValidator::Validate(result, type);
    if (!problems.empty()) {
        err << "adreport: the document with the suggested orders does not validate:\n";
        for (const std::string& problem : problems) err << "  " << problem << "\n";
        return 1;
    }
    if (std::string error = adconfig::TextFile::WriteAtomically(output, result); !error.empty()) {
        err << "adreport: " << error << "\n";
        return 1;
    }
    // Counts attributes, not places: one attribute changed in two "IDs" tags counts once.
    out << "wrote " << output << " (" << replaced.size() << " orders replaced)\n";
    return 0;
}

}  // namespace adreport
