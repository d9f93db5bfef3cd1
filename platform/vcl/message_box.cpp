#include "message_box.h"

#include <FL/fl_ask.H>

#include <cerrno>

void ShowMessageBox(MessageBoxKind kind, const std::string& text) {
    // The toolkit labels the only button of its boxes "Close"; ours read "OK".
    const char* const close = fl_close;
    fl_close = fl_ok;
    // Titled with the program's name, as the application's boxes are on the desktop platform;
    // untitled, a box could not be told from any other by its window name.
    fl_message_title(program_invocation_short_name);
    if (kind == MessageBoxKind::Error)
        fl_alert("%s", text.c_str());
    else
        fl_message("%s", text.c_str());
    fl_close = close;
}
