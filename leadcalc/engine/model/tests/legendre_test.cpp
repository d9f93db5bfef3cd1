/*
 * Checks LegendreTable, which fills a table indexed by degree and then order, and LegendrePole1,
 * which gives the order-one column already divided by the sine. The two are held against closed
 * forms, a sum identity and each other. The tests share one matrix in the fixture; a test that
 * must see which entries a call writes first sets them all to 7.0.
 */
#include "legendre.h"

#include "model_numbers.h"
#include "row_matrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kSize = kTableSize;

class LegendreTest : public ::testing::Test {
protected:
    void FillWith(double value) {
        for (int i = 0; i < kSize; ++i)
            for (int j = 0; j < kSize; ++j)
                P[i][j] = value;
    }

    // Declared before P because members are initialised in this order: P is a view of the rows
    // that table owns.
    const OwnedRowMatrix table{kSize, kSize};
    const RowMatrix P = table.get();
};

TEST_F(LegendreTest, ClosedFormValuesAtPointThree) {
    struct Case {
        int l, m;
        double value;
    };
    // The closed forms of the normalised functions at x = 0.3, such as P[2][2] = 3 (1 - x^2) /
    // sqrt(24), worked apart from the engine and rounded to six decimals.
    const Case cases[] = {
        {1, 0, 0.300000}, {1, 1, -0.674537}, {2, 0, -0.365000}, {2, 1, -0.350500},
        {2, 2, 0.557259}, {3, 1, 0.227187},  {3, 3, -0.485274}, {5, 5, -0.391881},
    };
    LegendreTable(5, 0.3, P);
    for (const Case& c : cases)
        EXPECT_NEAR(P[c.l][c.m], c.value, 5e-7) << "P[" << c.l << "][" << c.m << "]";
}

TEST_F(LegendreTest, PolesHaveOnlyTheOrderZeroColumn) {
    constexpr int N = kTableDegree;
    for (double x : {1.0, -1.0}) {
        FillWith(7.0);
        LegendreTable(N, x, P);
        for (int l = 0; l <= N; ++l) {
            // At x = -1 the sign alternates with the degree: l = 3 gives -1, l = 4 gives 1. The
            // comparison is exact, and the 7.0 filled in beforehand exposes an entry that was
            // skipped.
            EXPECT_EQ(P[l][0], (x < 0 && l % 2 != 0) ? -1.0 : 1.0) << "x " << x << ", l " << l;
            for (int m = 1; m <= l; ++m)
                ASSERT_EQ(P[l][m], 0.0) << "x " << x << ", l " << l << ", m " << m;
        }
    }
}

TEST_F(LegendreTest, DegreeZeroWritesOnlyTheFirstEntry) {
    FillWith(7.0);
    LegendreTable(0, 0.4, P);
    for (int i = 0; i < kSize; ++i)
        for (int j = 0; j < kSize; ++j)
            ASSERT_EQ(P[i][j], (i == 0 && j == 0) ? 1.0 : 7.0) << "entry " << i << ", " << j;
}

TEST_F(LegendreTest, RefillWritesExactlyTheTriangle) {
    constexpr int N = 20;
    FillWith(7.0);
    LegendreTable(N, 0.9, P);
    // Copied out because the next call overwrites the entry.
    const double p31AtPointNine = P[3][1];
    LegendreTable(N, -0.2, P);
    EXPECT_NE(P[3][1], p31AtPointNine);
    // Inside the triangle any value passes. With N = 20, entry [20][20] may change, but [3][4] and
    // [21][0] must still hold 7.0.
    for (int i = 0; i < kSize; ++i)
        for (int j = 0; j < kSize; ++j)
            ASSERT_TRUE((j <= i && i <= N) || P[i][j] == 7.0)
                << "entry " << i << ", " << j << " holds " << P[i][j];
}

TEST_F(LegendreTest, NormalisedRowsSumToOne) {
    constexpr int N = kTableDegree;
    for (double x : {-1.0, -0.999, -0.7, -0.3, 0.0, 0.1, 0.5, 0.86, 0.9999, 1.0}) {
        LegendreTable(N, x, P);
        for (int l = 0; l <= N; ++l) {
            // Orders m and -m contribute equally, hence the factor 2 below. For l = 1 at x = 0.3
            // the sum is 0.09 + 2 * 0.455 = 1.
            double sum = P[l][0] * P[l][0];
            for (int m = 1; m <= l; ++m)
                sum += 2.0 * P[l][m] * P[l][m];
            ASSERT_NEAR(sum, 1.0, 1e-12) << "x " << x << ", l " << l;
        }
    }
}

TEST_F(LegendreTest, PoleFormClosedFormValues) {
    struct Case {
        int n;
        double x, value;
    };
    // -sqrt(1/2) for n = 1 at every x, -sqrt(n (n + 1)) / 2 at x = 1, and P[3][1] / sin =
    // -(3/2) (5 x^2 - 1) / sqrt(12) at x = 0.3, rounded to six decimals.
    const Case cases[] = {
        {1, 0.3, -0.707107}, {1, 1.0, -0.707107}, {1, -1.0, -0.707107},
        {2, 1.0, -1.224745}, {3, 1.0, -1.732051}, {3, 0.3, 0.238157},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LegendrePole1(c.n, c.x), c.value, 5e-7) << "n " << c.n << ", x " << c.x;
}

TEST_F(LegendreTest, PoleFormLimitsAtThePoles) {
    for (int n = 1; n <= kExpansionDegree; ++n) {
        // The size of the limit grows with n, so the tolerance is scaled by it. The limit is -half
        // at x = 1; at x = -1 even degrees change sign, so n = 2 gives -1.224745 and then
        // 1.224745.
        const double half = std::sqrt(n * (n + 1.0)) / 2.0;
        EXPECT_NEAR(LegendrePole1(n, 1.0), -half, 1e-12 * half) << "n " << n;
        EXPECT_NEAR(LegendrePole1(n, -1.0), (n % 2 != 0) ? -half : half, 1e-12 * half) << "n " << n;
    }
}

TEST_F(LegendreTest, PoleFormTimesSineIsTheOrderOneColumn) {
    constexpr int N = kTableDegree;
    for (double x : {-0.95, -0.4, 0.0, 0.3, 0.77, 0.999}) {
        LegendreTable(N, x, P);
        // The factored form avoids the cancellation of 1 - x * x near the poles, as at x = 0.999.
        const double s = std::sqrt((1.0 - x) * (1.0 + x));
        for (int n = 1; n <= N; ++n)
            ASSERT_NEAR(LegendrePole1(n, x) * s, P[n][1], 1e-12) << "x " << x << ", n " << n;
    }
}

} // namespace
