/*
 * Computes the same coefficients as DipoleExpansion, with the work arranged so that the inner
 * loops do little more than multiply and add. The constructor tabulates the square roots that
 * depend only on degree and order. Expand then resolves one position and direction, fills the
 * Legendre table and the factors per order in the caller's workspace, writes the order-0 entries
 * itself and hands the others to a kernel chosen by instruction set. Positions on or very near the
 * z axis take the plain DipoleExpansion instead, because the kernel divides by the sine of the
 * polar angle.
 */
#include "batched_dipole_expansion.h"

#include "dipole_expansion.h"
#include "instruction_set_variants.h"

#include <cmath>
#include <cstddef>

namespace {

// Start of degree l in a packed triangle where each degree l has l entries, for m = 1..l. Degrees
// 1, 2 and 3 start at 0, 1 and 3, and OrderOffset(N + 1) is the size of the whole table.
std::size_t OrderOffset(int l) {
    return static_cast<std::size_t>((l - 1) * l / 2);
}

// What the entries of orders 1..l need, per row and per degree and order.
struct OrderTerms {
    int N;
    // Sine of the polar angle, used as a divisor, so it must not be zero.
    double s;
    double dr;
    // Degree l starts at l * stride, and order m is the column within it.
    const double* P;
    int stride;
    const double* S;
    const double* C;
    const double* azimuthCos;
    const double* azimuthSin;
    const double* polarCos;
    const double* polarSin;
    const double* raise;
    const double* lower;
};

// The expressions of DipoleExpansion with the row's own factors taken out of the loops:
//   D = 0.5 * (raise * P[l][m-1] - lower * P[l][m+1])   (m = l: raise/2 * P[l][m-1])
//   Tc = (-d_phi * m * S[m]) * P[l][m] / s,  Ts = (d_phi * m * C[m]) * P[l][m] / s
//   cos entry = l * d_r * P[l][m] * C[m] - (d_theta * C[m]) * D + Tc, sine entry likewise.
template <InstructionSet> struct OrderEntries {
    __attribute__((always_inline)) static void Run(const OrderTerms& k, double* out) {
        for (int l = 1; l <= k.N; ++l) {
            const double* Pl = k.P + static_cast<std::ptrdiff_t>(l) * k.stride;
            const double* raise = k.raise + OrderOffset(l) - 1;
            const double* lower = k.lower + OrderOffset(l) - 1;
            const double ldr = l * k.dr;
            // Skips the order-0 entry at l*l-1. For l = 2 that entry is at 3, the pair for m = 1
            // at 4 and 5, and the pair for m = 2 at 6 and 7.
            double* outl = out + l * l;
            for (int m = 1; m < l; ++m) {
                const double D = 0.5 * (raise[m] * Pl[m - 1] - lower[m] * Pl[m + 1]);
                const double Tc = k.azimuthCos[m] * Pl[m] / k.s;
                const double Ts = k.azimuthSin[m] * Pl[m] / k.s;
                const double radial = ldr * Pl[m];
                outl[2 * m - 2] = radial * k.C[m] - k.polarCos[m] * D + Tc;
                outl[2 * m - 1] = radial * k.S[m] - k.polarSin[m] * D + Ts;
            }
            // Order l is kept out of the loop because Pl[l + 1] lies outside the triangle. The
            // factor 0.5 is missing here because the table already holds it for m = l.
            const double D = raise[l] * Pl[l - 1];
            const double Tc = k.azimuthCos[l] * Pl[l] / k.s;
            const double Ts = k.azimuthSin[l] * Pl[l] / k.s;
            const double radial = ldr * Pl[l];
            outl[2 * l - 2] = radial * k.C[l] - k.polarCos[l] * D + Tc;
            outl[2 * l - 1] = radial * k.S[l] - k.polarSin[l] * D + Ts;
        }
    }
};

} // namespace

