/*
 * Holds the dialog's texts until init hands them to the plugin. The fields are read at that call,
 * so urlString has to be set before it.
 */
#include "menus/NativeDialog.h"

#include "services/NativeDialogPlugin.h"

namespace menus {

NativeDialog::NativeDialog(std::string t, std::string m) : title(std::move(t)), message(std::move(m)) {}

NativeDialog::NativeDialog(std::string t, std::string m, std::string yesText, std::string noText)
    : title(std::move(t)), message(std::move(m)), yesButton(std::move(yesText)), noButton(std::move(noText)) {}

void NativeDialog::init() { services::NativeDialogPlugin::Show(title, message, yesButton, noButton, urlString); }

}  // namespace menus
