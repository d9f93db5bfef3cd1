#include "lead_field_run.h"

#include "delete_file.h"
#include "electrode_set.h"
#include "file_exists.h"
#include "lead_field_error.h"
#include "lead_field_file.h"
#include "lead_field_rows.h"
#include "shell_coefficients.h"
#include "source_grid.h"

#include <optional>
#include <system_error>
#include <vector>

void CalculateLeadField(const std::string& electrodeFileName, const ProgressHook& progress,
                        SourcePointFileAfterRun after, const LeadFieldRunOptions& options) {
    const int count = CountElectrodes(electrodeFileName);
    ElectrodeSet set(count);
    ShellCoefficients f;
    MakeShellCoefficients(f);
    LoadElectrodes(electrodeFileName, set);
    // Read before the result file is opened, so that a bad source file leaves an old result intact.
    const std::vector<Vector3> points = ReadSourcePoints(kSourcePointFile);

    LeadFieldRowsOptions rowsOptions;
    rowsOptions.threads = options.threads;
    std::optional<LeadFieldRows> rows;
    try {
        rows.emplace(set, f, points, rowsOptions);
    } catch (const std::system_error&) {
        // Callers know the failures of a run as LeadFieldError or bad_alloc.
        throw LeadFieldError("cannot start the threads of the calculation");
    }

    LeadFieldFile result;
    rows->Run(progress,
              [&](int, const double*, const std::string& line) { result.WriteLine(line); });
    result.Close();
    if (after == SourcePointFileAfterRun::Delete && FileExists(kSourcePointFile))
        DeleteFileA(kSourcePointFile);
}
