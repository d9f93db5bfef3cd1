#pragma once

#include <memory>
#include <string>

// The UI layer's reference-counted string: copies share one immutable buffer, so handing a name
// to another thread copies a pointer, and changing one copy never reaches the others.
class AnsiString {
public:
    AnsiString() = default;
    AnsiString(const char* text);
    AnsiString(const std::string& text);

    const char* c_str() const;
    std::string str() const;
    int Length() const;
    bool IsEmpty() const;
    // How many strings share this buffer; 0 for the empty string, which has none.
    long RefCount() const;

    friend bool operator==(const AnsiString& a, const AnsiString& b);
    friend AnsiString operator+(const AnsiString& a, const AnsiString& b);

private:
    std::shared_ptr<const std::string> text_;
};
