#pragma once

#include "vector3.h"

#include <cmath>

// `v` scaled to length 1, for expected directions in the tests.
inline Vector3 Unit(const Vector3& v) {
    const double r = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / r, v.y / r, v.z / r};
}