BatchedDipoleExpansion::BatchedDipoleExpansion(int N, InstructionSet isa)
    : N_(N), isa_(isa), legendre_(N, isa), orderZero_(static_cast<std::size_t>(N) + 1),
      raise_(OrderOffset(N + 1)), lower_(OrderOffset(N + 1)) {
    for (int l = 1; l <= N; ++l) {
        orderZero_[l] = -std::sqrt(static_cast<double>(l * (l + 1)));
        for (int m = 1; m <= l; ++m) {
            const std::size_t i = OrderOffset(l) + static_cast<std::size_t>(m - 1);
            // For l = 2 the raise entries are sqrt(6) and, halved, 1; the lower entries are 2 and
            // 0.
            const double raise = std::sqrt(static_cast<double>((l - m + 1) * (l + m)));
            raise_[i] = m == l ? 0.5 * raise : raise;
            lower_[i] = std::sqrt(static_cast<double>((l - m) * (l + m + 1)));
        }
    }
}

// Expand is const and puts its intermediate values here, so calls that run at the same time each
// need their own workspace. The arrays per order have N + 1 entries so that m can be the index
// directly.
BatchedDipoleExpansion::Workspace BatchedDipoleExpansion::MakeWorkspace() const {
    const std::size_t orders = static_cast<std::size_t>(N_) + 1;
    Workspace work;
    work.legendre.resize(orders * orders);
    work.sine.resize(orders);
    work.cosine.resize(orders);
    work.azimuthCos.resize(orders);
    work.azimuthSin.resize(orders);
    work.polarCos.resize(orders);
    work.polarSin.resize(orders);
    work.poleLegendre = RowMatrixBuffer(N_ + 2, N_ + 2);
    return work;
}

void BatchedDipoleExpansion::Expand(const Vector3& pos, const Vector3& dir, double* out,
                                    Workspace& work) const {
    const int N = N_;
    const auto [theta, phi] = AnglesOf(pos);
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    // Both tests are needed. At theta = 1e-9 the sine is not zero, but the cosine rounds to 1 and
    // the first test catches it; the same holds at the rounded value of pi.
    if (1.0 - c * c == 0.0 || s == 0.0) {
        DipoleExpansion(pos, dir, N, out,
                        {work.sine.data(), work.cosine.data(), work.poleLegendre.get()});
        return;
    }

    double* S = work.sine.data();
    double* C = work.cosine.data();
    // Also fills S and C, which the loop over the orders below reads, so it has to come first.
    const auto [dr, dtheta, dphi] = ResolveDirection(dir, s, c, phi, N, S, C);

    const int stride = N + 1;
    double* P = work.legendre.data();
    legendre_.Fill(c, P, stride);

    // These products do not depend on the degree, so they are formed once per order: for N = 10
    // that is 10 times instead of once for each of 55 pairs.
    for (int m = 1; m <= N; ++m) {
        work.azimuthCos[m] = -dphi * m * S[m];
        work.azimuthSin[m] = dphi * m * C[m];
        work.polarCos[m] = dtheta * C[m];
        work.polarSin[m] = dtheta * S[m];
    }

    // Order 0 has a single entry with no sine partner and no azimuth term. It goes to index 0, 3
    // and 8 for degrees 1, 2 and 3.
    for (int l = 1; l <= N; ++l) {
        const double* Pl = P + static_cast<std::ptrdiff_t>(l) * stride;
        const double D0 = orderZero_[l] * Pl[1];
        out[l * l - 1] = l * dr * Pl[0] - dtheta * D0;
    }

    // The values must follow the member order of OrderTerms. Many are pointers of the same type,
    // so two swapped ones would still compile.
    const OrderTerms terms{N,
                           s,
                           dr,
                           P,
                           stride,
                           S,
                           C,
                           work.azimuthCos.data(),
                           work.azimuthSin.data(),
                           work.polarCos.data(),
                           work.polarSin.data(),
                           raise_.data(),
                           lower_.data()};
    RunKernel<OrderEntries>(isa_, terms, out);
}
