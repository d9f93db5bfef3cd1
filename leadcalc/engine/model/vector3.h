#pragma once

// A point or a direction in head coordinates; the outer head sphere has radius 1.0.
struct Vector3 {
    double x;
    double y;
    double z;
};
