#pragma once

#include <string>

// A run never writes a value that is not finite: throws LeadFieldError naming the electrode file,
// the record (from 1) of the row's first such potential and the source row (from 0).
void CheckPotentialsFinite(const std::string& electrodeFileName, int row, const double* potentials,
                           int count);
