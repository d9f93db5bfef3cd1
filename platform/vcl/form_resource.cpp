#include "form_resource.h"

#include "vcl_exception.h"

#include <cctype>
#include <charconv>

namespace {

[[noreturn]] void Fail(int line, const std::string& what) {
    throw FormTextError(line, what);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool IsIdentifier(std::string_view text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front())))
        return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.')
            return false;
    return true;
}

// 'It''s' is the string It's; the quote is doubled inside.
std::string ParseString(std::string_view text, int line) {
    std::string result;
    std::size_t i = 1;
    for (;;) {
        if (i >= text.size())
            Fail(line, "unterminated string");
        if (text[i] == '\'') {
            if (i + 1 < text.size() && text[i + 1] == '\'') {
                result += '\'';
                i += 2;
                continue;
            }
            break;
        }
        result += text[i++];
    }
    if (i + 1 != text.size())
        Fail(line, "text after the closing quote");
    return result;
}

PropertyValue ParseValue(std::string_view text, int line) {
    PropertyValue value;
    value.line = line;
    if (text.empty())
        Fail(line, "missing value");
    if (text.front() == '\'') {
        value.kind = PropertyValue::Kind::String;
        value.text = ParseString(text, line);
        return value;
    }
    if (text.front() == '[') {
        if (text.back() != ']')
            Fail(line, "unterminated set");
        value.kind = PropertyValue::Kind::Set;
        std::string_view rest = Trim(text.substr(1, text.size() - 2));
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string_view item = Trim(rest.substr(0, comma));
            if (!IsIdentifier(item))
                Fail(line, "bad set element '" + std::string(item) + "'");
            value.items.emplace_back(item);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        return value;
    }
    if (IsIdentifier(text)) {
        value.kind = PropertyValue::Kind::Identifier;
        value.text = std::string(text);
        return value;
    }
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value.integer);
    if (error != std::errc() || end != text.data() + text.size())
        Fail(line, "bad value '" + std::string(text) + "'");
    return value;
}

class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    FormObject ParseDocument() {
        std::string_view line;
        if (!NextLine(line))
            Fail(line_, "no object");
        FormObject root = ParseObject(line);
        if (NextLine(line))
            Fail(line_, "text after the last 'end'");
        return root;
    }

private:
    // Skips blank lines; false at the end of the text.
    bool NextLine(std::string_view& line) {
        while (!rest_.empty()) {
            const std::size_t end = rest_.find('\n');
            line = Trim(rest_.substr(0, end));
            rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
            ++line_;
            if (!line.empty())
                return true;
        }
        return false;
    }

    FormObject ParseObject(std::string_view header) {
        constexpr std::string_view keyword = "object ";
        if (header.substr(0, keyword.size()) != keyword)
            Fail(line_, "expected 'object Name: Class'");
        const std::string_view declaration = header.substr(keyword.size());
        const std::size_t colon = declaration.find(':');
        FormObject object;
        object.line = line_;
        object.name = std::string(Trim(declaration.substr(0, colon)));
        object.className = colon == std::string_view::npos
                               ? std::string()
                               : std::string(Trim(declaration.substr(colon + 1)));
        if (!IsIdentifier(object.name) || !IsIdentifier(object.className))
            Fail(line_, "expected 'object Name: Class'");
        std::string_view line;
        while (NextLine(line)) {
            if (line == "end")
                return object;
            if (line.substr(0, keyword.size()) == keyword) {
                object.children.push_back(ParseObject(line));
                continue;
            }
            const std::size_t equals = line.find('=');
            if (equals == std::string_view::npos)
                Fail(line_, "expected 'Property = value'");
            FormProperty property;
            property.name = std::string(Trim(line.substr(0, equals)));
            if (!IsIdentifier(property.name))
                Fail(line_, "bad property name '" + property.name + "'");
            property.value = ParseValue(Trim(line.substr(equals + 1)), line_);
            object.properties.push_back(std::move(property));
        }
        Fail(line_, "missing 'end' of object " + object.name);
    }

    std::string_view rest_;
    int line_ = 0;
};

[[noreturn]] void WrongKind(const char* wanted) {
    throw Exception(AnsiString(std::string("expected ") + wanted));
}

void ExpectKind(PropertyValue::Kind kind, PropertyValue::Kind wanted, const char* description) {
    if (kind != wanted)
        WrongKind(description);
}

} // namespace

int PropertyValue::AsInteger() const {
    ExpectKind(kind, Kind::Integer, "a number");
    return static_cast<int>(integer);
}

const std::string& PropertyValue::AsString() const {
    ExpectKind(kind, Kind::String, "a quoted string");
    return text;
}

const std::string& PropertyValue::AsIdentifier() const {
    ExpectKind(kind, Kind::Identifier, "a name");
    return text;
}

bool PropertyValue::AsBoolean() const {
    if (kind == Kind::Identifier && (text == "True" || text == "False"))
        return text == "True";
    WrongKind("True or False");
}

const std::vector<std::string>& PropertyValue::AsSet() const {
    ExpectKind(kind, Kind::Set, "a set [a, b]");
    return items;
}

FormObject ParseFormResource(std::string_view text) {
    return Parser(text).ParseDocument();
}

Exception FormTextError(int line, const std::string& what) {
    return Exception(AnsiString("line " + std::to_string(line) + ": " + what));
}
