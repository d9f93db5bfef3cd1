/*
 * Shows plain messages through the shared message box, as information.
 */
#include "dialogs.h"

#include "message_box.h"

void ShowMessage(const AnsiString& message) {
    ShowMessageBox(MessageBoxKind::Information, message.c_str());
}
