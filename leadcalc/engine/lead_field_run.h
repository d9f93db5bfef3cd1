#pragma once

#include <functional>
#include <string>

// The result file, written into the working directory.
inline constexpr const char* kLeadFieldFile = "Lead_Field.dat";

// Called once per source row, before the row is read; the first call comes after both files are
// open. The worker's hook blocks until the main thread has stepped the progress bar.
using ProgressHook = std::function<void()>;

// The worker's run deletes the source-point file at its end; the window's own run keeps it.
enum class SourcePointFileAfterRun { Delete, Keep };

struct LeadFieldRunOptions {
    // 0: every core of the machine.
    unsigned threads = 0;
};

// Reads the electrode file and "corti123.dat", writes "Lead_Field.dat". Throws LeadFieldError,
// before "Lead_Field.dat" is touched wherever that can be checked, for unusable input.
void CalculateLeadField(const std::string& electrodeFileName, const ProgressHook& progress,
                        SourcePointFileAfterRun after, const LeadFieldRunOptions& options = {});
