// Stand-in for the plugin that shows the system's native two-button dialog: a title, a message,
// a positive and a negative button drawn over every screen. The positive button opens the
// dialog's web address and reports OK, the negative one reports Cancel; the result goes out
// through the class-level completion event and the dialog removes itself. Every dialog and
// answer goes to the service journal as "nativedialog".
#pragma once

#include <string>

#include "engine/ui/UIEvent.h"

namespace services {

class NativeDialogPlugin {
public:
    // The plugin's result states.
    enum State { OK = 0, YES = 1, Cancel = 2, RATED = 3, REMIND = 4, DECLINED = 5, CLOSED = 6 };

    // Raised once per dialog with its State.
    static inline engine::UIEvent<int> onComplete;

    static void Show(const std::string& title, const std::string& message, const std::string& yesText,
                     const std::string& noText, const std::string& url);
    static bool IsShowing();

    // Names of the dialog's objects, for the keyboard, tests and the autopilot.
    static constexpr const char* kDialogName = "NativeDialogPopup";
    static constexpr const char* kYesButtonName = "NativeDialogYes";
    static constexpr const char* kNoButtonName = "NativeDialogNo";
};

}  // namespace services
