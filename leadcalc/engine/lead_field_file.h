#pragma once

#include <cstdio>
#include <string>

// "Lead_Field.dat" as the run writes it. Every write and the close are checked, so that a full
// disk or a lost file is never reported as a finished result.
class LeadFieldFile {
public:
    // Creates or empties the file; throws LeadFieldError when it cannot be created.
    LeadFieldFile();
    ~LeadFieldFile();
    LeadFieldFile(const LeadFieldFile&) = delete;
    LeadFieldFile& operator=(const LeadFieldFile&) = delete;

    // Throws LeadFieldError when the stream reports an error.
    void WriteLine(const std::string& line);
    void Close();

private:
    std::FILE* file_;
};

// One line of the file: each potential with "%lf\t", then "\n". Replaces the content of `line`.
void FormatPotentialLine(const double* potentials, int count, std::string& line);
