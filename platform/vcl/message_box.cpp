#include "message_box.h"

#include <FL/fl_ask.H>

void ShowMessageBox(MessageBoxKind kind, const std::string& text) {
    // The toolkit labels the only button of its boxes "Close"; ours read "OK".
    const char* const close = fl_close;
    fl_close = fl_ok;
    if (kind == MessageBoxKind::Error) {
        fl_alert("%s", text.c_str());
    } else {
        fl_message("%s", text.c_str());
    }
    fl_close = close;
}
