#pragma once

#include "whole_file_writer.h"

#include <string>

// The result file, written into the working directory.
inline constexpr const char* kLeadFieldFile = "Lead_Field.dat";

// "Lead_Field.dat" as the run writes it: whole or not at all. The lines go to a temporary file
// beside it, which Close puts in place of an old result; a run that ends any other way leaves an
// old result as it was. Every write and the close are checked, so that a full disk or a lost file
// is never reported as a finished result.
class LeadFieldFile {
public:
    // Throws LeadFieldError when the temporary file cannot be created.
    LeadFieldFile();

    // Throws LeadFieldError when the stream reports an error.
    void WriteLine(const std::string& line);
    // Throws LeadFieldError when the file cannot be finished or put in place.
    void Close();

private:
    WholeFileWriter file_;
};

// The error of a result file that could not be written.
std::string ResultNotWrittenMessage();

// One line of the file: each potential with "%lf\t", then "\n". Replaces the content of `line`.
void FormatPotentialLine(const double* potentials, int count, std::string& line);
