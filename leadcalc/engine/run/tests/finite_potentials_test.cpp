/*
 * Checks that CheckPotentialsFinite accepts extreme but finite values and otherwise throws an
 * error naming the first bad one.
 */
#include "finite_potentials.h"
#include "lead_field_error.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

TEST(FinitePotentials, TheFirstValueThatIsNotFiniteIsNamedByRecordAndRow) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Records count from 1 and rows from 0. In the last case both index 2 and index 3 are bad, and
    // the -inf at index 2 is the one named, as record 3.
    const struct {
        std::vector<double> potentials;
        int row;
        std::string message; // empty: accepted
    } cases[] = {
        {{0.5, -1e308, 0.0, -0.0, 4.9e-324}, 17, ""},
        {{0.5, nan, 2.0},
         17,
         "electrode file 'e.dat': record 2 gives a value that is not finite at source row 17"},
        {{inf},
         0,
         "electrode file 'e.dat': record 1 gives a value that is not finite at source row 0"},
        {{1.0, 2.0, -inf, nan},
         2999,
         "electrode file 'e.dat': record 3 gives a value that is not finite at source row 2999"},
    };
    // message stays empty when nothing is thrown, which is what the accepted case expects.
    for (const auto& c : cases) {
        std::string message;
        try {
            CheckPotentialsFinite("e.dat", c.row, c.potentials.data(),
                                  static_cast<int>(c.potentials.size()));
        } catch (const LeadFieldError& error) {
            message = error.what();
        }
        EXPECT_EQ(message, c.message);
    }
}

} // namespace
