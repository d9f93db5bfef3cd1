#pragma once

#include <string>

enum class MessageBoxKind { Information, Error };

// A modal box showing `text` with a single "OK" button; returns once it is pressed.
void ShowMessageBox(MessageBoxKind kind, const std::string& text);
