/*
 * Scans a row's potentials in electrode order and throws at the first NaN or infinity, naming
 * electrode e as record e + 1.
 */
#include "finite_potentials.h"

#include "electrode_set.h"
#include "lead_field_error.h"

#include <cmath>

void CheckPotentialsFinite(const std::string& electrodeFileName, int row, const double* potentials,
                           int count) {
    for (int e = 0; e < count; ++e) {
        if (!std::isfinite(potentials[e]))
            throw LeadFieldError(ElectrodeRecordText(electrodeFileName, e + 1) +
                                 " gives a value that is not finite at source row " +
                                 std::to_string(row));
    }
}
