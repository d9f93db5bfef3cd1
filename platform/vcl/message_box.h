#pragma once

#include <string>

enum class MessageBoxKind { Information, Error };

// A modal box titled with the program's name, showing `text` with a single "OK" button;
// returns once it is pressed.
void ShowMessageBox(MessageBoxKind kind, const std::string& text);
