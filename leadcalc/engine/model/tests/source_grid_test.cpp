/*
 * Runs MakeSourceGrid and checks its two outputs against each other and against values worked
 * separately. The file holds 3000 rows: 2599 points on the cap rings, the pole, 399 points on the
 * disc rings and the disc's centre. The arrays hold 2600 of these points in another order, the
 * disc first. Most checks on the file go through Rows, which keeps each line's text beside its
 * numbers, so that a test can compare exact decimals or geometry.
 */
#include "file_size_limit.h"
#include "scratch_directory.h"

#include "lead_field_error.h"
#include "model_numbers.h"
#include "source_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Larger than any grid coordinate, which stays within 0.869, and exact in binary, so an element
// that was never written can be recognised with ==.
constexpr double kUntouched = 7.25;

struct Row {
    std::string text;
    double x;
    double y;
    double z;
};

// Takes an optional minus, at least one digit, a point and exactly six digits. In "-0.076000"
// first is 1, point is 2 and the size is 9 = 2 + 7. ".076000" fails because the point comes first,
// and a second point fails the digit check.
bool IsSixDecimals(const std::string& value) {
    const size_t first = !value.empty() && value[0] == '-' ? 1 : 0;
    const size_t point = value.find('.');
    if (point == std::string::npos || point == first || value.size() != point + 7)
        return false;
    for (size_t i = first; i < value.size(); i++)
        if (i != point && (value[i] < '0' || value[i] > '9'))
            return false;
    return true;
}

// Three fixed-point values with six decimals, separated by exactly three blanks.
bool IsGridLine(const std::string& line) {
    // A fourth blank would become the start of the next value and fail there. With no separator at
    // all, first + 3 wraps round to 2, the second search finds nothing either, and the result is
    // false before any substr.
    const size_t first = line.find("   ");
    const size_t second = line.find("   ", first + 3);
    return second != std::string::npos && IsSixDecimals(line.substr(0, first)) &&
           IsSixDecimals(line.substr(first + 3, second - first - 3)) &&
           IsSixDecimals(line.substr(second + 3));
}

class SourceGrid : public ScratchDirectory {
protected:
    // Arrays of the length that the window passes, every element kUntouched.
    void ResetArrays() {
        // assign sets both length and contents, so a second call in the same test starts from the
        // same state.
        x.assign(kGridArrayLength, kUntouched);
        y.assign(kGridArrayLength, kUntouched);
        z.assign(kGridArrayLength, kUntouched);
    }

    // Runs MakeSourceGrid as the window does and returns what it printed.
    std::string Make() {
        ResetArrays();
        testing::internal::CaptureStdout();
        // An exception here would leave stdout captured; the test that expects one calls
        // MakeSourceGrid directly.
        MakeSourceGrid(x.data(), y.data(), z.data());
        return testing::internal::GetCapturedStdout();
    }

    static std::vector<Row> Rows(const std::string& text) {
        std::vector<Row> rows;
        std::istringstream lines(text);
        // The line end after the last row adds no empty row. Fields that sscanf cannot read stay
        // 0.
        for (std::string line; std::getline(lines, line);) {
            Row row{line, 0, 0, 0};
            std::sscanf(line.c_str(), "%lf %lf %lf", &row.x, &row.y, &row.z);
            rows.push_back(row);
        }
        return rows;
    }

    // Formats as the file's rows are formatted, so array elements can be compared with file text
    // without a rounding tolerance.
    static std::string Printed(double a, double b, double c) {
        char line[128];
        std::snprintf(line, sizeof line, "%lf   %lf   %lf", a, b, c);
        return line;
    }

    // atan2 gives -pi to pi; adding a full turn to negative angles brings them into the 0 to 2 pi
    // range of the expected offsets. A point on the negative y axis gives 4.712 instead of -1.571.
    static double Azimuth(const Row& row) {
        const double a = std::atan2(row.y, row.x);
        return a < 0 ? a + 2 * std::acos(-1.0) : a;
    }

    std::vector<double> x, y, z;
};

TEST_F(SourceGrid, WritesThreeThousandRowsOfThreeFixedPointValues) {
    EXPECT_EQ(Make(), "");
    const std::string text = ReadFile(kSourcePointFile);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const std::vector<Row> rows = Rows(text);
    ASSERT_EQ(rows.size(), 3000u);

    for (const Row& row : rows)
        ASSERT_TRUE(IsGridLine(row.text)) << row.text;
    // The first points of cap ring 1, (0.869 sin 3.8 deg, 0, 0.869 cos 3.8 deg), and of disc ring
    // 1, (0.0868, 0, -0.076); the pole and the centre.
    EXPECT_EQ(rows[0].text, "0.057592   0.000000   0.867089");
    // The ring points of the cap take rows 0 to 2598, so the pole is row 2599; the centre likewise
    // follows the 399 ring points of the disc.
    EXPECT_EQ(rows[2599].text, "0.000000   0.000000   0.869000");
    EXPECT_EQ(rows[2600].text, "0.086800   0.000000   -0.076000");
    EXPECT_EQ(rows[2999].text, "0.000000   0.000000   -0.076000");
}

