/*
 * Evaluates normalised Legendre functions by recurrence over the degree. LegendreTable builds a
 * column per order from its diagonal entry downwards, and LegendrePole1 runs the order-1
 * recurrence with the factor sin(theta) divided out.
 */
#include "legendre.h"

#include <cmath>

int LegendreTable(int N, double x, RowMatrix P) {
    // The product form avoids the cancellation of 1 - x * x near the poles; an x outside [-1, 1]
    // would give NaN.
    const double s = std::sqrt((1.0 - x) * (1.0 + x));
    // Order outer, degree inner: each entry of a column needs the two above it.
    for (int m = 0; m <= N; ++m) {
        double c = (m % 2 != 0) ? -1.0 : 1.0;
        for (int l = m; l <= N; ++l) {
            if (l == 0) {
                c = 1.0;
                P[0][0] = 1.0;
            } else if (l == m) {
                // For m = 1, f becomes 1/2 and c becomes -s, so P[1][1] is -sqrt(0.5) * s. The
                // next degree reuses this c.
                double f = 1.0;
                for (int k = 1; k <= m; ++k) {
                    c = s * c;
                    f = f * (2.0 * k - 1.0) / (2.0 * k);
                }
                c = std::sqrt(f) * c;
                P[m][m] = c;
            } else if (l == m + 1) {
                P[m + 1][m] = std::sqrt(2.0 * m + 1.0) * x * c;
            } else {
                const double lm = l - m;
                const double lp = l + m;
                P[l][m] =
                    (std::sqrt(lm / lp) * (2.0 * l - 1.0) * x * P[l - 1][m] -
                     std::sqrt(lm * (lm - 1.0) / (lp * (lp - 1.0))) * (lp - 1.0) * P[l - 2][m]) /
                    lm;
            }
        }
    }
    return 1;
}

double LegendrePole1(int n, double x) {
    double p1 = -std::sqrt(0.5);
    double p2 = std::sqrt(3.0) * x * p1;
    if (n == 1)
        return p1;
    if (n == 2)
        return p2;
    // At x = 1 the starting values are -0.7071 and -1.2247, and k = 3 gives -1.7321.
    double p = 0.0;
    for (int k = 3; k <= n; ++k) {
        const double kd = k;
        p = (std::sqrt((kd - 1.0) / (kd + 1.0)) * (2.0 * kd - 1.0) * x * p2 -
             std::sqrt((kd - 2.0) * (kd - 1.0) / (kd * (kd + 1.0))) * kd * p1) /
            (kd - 1.0);
        p1 = p2;
        p2 = p;
    }
    return p;
}
