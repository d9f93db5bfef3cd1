#include "decimal_word.h"

#include <cstdlib>
#include <string>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

double DecimalWordValue(const char* word) {
    int end = 0;
    if (word[end] == '+' || word[end] == '-')
        end++;
    int digits = 0;
    for (; IsDigit(word[end]); end++)
        digits++;
    if (word[end] == '.') {
        end++;
        for (; IsDigit(word[end]); end++)
            digits++;
    }
    if (digits == 0)
        return 0.0;
    if (word[end] == 'e' || word[end] == 'E') {
        int exponent = end + 1;
        if (word[exponent] == '+' || word[exponent] == '-')
            exponent++;
        if (IsDigit(word[exponent])) {
            for (; IsDigit(word[exponent]); exponent++) {
            }
            end = exponent;
        }
    }
    // strtod sees only the matched part, so it cannot take more of the word than the rule allows.
    return std::strtod(std::string(word, end).c_str(), nullptr);
}
