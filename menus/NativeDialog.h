// A request for the system's two-button dialog: title, message, button texts and the web address
// the positive button opens. `init` shows it through the native-dialog plugin.
#pragma once

#include <string>

namespace menus {

class NativeDialog {
public:
    std::string title;
    std::string message;
    std::string yesButton = "Ok";
    std::string noButton = "Cancel";
    std::string urlString;

    NativeDialog(std::string title, std::string message);
    NativeDialog(std::string title, std::string message, std::string yesText, std::string noText);

    void SetUrlString(const std::string& url) { urlString = url; }
    void init();
};

}  // namespace menus
