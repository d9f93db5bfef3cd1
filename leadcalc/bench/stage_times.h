#pragma once

#include <string>

// Where the time of a run goes: each stage of the rows timed on its own on one thread, and the
// hand-overs of the row pipeline on `threads` workers with nothing to compute. Needs
// "corti123.dat" in the working directory; writes "Lead_Field.dat".
void PrintStageTimes(const std::string& electrodeFileName, unsigned threads);
