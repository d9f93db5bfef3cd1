#pragma once

#include "vector3.h"

#include <string>
#include <vector>

// The first kSourceRows rows of a source-point file, each read as "%lf %lf %lf" in text mode.
// Throws LeadFieldError when the file cannot be opened or has fewer readable rows.
std::vector<Vector3> ReadSourcePoints(const std::string& fileName);
