#include "lead_field_run.h"

#include "electrode_set.h"
#include "lead_field_error.h"
#include "lead_field_file.h"
#include "parallel_lead_field_rows.h"
#include "shell_coefficients.h"
#include "source_grid.h"
#include "source_point_file_removal.h"
#include "source_points.h"

#include <optional>
#include <system_error>
#include <vector>

void CalculateLeadField(const std::string& electrodeFileName, const ProgressHook& progress,
                        SourcePointFileAfterRun after, const LeadFieldRunOptions& options) {
    const SourcePointFileRemoval removal(after);
    const int count = CountElectrodes(electrodeFileName);
    ElectrodeSet set(count);
    ShellCoefficients f;
    MakeShellCoefficients(f);
    LoadElectrodes(electrodeFileName, set);
    // Read whole before the rows start: a bad source file stops the run before any row, and a file
    // that another run replaces or deletes meanwhile cannot mix into this one.
    const std::vector<Vector3> points = ReadSourcePoints(kSourcePointFile);

    std::optional<ParallelLeadFieldRows> rows;
    try {
        rows.emplace(electrodeFileName, set, f, points, options);
    } catch (const std::system_error&) {
        // Callers know the failures of a run as LeadFieldError or bad_alloc.
        throw LeadFieldError("cannot start the threads of the calculation");
    }

    LeadFieldFile result;
    rows->Run(progress, [&](int, const std::string& line) { result.WriteLine(line); });
    result.Close();
}
