#include "shell_coefficients.h"

#include <cmath>

void MakeShellCoefficients(ShellCoefficients& f) {
    const double r1 = kInnerRadius;
    const double r2 = kMiddleRadius;
    const double R = kOuterRadius;
    const double xi = kSigmaS / kSigma;
    const double b = r2 / R;

    // Nothing reads entry 0; it only keeps the index equal to the degree.
    f[0] = 0.0;
    for (int n = 1; n < kShellDegrees; ++n) {
        const double nu = n;
        const double p = 2.0 * nu + 1.0;
        const double minusP = -2.0 * nu - 1.0;
        const double A1 = std::pow(b, p) * (1.0 - xi) - (nu * xi / (nu + 1.0) + 1.0);
        const double A2 = std::pow(b, minusP) * (1.0 - xi) - ((nu + 1.0) / nu * xi + 1.0);
        const double T =
            p / (std::pow(r1, p) * ((1.0 - xi) * nu) + (((nu + 1.0) * xi + nu) * A1) / A2);
        const double U =
            (((std::pow(r2, p) + A1 / A2) * T * (nu + 1.0)) / nu) * std::pow(R, minusP);
        // (nu + 1) / nu: the factor that the boundary conditions of the three shells give.
        const double W = U / (std::pow(b, p) * ((nu + 1.0) / nu) + 1.0);
        f[n] = ((std::pow(R, nu) * W) * p) / (nu + 1.0);
    }
}
