#include "source_points.h"

#include "lead_field_error.h"
#include "model_numbers.h"
#include "text_mode_file.h"

#include <cstdio>

std::vector<Vector3> ReadSourcePoints(const std::string& fileName) {
    const FileHandle file = OpenTextForReading(fileName);
    if (!file)
        throw LeadFieldError("source-point file '" + fileName + "' cannot be opened");
    std::vector<Vector3> points(kSourceRows);
    for (int row = 0; row < kSourceRows; row++) {
        Vector3& p = points[row];
        if (std::fscanf(file.get(), "%lf %lf %lf", &p.x, &p.y, &p.z) != 3) {
            throw LeadFieldError("source-point file '" + fileName + "' has only " +
                                 std::to_string(row) + " readable rows of " +
                                 std::to_string(kSourceRows));
        }
    }
    return points;
}
