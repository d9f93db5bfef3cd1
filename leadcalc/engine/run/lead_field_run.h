#pragma once

#include <functional>
#include <string>

// Called once per source row, in row order on the thread that runs CalculateLeadField, each call
// before its row is computed; the first call comes after the new result file is open. The rows are
// computed on other threads meanwhile, so a hook may block; the calls run at most a few rows per
// core ahead of the lines written.
using ProgressHook = std::function<void()>;

// Whether a run deletes the source-point file at its end, however it ends, so that no later run
// takes its points for its own; or keeps it.
enum class SourcePointFileAfterRun { Delete, Keep };

struct LeadFieldRunOptions {
    // 0: every core of the machine.
    unsigned threads = 0;
};

// Reads the electrode file and "corti123.dat", writes "Lead_Field.dat" whole: the new result
// takes the name only when the run has succeeded, and an old one stays as it was otherwise.
// Throws LeadFieldError for unusable input and when the result file cannot be written;
// std::bad_alloc when memory runs out; whatever the hook throws. No thread of the run outlives it.
void CalculateLeadField(const std::string& electrodeFileName, const ProgressHook& progress,
                        SourcePointFileAfterRun after, const LeadFieldRunOptions& options = {});