TEST_F(SourceGrid, CapRingsHoldTheirCountsHeightsAndOffsets) {
    struct Ring {
        int points;
        const char* height;
        // In radians. Ring 2 starts 1.5 steps of ring 1 round: 1.5 * 2 pi / 10 = 0.942478.
        double offset;
    };
    // Worked apart from the engine from the ring rule: ring i at 3.8 i degrees, its share of the
    // 2599 points by truncating the running quotient of the circumferences, its first azimuth
    // (2i - 1) / 2 steps of the ring before; the heights as "%lf" prints them.
    const Ring rings[] = {
        {10, "0.867089", 0.000000},   {20, "0.861366", 0.942478},  {31, "0.851856", 0.785398},
        {40, "0.838599", 0.709392},   {50, "0.821656", 0.706858},  {60, "0.801099", 0.691150},
        {69, "0.777020", 0.680678},   {78, "0.749524", 0.682955},  {86, "0.718733", 0.684706},
        {95, "0.684781", 0.694073},   {103, "0.647819", 0.694457}, {110, "0.608007", 0.701521},
        {117, "0.565523", 0.713998},  {123, "0.520552", 0.724983}, {129, "0.473291", 0.740701},
        {134, "0.423950", 0.754956},  {139, "0.372745", 0.773676}, {144, "0.319900", 0.791049},
        {146, "0.265649", 0.807215},  {150, "0.210230", 0.839193}, {151, "0.153887", 0.858702},
        {153, "0.096867", 0.894626},  {154, "0.039420", 0.923998}, {154, "-0.018199", 0.958798},
        {153, "-0.075738", 0.999598},
    };
    Make();
    const std::vector<Row> rows = Rows(ReadFile(kSourcePointFile));
    ASSERT_EQ(rows.size(), 3000u);

    int first = 0;
    for (const Ring& ring : rings) {
        SCOPED_TRACE("cap ring starting at row " + std::to_string(first));
        for (int row = first; row < first + ring.points; row++)
            ASSERT_EQ(rows[row].text.substr(rows[row].text.rfind(' ') + 1), ring.height);
        // Six printed decimals can shift the azimuth by about 1e-5 on the smallest ring, of radius
        // 0.0576, which the tolerance must allow.
        EXPECT_NEAR(Azimuth(rows[first]), ring.offset, 1e-4);
        first += ring.points;
    }
    EXPECT_EQ(first, 2599);
}

TEST_F(SourceGrid, DiscRingsHoldTheirCountsRadiiAndOffsets) {
    struct Ring {
        int points;
        // In radians, by the same rule: ring 2 starts at 1.5 * 2 pi / 7 = 1.346397.
        double offset;
    };
    // Worked likewise for the disc: ring i at radius 0.0868 i with its share of the 399 points.
    const Ring rings[] = {
        {7, 0.000000},  {14, 1.346397}, {22, 1.121997}, {29, 0.999598}, {37, 0.974977},
        {43, 0.933987}, {51, 0.949784}, {58, 0.923998}, {66, 0.920812}, {72, 0.904398},
    };
    Make();
    const std::vector<Row> rows = Rows(ReadFile(kSourcePointFile));
    ASSERT_EQ(rows.size(), 3000u);

    int first = 2600;
    for (int i = 0; i < 10; i++) {
        SCOPED_TRACE("disc ring starting at row " + std::to_string(first));
        for (int row = first; row < first + rings[i].points; row++)
            ASSERT_NEAR(std::hypot(rows[row].x, rows[row].y), 0.0868 * (i + 1), 2e-6);
        EXPECT_NEAR(Azimuth(rows[first]), rings[i].offset, 1e-4);
        first += rings[i].points;
    }
    EXPECT_EQ(first, 2999);
}

