#pragma once

#include "ansi_string.h"

// A modal message box with an OK button.
void ShowMessage(const AnsiString& message);
