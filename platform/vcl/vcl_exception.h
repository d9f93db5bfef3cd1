#pragma once

#include "ansi_string.h"

#include <exception>

// The base of the UI layer's exceptions; the application object shows its Message in a box.
class Exception : public std::exception {
public:
    explicit Exception(const AnsiString& message) : Message(message) {}

    const char* what() const noexcept override { return Message.c_str(); }

    AnsiString Message;
};
