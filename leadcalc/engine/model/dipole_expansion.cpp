/*
 * Turns a dipole's position and direction into expansion coefficients for the degrees 1 to N. The
 * position becomes two angles, the direction is resolved along the radius and those angles, and a
 * Legendre table at cos(theta) supplies the polar factors. Each coefficient then sums a radial, a
 * polar and an azimuthal term. One overload allocates the work tables and calls the other, which
 * does the calculation.
 */
#include "dipole_expansion.h"

#include "bounded_acos.h"
#include "legendre.h"
#include "model_numbers.h"
#include "row_matrix.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace {

double* AllocWorkTable(int N) {
    auto* table =
        static_cast<double*>(std::calloc(static_cast<std::size_t>(N) + 1, sizeof(double)));
    if (table == nullptr) {
        std::fputs("Memory allocate failed\n", stdout);
        std::exit(2);
    }
    return table;
}

} // namespace

PolarAngles AnglesOf(const Vector3& pos) {
    const double x = pos.x;
    const double y = pos.y;
    const double z = pos.z;
    const double r = std::sqrt(x * x + y * y + z * z);
    double theta = 0.0;
    double phi = kDecimalQuarterTurn;
    if (r != 0.0) {
        theta = BoundedAcos(z / r);
        const double rho2 = x * x + y * y;
        // Tested apart from r: on the z axis r is not zero but x / rho would be 0 / 0, so phi
        // keeps its preset value.
        if (rho2 != 0.0) {
            phi = BoundedAcos(x / std::sqrt(rho2));
            // acos covers only the half turn with y >= 0. For x = 0, y = -1 it gives a quarter
            // turn, which becomes three quarters here.
            if (y < 0.0)
                phi = kDecimalFullTurn - phi;
        }
    }
    return {theta, phi};
}

DirectionComponents ResolveDirection(const Vector3& dir, double s, double c, double phi, int N,
                                     double* S, double* C) {
    for (int k = 0; k <= N; ++k) {
        S[k] = std::sin(k * phi);
        C[k] = std::cos(k * phi);
    }
    // Reads S[1] and C[1], so the loop above must have run and N must be at least 1.
    const double dr = s * C[1] * dir.x + s * S[1] * dir.y + c * dir.z;
    const double dtheta = c * C[1] * dir.x + c * S[1] * dir.y - s * dir.z;
    // The zero term is kept: it settles the sign of a zero d_phi, which shows in printed zeros.
    const double dphi = -S[1] * dir.x + C[1] * dir.y + 0.0 * dir.z;
    return {dr, dtheta, dphi};
}

void DipoleExpansion(const Vector3& pos, const Vector3& dir, int N, double* out) {
    double* S = AllocWorkTable(N);
    double* C = AllocWorkTable(N);
    RowMatrix P = AllocMatrix(N + 2, N + 2);
    DipoleExpansion(pos, dir, N, out, {S, C, P});
    FreeMatrix(P);
    std::free(S);
    std::free(C);
}

void DipoleExpansion(const Vector3& pos, const Vector3& dir, int N, double* out,
                     const DipoleWorkTables& work) {
    double* S = work.S;
    double* C = work.C;
    const RowMatrix P = work.P;

    const auto [theta, phi] = AnglesOf(pos);
    const double s = std::sin(theta);
    const double c = std::cos(theta);

    const auto [dr, dtheta, dphi] = ResolveDirection(dir, s, c, phi, N, S, C);

    LegendreTable(N + 1, c, P);

    // The polar factors take their pole form where c is exactly +-1; the azimuthal terms only
    // where s is exactly 0, which the negative z axis does not meet.
    const bool polarPole = (1.0 - c * c == 0.0);
    const bool azimuthPole = (s == 0.0);

    for (int l = 1; l <= N; ++l) {
        const double q = std::sqrt(static_cast<double>(l * (l + 1)));
        // Minus the polar derivative of P[l][0], which is q * P[l][1], as for the other orders.
        const double D0 = polarPole ? 0.0 : -q * P[l][1];
        out[l * l - 1] = l * dr * P[l][0] - dtheta * D0;
    }

    for (int l = 1; l <= N; ++l) {
        for (int m = 1; m <= l; ++m) {
            // D is minus the derivative of P[l][m] by theta, hence the subtraction of dtheta * D
            // below. For l = m = 1 off the pole it is sqrt(0.5) * c.
            double D = 0.0;
            if (polarPole) {
                if (m == 1)
                    D = l * (l + 1) / 2.0;
            } else if (m == l) {
                // P[l][l + 1] lies above the diagonal, where LegendreTable writes nothing, so its
                // term is left out instead of reading a stale entry.
                D = 0.5 * std::sqrt(static_cast<double>((l - m + 1) * (l + m))) * P[l][m - 1];
            } else {
                D = 0.5 * (std::sqrt(static_cast<double>((l - m + 1) * (l + m))) * P[l][m - 1] -
                           std::sqrt(static_cast<double>((l - m) * (l + m + 1))) * P[l][m + 1]);
            }

            double Tc = 0.0;
            double Ts = 0.0;
            if (!azimuthPole) {
                Tc = -dphi * m * S[m] * P[l][m] / s;
                Ts = dphi * m * C[m] * P[l][m] / s;
            } else if (m == 1) {
                // P[l][1] / s would be 0 / 0 here. The argument is 1.0 because s is exactly 0 only
                // for theta 0.
                const double K = LegendrePole1(l, 1.0);
                Tc = K * (-dphi * S[1]);
                Ts = K * (dphi * C[1]);
            }

            // Degree 2 starts at index 3, so its order 1 takes 4 and 5, its order 2 takes 6 and 7,
            // and degree 3 starts at 8.
            out[l * l + 2 * m - 2] = l * dr * P[l][m] * C[m] - dtheta * C[m] * D + Tc;
            out[l * l + 2 * m - 1] = l * dr * P[l][m] * S[m] - dtheta * S[m] * D + Ts;
        }
    }
}
