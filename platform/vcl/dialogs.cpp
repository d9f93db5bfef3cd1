#include "dialogs.h"

#include <FL/fl_ask.H>

void ShowMessage(const AnsiString& message) {
    fl_message("%s", message.c_str());
}
