// Which addresses a web request may follow, for callers whose addresses come from outside (a
// downloaded document names the next address): http and https always; file: addresses only as the
// rule allows; an address without a scheme only as a file of a folder the rule names; every other
// scheme never.
#pragma once

#include <optional>
#include <string>

namespace engine {

enum class WebAddressRefusal {
    None,
    // A scheme other than http, https and file (or none, where no relative folder is given).
    Scheme,
    // A file: address where the rule allows none.
    LocalFile,
    // A file: address outside the rule's file base.
    OutsideFileBase,
    // An address without a scheme that is absolute or climbs out of the relative folder.
    OutsideRelativeFolder,
};

// The outcome of checking one address.
struct WebAddress {
    // What to request: the address itself, or the file: address an address without a scheme
    // stands for. Empty when refused.
    std::string url;
    WebAddressRefusal refusal = WebAddressRefusal::None;
    // The address's scheme in lower case ("" when it has none).
    std::string scheme;
    bool allowed() const { return refusal == WebAddressRefusal::None; }
};

struct WebAddressRule {
    // file: addresses may be fetched at all.
    bool files = true;
    // When set, a file: address must lie inside this folder, given as a file: address
    // ("file:///app/server"), with no part that could climb out ("..", an encoded dot, slash or
    // backslash). A base that is no file: address admits no file.
    std::optional<std::string> fileBase;
    // When set, an address without a scheme names a file of this folder (a path) and is fetched
    // as a file: address there, unless it is absolute or climbs out (".."). These are the app's
    // own files: `files` and `fileBase` do not apply to them. When not set, such an address is
    // refused for its scheme.
    std::optional<std::string> relativeFolder;

    WebAddress Check(const std::string& address) const;

    // The text before the first ':' in lower case ("https", "file", "market"); empty when there
    // is none.
    static std::string Scheme(const std::string& address);
    // A sentence for the refusal ("Unsupported protocol: ftp").
    static std::string Explain(const WebAddress& checked);
};

}  // namespace engine
