#pragma once

// Case files: plain text, one case per block. README.md describes the format.

#include "host_array.h"

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// An array as a case file writes it out.
struct WrittenArray {
    ArrayClass type = ArrayClass::Double;
    std::vector<mwSize> sizes;
    bool complex = false;
    bool sparse = false;
    // Every element in storage order, also for a sparse array; imag is empty unless complex.
    std::vector<double> real;
    std::vector<double> imag;
};

struct Case {
    int line = 0;
    std::string label;
    std::string function;
    int nlhs = 0;
    std::vector<WrittenArray> inputs;
    std::vector<WrittenArray> outputs;
    std::vector<std::string> warnings;
    std::optional<std::string> error;
};

class CaseFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws CaseFileError, naming the line, for anything the format does not allow.
std::vector<Case> ReadCases(std::istream& in);
