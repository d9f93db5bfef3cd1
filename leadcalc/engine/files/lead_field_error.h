#pragma once

#include <stdexcept>

// A run that cannot go on with the files it was given; the message names the file and, where
// there is one, the record.
class LeadFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
