#pragma once

#include "vcl_exception.h"

#include <string>
#include <string_view>
#include <vector>

// A form description built into the program: its name and its text.
struct FormResource {
    const char* name;
    std::string_view text;
};

// One property value of the text: 348, 'Lead Field Calculation', bsSingle or [biSystemMenu].
struct PropertyValue {
    enum class Kind { Integer, String, Identifier, Set };

    Kind kind = Kind::Integer;
    long integer = 0;
    std::string text;
    std::vector<std::string> items;
    int line = 0;

    // Each throws Exception when the value is of another kind.
    int AsInteger() const;
    const std::string& AsString() const;
    const std::string& AsIdentifier() const;
    bool AsBoolean() const;
    const std::vector<std::string>& AsSet() const;
};

struct FormProperty {
    std::string name;
    PropertyValue value;
};

// "object Name: Class", its properties in text order, then the objects it holds.
struct FormObject {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<FormProperty> properties;
    std::vector<FormObject> children;
};

// Throws Exception "line N: ..." for text that is not one well-formed object.
FormObject ParseFormResource(std::string_view text);

// The fault what at line N of the text, as "line N: what".
Exception FormTextError(int line, const std::string& what);