TEST_F(SourceGrid, CapLiesOnItsSphereAboveAndBelowTheEquatorAndTheDiscInItsPlane) {
    Make();
    const std::vector<Row> rows = Rows(ReadFile(kSourcePointFile));
    ASSERT_EQ(rows.size(), 3000u);
    for (int row = 0; row < 2600; row++) {
        const Row& p = rows[row];
        // Rounding moves each coordinate by up to 5e-7, so the radius by up to about 8.7e-7, just
        // within the tolerance.
        ASSERT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 0.869, 1e-6) << row;
        // Cap rings 24 and 25, at 91.2 and 95 degrees from the pole.
        if (row >= 2292 && row <= 2598)
            ASSERT_LT(p.z, 0.0) << row;
        else
            ASSERT_GT(p.z, 0.0) << row;
    }
    for (int row = 2600; row < 3000; row++) {
        ASSERT_EQ(rows[row].text.substr(rows[row].text.rfind(' ') + 1), "-0.076000") << row;
        // The outermost of the ten rings has radius 10 * 0.0868 = 0.868.
        ASSERT_LE(std::hypot(rows[row].x, rows[row].y), 0.868 + 1e-6) << row;
    }
}

TEST_F(SourceGrid, ArraysHoldTheDiscThenTheRestOfTheCap) {
    Make();
    const std::vector<Row> rows = Rows(ReadFile(kSourcePointFile));
    ASSERT_EQ(rows.size(), 3000u);

    // Element 399 is the disc's centre, file row 2999, and element 2599 is the pole. Both are
    // compared as exact doubles, not as printed text.
    EXPECT_EQ(x[399], 0.0);
    EXPECT_EQ(y[399], 0.0);
    EXPECT_EQ(z[399], -0.076);
    EXPECT_EQ(x[2599], 0.0);
    EXPECT_EQ(y[2599], 0.0);
    EXPECT_EQ(z[2599], 0.869);
    // Disc elements are shifted against the file: element 0 is row 2600 and element 399 is row
    // 2999.
    for (int e = 0; e < 400; e++)
        ASSERT_EQ(Printed(x[e], y[e], z[e]), rows[2600 + e].text) << e;
    // From here element and row numbers agree. The disc occupies the first 400 elements, so cap
    // rows 0 to 399 are in the file but not in the arrays.
    for (int e = 400; e < 2600; e++)
        ASSERT_EQ(Printed(x[e], y[e], z[e]), rows[e].text) << e;
    for (int e = 2600; e < kGridArrayLength; e++) {
        ASSERT_EQ(x[e], kUntouched);
        ASSERT_EQ(y[e], kUntouched);
        ASSERT_EQ(z[e], kUntouched);
    }
}

TEST_F(SourceGrid, ReplacesAnOldFileCompletelyAndRepeatsItself) {
    std::string old;
    // More rows than the new file has, so writing over the old text without truncating it would
    // leave some of it at the end.
    for (int i = 0; i < 5000; i++)
        old += "9.999999   9.999999   9.999999   old\n";
    WriteFile(kSourcePointFile, old);
    // Read-only, so for an ordinary user the replacement cannot depend on opening the old file for
    // writing.
    chmod(kSourcePointFile, 0444);

    Make();
    const std::string first = ReadFile(kSourcePointFile);
    EXPECT_EQ(Rows(first).size(), 3000u);
    EXPECT_EQ(first.find("old"), std::string::npos);

    EXPECT_EQ(Make(), "");
    EXPECT_EQ(ReadFile(kSourcePointFile), first);
}

TEST_F(SourceGrid, AGridThatCannotBeWrittenWholeIsAnErrorAndLeavesNoPartialFile) {
    const std::string oldPoints = "0.100000   0.200000   0.300000\n";
    const struct {
        const char* name;
        bool directoryInItsPlace; // otherwise old points, and the writes stop after 10000 bytes
    } cases[] = {{"a directory in its place", true}, {"a write that fails", false}};
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        // Clears what the case before left under this name, be it a directory or a file.
        std::filesystem::remove_all(kSourcePointFile);
        if (bad.directoryInItsPlace)
            std::filesystem::create_directory(kSourcePointFile);
        else
            WriteFile(kSourcePointFile, oldPoints);
        ResetArrays();
        {
            // Lives only in this block, so the limit object is gone before the file is read back
            // and before the next case writes its old points.
            std::optional<FileSizeLimit> limit;
            if (!bad.directoryInItsPlace)
                limit.emplace(10000);
            try {
                MakeSourceGrid(x.data(), y.data(), z.data());
                ADD_FAILURE() << "no error";
            } catch (const LeadFieldError& error) {
                EXPECT_STREQ(error.what(), "source-point file 'corti123.dat' cannot be written");
            }
        }
        EXPECT_EQ(z[399], -0.076) << "the arrays are filled all the same";
        EXPECT_EQ(z[2599], 0.869);
        if (bad.directoryInItsPlace)
            EXPECT_TRUE(std::filesystem::is_directory(kSourcePointFile));
        else
            EXPECT_EQ(ReadFile(kSourcePointFile), oldPoints);
        // The target must be the only name left, so a temporary file that stayed behind would fail
        // here.
        EXPECT_EQ(Names(), std::vector<std::string>{kSourcePointFile});
    }
}

} // namespace
