/*
 * Keeps immutable text behind a shared pointer: non-empty text gets a buffer, empty text gets
 * none, and the queries answer for a missing buffer themselves.
 */
#include "ansi_string.h"

AnsiString::AnsiString(const char* text) : AnsiString(std::string(text ? text : "")) {}

AnsiString::AnsiString(const std::string& text) {
    // IsEmpty tests only the pointer, so no buffer may be made for empty text.
    if (!text.empty())
        text_ = std::make_shared<const std::string>(text);
}

const char* AnsiString::c_str() const {
    return text_ ? text_->c_str() : "";
}

std::string AnsiString::str() const {
    return text_ ? *text_ : std::string();
}

int AnsiString::Length() const {
    return text_ ? static_cast<int>(text_->size()) : 0;
}

bool AnsiString::IsEmpty() const {
    return !text_;
}

long AnsiString::RefCount() const {
    return text_.use_count();
}

bool operator==(const AnsiString& a, const AnsiString& b) {
    return a.text_ == b.text_ || a.str() == b.str();
}

AnsiString operator+(const AnsiString& a, const AnsiString& b) {
    return AnsiString(a.str() + b.str());
}
