#pragma once

// The potential of a current dipole in three concentric spheres, derived from the boundary-value
// problem alone, in long double, as a reference that shares nothing with the engine's formulas.
// It keeps its own constants on purpose, not those of model_numbers.h, so that a wrong number
// there shows as a difference here.
//
// Layers: conductivity sigma inside r1 and between r2 and R, sigmaSkull between r1 and r2; no
// current leaves through R. In each layer the degree-l potential is a r^l + b r^-(l+1).

#include <array>
#include <cmath>

namespace three_sphere {

constexpr long double kR1 = 0.87L;
constexpr long double kR2 = 0.92L;
constexpr long double kR = 1.0L;
constexpr long double kSigma = 1.0L;
constexpr long double kSigmaSkull = 0.0125L;
constexpr int kDegrees = 149;
// The decimal the run weighs its sum with; it exceeds pi by about 2.1e-13.
constexpr long double kPi = 3.14159265359L;

// The potential V and the radial current density J = sigma dV/dr of one layer at radius r.
struct RadialState {
    long double V;
    long double J;
};

struct LayerCoefficients {
    long double a; // of r^l
    long double b; // of r^-(l+1)
};

inline RadialState StateAt(const LayerCoefficients& k, int l, long double r, long double sigma) {
    const long double up = std::pow(r, static_cast<long double>(l));
    const long double down = std::pow(r, static_cast<long double>(-l - 1));
    return {k.a * up + k.b * down, sigma * (l * k.a * up - (l + 1) * k.b * down) / r};
}

// The layer that carries the state s at radius r: the 2x2 system of V and dV/dr solved in closed
// form (its determinant is -(2l+1)/r^2).
inline LayerCoefficients LayerThrough(const RadialState& s, int l, long double r,
                                      long double sigma) {
    const long double dV = s.J / sigma;
    return {((l + 1) * s.V + r * dV) / ((2 * l + 1) * std::pow(r, static_cast<long double>(l))),
            (l * s.V - r * dV) * std::pow(r, static_cast<long double>(l + 1)) / (2 * l + 1)};
}

// Potential on the outer surface over the potential the same degree-l source gives at radius R
// in an infinite medium of conductivity sigma. Worked from the surface inwards: the scalp layer
// that carries no current through R, then continuity of V and J at r2 and at r1; the
// r^-(l+1) part of the innermost layer is the source.
inline long double SurfaceRatio(int l) {
    const LayerCoefficients scalp{1.0L,
                                  l * std::pow(kR, static_cast<long double>(2 * l + 1)) / (l + 1)};
    const LayerCoefficients skull =
        LayerThrough(StateAt(scalp, l, kR2, kSigma), l, kR2, kSigmaSkull);
    const LayerCoefficients brain =
        LayerThrough(StateAt(skull, l, kR1, kSigmaSkull), l, kR1, kSigma);
    const long double surface = StateAt(scalp, l, kR, kSigma).V;
    return surface / (brain.b * std::pow(kR, static_cast<long double>(-l - 1)));
}

// SurfaceRatio for every degree, index = degree; entry 0 is unused.
inline std::array<long double, kDegrees + 1> SurfaceRatios() {
    std::array<long double, kDegrees + 1> ratio{};
    for (int l = 1; l <= kDegrees; ++l)
        ratio[l] = SurfaceRatio(l);
    return ratio;
}

struct Point {
    long double x, y, z;
};

inline long double Dot(const Point& a, const Point& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Potential at the electrode direction e (any length) of a unit-strength dipole d at p, |p| < r1:
// (1 / (4 pi sigma)) * sum_l ratio[l] * (d . grad_p)[ |p|^l P_l(cos gamma) ] / R^(l+1), gamma the
// angle between p and e (addition theorem), truncated at degree kDegrees. termMagnitude, when
// given, receives the same sum of the terms' absolute values, the scale of its rounding.
inline long double DipolePotential(const std::array<long double, kDegrees + 1>& ratio,
                                   const Point& p, const Point& d, const Point& e,
                                   long double* termMagnitude = nullptr) {
    const long double eLength = std::sqrt(Dot(e, e));
    const Point unitE{e.x / eLength, e.y / eLength, e.z / eLength};
    const long double rho = std::sqrt(Dot(p, p));
    if (rho == 0.0L) { // only degree 1 is felt at the centre, as d . e
        const long double potential = ratio[1] * Dot(d, unitE) / (kR * kR) / (4.0L * kPi * kSigma);
        if (termMagnitude != nullptr)
            *termMagnitude = std::fabs(potential);
        return potential;
    }

    const Point unitP{p.x / rho, p.y / rho, p.z / rho};
    const long double u = Dot(unitP, unitE);
    const long double dRadial = Dot(d, unitP);
    // d . grad_p (p^ . e) = (d . e - u (d . p^)) / |p|
    const long double dAngular = Dot(d, unitE) - u * dRadial;

    // P_l by Bonnet's recurrence, P_l' by P'_(l+1) = P'_(l-1) + (2l+1) P_l (finite at u = +-1).
    long double P0 = 1.0L, P1 = u;
    long double dP0 = 0.0L, dP1 = 1.0L;
    long double rhoPower = 1.0L; // |p|^(l-1)
    long double sum = 0.0L;
    long double magnitude = 0.0L;
    for (int l = 1; l <= kDegrees; ++l) {
        const long double term = ratio[l] * rhoPower * (l * dRadial * P1 + dP1 * dAngular) /
                                 std::pow(kR, static_cast<long double>(l + 1));
        sum += term;
        magnitude += std::fabs(term);
        const long double P2 = ((2 * l + 1) * u * P1 - l * P0) / (l + 1);
        const long double dP2 = dP0 + (2 * l + 1) * P1;
        P0 = P1;
        P1 = P2;
        dP0 = dP1;
        dP1 = dP2;
        rhoPower *= rho;
    }
    if (termMagnitude != nullptr)
        *termMagnitude = magnitude / (4.0L * kPi * kSigma);
    return sum / (4.0L * kPi * kSigma);
}

} // namespace three_sphere
