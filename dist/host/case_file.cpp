#include "case_file.h"

#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace {

struct Statement {
    int line;
    std::string text;
};

constexpr std::string_view kBlank = " \t";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

[[noreturn]] void Fail(int line, const std::string& problem) {
    throw CaseFileError("line " + std::to_string(line) + ": " + problem);
}

// Comments and blank lines dropped; an indented line continues the statement before it.
std::vector<Statement> ReadStatements(std::istream& in) {
    std::vector<Statement> statements;
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) {
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        const std::string_view text = Trimmed(raw);
        if (text.empty() || text.front() == '#')
            continue;
        if (kBlank.find(raw.front()) == std::string_view::npos)
            statements.push_back({line, std::string(text)});
        else if (statements.empty())
            Fail(line, "an indented line continues nothing");
        else
            statements.back().text.append(" ").append(text);
    }
    return statements;
}

// The first word, and the rest after the blanks that follow it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    const auto end = text.find_first_of(kBlank);
    if (end == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, end), Trimmed(text.substr(end))};
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        auto [word, rest] = SplitWord(text);
        words.push_back(word);
        text = rest;
    }
    return words;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::vector<mwSize> ParseSizes(int line, std::string_view text) {
    std::vector<mwSize> sizes;
    while (true) {
        const auto cross = text.find('x');
        const std::optional<std::int64_t> size = ParseInteger(text.substr(0, cross));
        if (!size || *size < 0 || *size > INT32_MAX)
            Fail(line, "bad sizes '" + std::string(text) + "'");
        sizes.push_back(static_cast<mwSize>(*size));
        if (cross == std::string_view::npos)
            break;
        text.remove_prefix(cross + 1);
    }
    if (sizes.size() < 2)
        Fail(line, "give at least two sizes, such as 3x1");
    std::optional<std::vector<mwSize>> shape = ArrayShape(std::move(sizes));
    if (!shape)
        Fail(line, "an array of these sizes cannot be made with 32-bit counts");
    return *shape;
}

// Values, each possibly as VALUE*COUNT for a run, exactly `count` of them.
std::vector<double> ParseValues(int line, std::span<const std::string_view> words,
                                std::size_t count) {
    std::vector<double> values;
    for (std::string_view word : words) {
        const auto star = word.rfind('*');
        const std::optional<double> value = ParseNumber(word.substr(0, star));
        const std::optional<std::int64_t> repeat =
            star == std::string_view::npos ? 1 : ParseInteger(word.substr(star + 1));
        if (!value || !repeat || *repeat < 1)
            Fail(line, "bad value '" + std::string(word) + "'");
        if (static_cast<std::uint64_t>(*repeat) > count - values.size())
            Fail(line, "more values than the sizes hold");
        values.insert(values.end(), static_cast<std::size_t>(*repeat), *value);
    }
    if (values.size() != count)
        Fail(line,
             std::to_string(values.size()) + " values for " + std::to_string(count) + " elements");
    return values;
}

bool FitsClass(ArrayClass type, double value) {
    const auto integerIn = [value](double low, double high) {
        return value == std::trunc(value) && value >= low && value <= high;
    };
    switch (type) {
    case ArrayClass::Double:
        return true;
    case ArrayClass::Cell:
        return value == 0;
    case ArrayClass::Single:
        return std::isnan(value) || static_cast<double>(static_cast<float>(value)) == value;
    case ArrayClass::Logical:
        return integerIn(0, 1);
    case ArrayClass::Char:
        return integerIn(0, 65535);
    case ArrayClass::Int8:
        return integerIn(-128, 127);
    case ArrayClass::Int32:
        return integerIn(-2147483648.0, 2147483647.0);
    }
    return false;
}

WrittenArray ParseString(std::string_view text) {
    WrittenArray written;
    written.type = ArrayClass::Char;
    written.sizes = {1, static_cast<mwSize>(text.size())};
    for (char c : text)
        written.real.push_back(static_cast<unsigned char>(c));
    return written;
}

WrittenArray ParseArray(int line, std::string_view text) {
    const auto [first, rest] = SplitWord(text);
    if (first == "string")
        return ParseString(rest);
    const std::vector<std::string_view> words = Words(text);
    if (words.size() < 2)
        Fail(line, "write a class and sizes, or 'string TEXT'");
    WrittenArray written;
    const std::optional<ArrayClass> type = ClassNamed(words[0]);
    if (!type)
        Fail(line, "no class '" + std::string(words[0]) + "'");
    written.type = *type;
    written.sizes = ParseSizes(line, words[1]);
    std::size_t next = 2;
    for (; next < words.size() && (words[next] == "complex" || words[next] == "sparse"); ++next)
        (words[next] == "complex" ? written.complex : written.sparse) = true;
    if (written.sparse && (written.sizes.size() != 2 || (written.type != ArrayClass::Double &&
                                                         written.type != ArrayClass::Logical)))
        Fail(line, "sparse arrays are two-dimensional, of class double or logical");

    const std::span<const std::string_view> values = std::span(words).subspan(next);
    const auto slash = std::find(values.begin(), values.end(), "/");
    if (written.complex != (slash != values.end()))
        Fail(line, "complex arrays, and only they, give imaginary parts after '/'");
    const auto count = static_cast<std::size_t>(ElementCount(written.sizes));
    const auto realCount = static_cast<std::size_t>(slash - values.begin());
    written.real = ParseValues(line, values.first(realCount), count);
    if (written.complex)
        written.imag = ParseValues(line, values.subspan(realCount + 1), count);
    for (const std::vector<double>* part : {&written.real, &written.imag})
        for (double value : *part)
            if (!FitsClass(written.type, value))
                Fail(line, FormatNumber(value) + " is no " + ClassName(written.type) + " value");
    return written;
}

void ParseCall(int line, std::string_view text, Case& c) {
    const std::vector<std::string_view> words = Words(text);
    const std::optional<std::int64_t> nlhs =
        words.size() == 2 ? ParseInteger(words[1]) : std::nullopt;
    if (!nlhs || *nlhs < 0 || *nlhs > 64)
        Fail(line, "write 'call FUNCTION NLHS'");
    c.function = std::string(words[0]);
    c.nlhs = static_cast<int>(*nlhs);
}

void CheckComplete(const Case& c) {
    if (c.function.empty())
        Fail(c.line, "case '" + c.label + "' has no call line");
    if (c.error && !c.outputs.empty())
        Fail(c.line, "case '" + c.label + "' expects both an error and outputs");
}

} // namespace

std::vector<Case> ReadCases(std::istream& in) {
    std::vector<Case> cases;
    for (const Statement& statement : ReadStatements(in)) {
        const auto [keyword, rest] = SplitWord(statement.text);
        const int line = statement.line;
        if (keyword == "case") {
            if (rest.empty())
                Fail(line, "a case needs a label");
            Case c;
            c.line = line;
            c.label = rest;
            cases.push_back(std::move(c));
            continue;
        }
        if (cases.empty())
            Fail(line, "'case LABEL' must come first");
        Case& c = cases.back();
        if (keyword == "call")
            ParseCall(line, rest, c);
        else if (keyword == "in")
            c.inputs.push_back(ParseArray(line, rest));
        else if (keyword == "out")
            c.outputs.push_back(ParseArray(line, rest));
        else if (keyword == "warning")
            c.warnings.emplace_back(rest);
        else if (keyword == "error" && !c.error)
            c.error = std::string(rest);
        else
            Fail(line, "unexpected '" + std::string(keyword) + "'");
    }
    for (const Case& c : cases)
        CheckComplete(c);
    return cases;
}
