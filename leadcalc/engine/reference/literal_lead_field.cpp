/*
 * Computes the potential of each source row at each electrode by direct summation. For each row
 * LiteralCalculateLeadField reads a point, LiteralRowPotentials expands its dipole into
 * coefficients, and LiteralSeriesSum adds up the series per electrode. The table, coefficients and
 * potentials are buffers allocated once and overwritten row after row.
 */
#include "literal_lead_field.h"

#include "dipole_expansion.h"
#include "finite_potentials.h"
#include "lead_field_error.h"
#include "lead_field_file.h"
#include "legendre.h"
#include "model_numbers.h"
#include "source_grid.h"
#include "source_point_file_removal.h"
#include "text_mode_file.h"
#include "whole_file_writer.h"

#include <cmath>
#include <cstdio>
#include <vector>

double LiteralSeriesSum(const double* c, double rho0, const ShellCoefficients& f, double theta,
                        double phi, RowMatrix T) {
    double potential = 0.0;
    LegendreTable(kTableDegree, std::cos(theta), T);
    for (int l = 1; l <= kSeriesDegrees; ++l) {
        double s = 0.0;
        // For l = 1 the power is 1 even when rho0 is 0, so the first degree survives for a source
        // at the centre.
        const double rp = std::pow(rho0, static_cast<double>(l - 1));
        for (int m = 0; m <= l; ++m) {
            double t;
            double w;
            if (m == 0) {
                // Degree l owns 2l + 1 coefficients from index l * l - 1: order 0, then a cosine
                // and sine pair per order. For l = 2 these are 3, then 4 and 5, then 6 and 7;
                // degree 3 starts at 8.
                t = c[l * l - 1] * T[l][0] * rp;
                w = kOrderZeroWeight;
            } else {
                t = (std::cos(m * phi) * c[l * l + 2 * m - 2] +
                     std::sin(m * phi) * c[l * l + 2 * m - 1]) *
                    (T[l][m] * rp);
                w = kOrderWeight;
            }
            // Each degree is summed by itself before it joins the potential. Regrouping the sums
            // or products can change the last bits, which the bit-for-bit comparison would show.
            s = s + f[l] * t * w;
        }
        potential = potential + s;
    }
    return potential;
}

void LiteralRowPotentials(const Vector3& p, int row, const ShellCoefficients& f,
                          const ElectrodeSet& set, RowMatrix T, double* c, double* potentials) {
    const double norm = std::sqrt(std::pow(p.x, 2.0) + std::pow(p.y, 2.0) + std::pow(p.z, 2.0));
    Vector3 d{0.0, 0.0, 1.0};
    // Divides by norm, so a cap row must not lie at the centre.
    if (row < kCapRows)
        d = {p.x / norm, p.y / norm, p.z / norm};
    const double rho0 = std::sqrt(std::pow(p.x, 2.0) + std::pow(p.y, 2.0) + std::pow(p.z, 2.0));
    DipoleExpansion(p, d, kExpansionDegree, c);
    for (int e = 0; e < set.count; ++e)
        potentials[e] = LiteralSeriesSum(c, rho0, f, set.theta[e], set.phi[e], T);
}

void LiteralCalculateLeadField(const std::string& electrodeFileName, const ProgressHook& progress,
                               SourcePointFileAfterRun after) {
    // Declared first and so destroyed last, after the points handle, also when an exception ends
    // the run.
    const SourcePointFileRemoval removal(after);
    const int count = CountElectrodes(electrodeFileName);
    ElectrodeSet set(count);
    ShellCoefficients f;
    MakeShellCoefficients(f);
    LoadElectrodes(electrodeFileName, set);

    const OwnedRowMatrix T(kTableSize, kTableSize);
    std::vector<double> c(DipoleCoefficientCount(kExpansionDegree));
    std::vector<double> potentials(static_cast<std::size_t>(count));
    WholeFileWriter result(kLeadFieldFile);
    const FileHandle points = OpenTextForReading(kSourcePointFile);
    if (result.stream() == nullptr || !points)
        throw LeadFieldError("the literal run cannot open its files");
    for (int row = 0; row < kSourceRows; ++row) {
        progress();
        Vector3 p;
        if (std::fscanf(points.get(), "%lf %lf %lf", &p.x, &p.y, &p.z) != 3)
            throw LeadFieldError("the literal run cannot read source row " + std::to_string(row));
        LiteralRowPotentials(p, row, f, set, T.get(), c.data(), potentials.data());
        // Comes before the row is printed, so a value that is not finite never reaches the result.
        CheckPotentialsFinite(electrodeFileName, row, potentials.data(), count);
        for (int e = 0; e < count; ++e)
            std::fprintf(result.stream(), "%lf\t", potentials[e]);
        std::fprintf(result.stream(), "\n");
        // The stream's error flag stays set after a failed write, so one look per row covers all
        // its values.
        if (std::ferror(result.stream()))
            throw LeadFieldError(ResultNotWrittenMessage());
    }
    if (result.Commit() != WholeFileWriter::Outcome::kReplaced)
        throw LeadFieldError(ResultNotWrittenMessage());
}
