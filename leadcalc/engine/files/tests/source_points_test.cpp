#include "scratch_directory.h"
#include "source_grid_arrays.h"

#include "lead_field_error.h"
#include "source_grid.h"
#include "source_points.h"
#include "thrown_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SourcePoints = ScratchDirectory;

std::string Rows(int count, const char* lineEnd = "\n") {
    std::string text;
    for (int row = 0; row < count; row++)
        text += std::to_string(row) + ".5   -0.25   1e-1" + lineEnd;
    return text;
}

std::string MessageOf(const std::string& fileName) {
    return ThrownMessage([&] { ReadSourcePoints(fileName); }, "no error");
}

TEST_F(SourcePoints, ReadsTheGridThatMakeSourceGridWrote) {
    WriteSourceGrid();
    const std::vector<Vector3> points = ReadSourcePoints(kSourcePointFile);
    ASSERT_EQ(points.size(), 3000u);
    // The values of the grid's first and last rows as "%lf" printed them (source_grid_test).
    EXPECT_EQ(points[0].x, 0.057592);
    EXPECT_EQ(points[0].z, 0.867089);
    EXPECT_EQ(points[2599].z, 0.869);
    EXPECT_EQ(points[2600].x, 0.0868);
    EXPECT_EQ(points[2999].z, -0.076);
}

// "\032" is byte 26, which ends the text of a file read in text mode.
TEST_F(SourcePoints, ReadsTextModeFilesAndIgnoresWhatFollowsRow3000) {
    WriteFile("crlf.dat", Rows(3000, "\r\n") + "\032garbage");
    WriteFile("longer.dat", Rows(3100));
    for (const char* name : {"crlf.dat", "longer.dat"}) {
        const std::vector<Vector3> points = ReadSourcePoints(name);
        ASSERT_EQ(points.size(), 3000u) << name;
        EXPECT_EQ(points[2999].x, 2999.5) << name;
        EXPECT_EQ(points[2999].y, -0.25) << name;
        EXPECT_EQ(points[2999].z, 0.1) << name;
    }
}

TEST_F(SourcePoints, RefusesMissingAndShortFiles) {
    WriteFile("short.dat", Rows(1234));
    WriteFile("broken.dat", Rows(1234) + "1.0 x 2.0\n" + Rows(2000));
    WriteFile("ended.dat", Rows(1000) + "\032" + Rows(2000));
    WriteFile("partial.dat", Rows(2999) + "1.0 2.0\n");
    WriteFile("empty.dat", "");
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"missing.dat", "source-point file 'missing.dat' cannot be opened"},
        {"short.dat", "source-point file 'short.dat' has only 1234 readable rows of 3000"},
        {"broken.dat", "source-point file 'broken.dat' has only 1234 readable rows of 3000"},
        {"ended.dat", "source-point file 'ended.dat' has only 1000 readable rows of 3000"},
        {"partial.dat", "source-point file 'partial.dat' has only 2999 readable rows of 3000"},
        {"empty.dat", "source-point file 'empty.dat' has only 0 readable rows of 3000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageOf(c.name), c.message);
}

} // namespace
