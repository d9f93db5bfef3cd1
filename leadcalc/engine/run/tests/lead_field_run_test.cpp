/*
 * Runs the whole calculation in a scratch directory and judges it by what it leaves: the layout
 * and bytes of the result, the names that remain, and the message of a failed run. A test writes
 * the electrode and source-point files, starts a run and reads the result back. Tests of failing
 * runs put something under the result's name first and expect to find it untouched. Some tests
 * also drive a literal run, the reference whose bytes the threaded run must reproduce. A run given
 * Delete uses up the source points, so they are written again before the next one.
 */
#include "file_size_limit.h"
#include "lead_field_lines.h"
#include "scratch_directory.h"
#include "source_grid_arrays.h"

#include "lead_field_error.h"
#include "lead_field_file.h"
#include "lead_field_run.h"
#include "literal_lead_field.h"
#include "model_numbers.h"
#include "source_grid.h"
#include "thrown_message.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class LeadFieldRun : public ScratchDirectory {
protected:
    // Passes no options, so the thread count stays 0 and these runs use every core.
    static void Run(
        const std::string& electrodes, SourcePointFileAfterRun after,
        const ProgressHook& progress = [] {}) {
        CalculateLeadField(electrodes, progress, after);
    }
};

// Every line holds `count` values, each "%lf" followed by a tab, and nothing else.
void ExpectLeadFieldLayout(const std::string& text, int count) {
    // back() needs at least one character. A failed ASSERT leaves only this function, and the
    // calling test goes on.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const auto lines = LeadFieldLines(text);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        for (const std::string& value : lines[line]) {
            const std::size_t point = value.find('.');
            // The subtraction below needs a real position. For "-0.500000" the point is at 2 and
            // the size is 9, so 9 - 2 - 1 gives the six decimals of "%lf".
            ASSERT_NE(point, std::string::npos) << "line " << line << ": " << value;
            EXPECT_EQ(value.size() - point - 1, 6u) << "line " << line << ": " << value;
            EXPECT_NE(point, 0u) << "line " << line;
        }
        ASSERT_EQ(lines[line].size(), static_cast<std::size_t>(count)) << "line " << line;
    }
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(kSourceRows));
}

// Linux lists one directory per thread of the process under /proc/self/task, so counting the
// entries counts the threads, the calling one included.
int ThreadsOfThisProcess() {
    int threads = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        (void)entry;
        ++threads;
    }
    return threads;
}

TEST_F(LeadFieldRun, WritesOneLineOfTabTerminatedValuesPerSourceRow) {
    WriteFile("one.dat", "0 0 1\n");
    // The last record has no newline after it and must still count as the third.
    WriteFile("three.dat", "0 0 1\n1 0 0\n0.3 -0.5 0.6");
    for (const auto& [file, count] : {std::pair{"one.dat", 1}, std::pair{"three.dat", 3}}) {
        WriteSourceGrid();
        Run(file, SourcePointFileAfterRun::Delete);
        SCOPED_TRACE(file);
        ExpectLeadFieldLayout(ReadFile(kLeadFieldFile), count);
    }
}

TEST_F(LeadFieldRun, CallsTheHookOncePerRowWhileTheOldResultStaysInPlace) {
    WriteSourceGrid();
    WriteFile("e.dat", "0.2 0.4 0.9\n");
    WriteFile(kLeadFieldFile, "old\n");
    int calls = 0;
    bool oldResultKept = true;
    std::vector<std::string> namesAtFirstCall;
    // A baseline, since the process may have threads of its own; the check at the end is that the
    // run adds none that last.
    const int threadsBefore = ThreadsOfThisProcess();
    Run("e.dat", SourcePointFileAfterRun::Delete, [&] {
        // By the first call the new result file is open, so its partial name must already show in
        // the directory.
        if (calls++ == 0)
            namesAtFirstCall = Names();
        // Once false it stays false, so a single call that finds other content fails the test at
        // the end.
        oldResultKept = oldResultKept && ReadFile(kLeadFieldFile) == "old\n";
    });
    EXPECT_EQ(calls, kSourceRows);
    EXPECT_TRUE(oldResultKept);
    const std::string partial = "Lead_Field.dat.partial-" + std::to_string(getpid());
    // The names are expected in byte order: capitals before small letters, and a name before a
    // longer one that starts with it.
    EXPECT_EQ(namesAtFirstCall,
              (std::vector<std::string>{kLeadFieldFile, partial, kSourcePointFile, "e.dat"}))
        << "the new result is written beside the old one";
    // The partial file has taken the result's name by now, and the source points were deleted
    // because the run was given Delete.
    EXPECT_EQ(Names(), (std::vector<std::string>{kLeadFieldFile, "e.dat"}));
    EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore) << "the run left threads behind";
}

TEST_F(LeadFieldRun, Row2600IsTheFirstWithTheDipoleAlongZ) {
    // One point off the axis for every row: the lines differ only by the dipole direction.
    std::string points;
    for (int row = 0; row < kSourceRows; ++row)
        points += "0.3 -0.2 0.5\n";
    WriteFile(kSourcePointFile, points);
    WriteFile("e.dat", "0 0 1\n1 0 0\n0 1 0\n");
    Run("e.dat", SourcePointFileAfterRun::Keep);
    const auto lines = LeadFieldLines(ReadFile(kLeadFieldFile));
    // An ASSERT, because the loop below indexes the lines up to the last source row.
    ASSERT_EQ(lines.size(), 3000u);
    for (int row = 1; row < kSourceRows; ++row)
        EXPECT_EQ(lines[row] == lines[row - 1], row != kCapRows) << "row " << row;
}

TEST_F(LeadFieldRun, OnlyTheWorkersRunDeletesTheSourcePointFile) {
    WriteFile("e.dat", "1 1 1\n");
    for (const auto after : {SourcePointFileAfterRun::Delete, SourcePointFileAfterRun::Keep}) {
        WriteSourceGrid();
        // Read back before the run, so that the Keep case can compare the content and not just the
        // presence of the file.
        const std::string grid = ReadFile(kSourcePointFile);
        Run("e.dat", after);
        if (after == SourcePointFileAfterRun::Delete)
            EXPECT_FALSE(std::filesystem::exists(kSourcePointFile));
        else
            EXPECT_EQ(ReadFile(kSourcePointFile), grid);
    }
}

TEST_F(LeadFieldRun, ASecondRunReplacesTheFirstResult) {
    WriteFile("three.dat", "0 0 1\n1 0 0\n0 1 0\n");
    WriteFile("one.dat", "0 0 -1\n");
    WriteSourceGrid();
    Run("three.dat", SourcePointFileAfterRun::Delete);
    WriteSourceGrid();
    Run("one.dat", SourcePointFileAfterRun::Delete);
    // The first result had three values per line, so anything left of it would break a layout of
    // one value per line.
    ExpectLeadFieldLayout(ReadFile(kLeadFieldFile), 1);
}

// The two file fields treat an empty string differently: for electrodes it makes an empty file,
// for sourcePoints it means that no file is written.
struct BadInput {
    const char* name;
    const char* electrodes;   // nullptr: no electrode file
    const char* sourcePoints; // nullptr: the grid; "": no file
    const char* message;
};

TEST_F(LeadFieldRun, BadInputIsRefusedWithItsMessageAndLeavesTheOldResult) {
    // One row short of the 3000 that a run needs, hence the "only 2999" in the expected message.
    std::string shortGrid;
    for (int row = 0; row < 2999; ++row)
        shortGrid += "0.1 0.2 0.3\n";
    const BadInput cases[] = {
        {"missing electrode file", nullptr, nullptr, "electrode file 'e.dat' cannot be opened"},
        {"empty electrode file", "", nullptr,
         "electrode file 'e.dat' holds no complete electrode record (three numbers)"},
        {"two words", "1 2\n", nullptr,
         "electrode file 'e.dat' holds no complete electrode record (three numbers)"},
        {"electrode without direction", "1 0 0\n0 0 0\n", nullptr,
         "electrode file 'e.dat': record 2 has no direction (0 0 0)"},
        {"overlong word", "1 0 0.0000000000000000001\n", nullptr,
         "electrode file 'e.dat': record 1 has a word longer than 19 characters"},
        {"missing source-point file", "1 0 0\n", "",
         "source-point file 'corti123.dat' cannot be opened"},
        {"short source-point file", "1 0 0\n", shortGrid.c_str(),
         "source-point file 'corti123.dat' has only 2999 readable rows of 3000"},
    };
    const std::string oldResult = "0.500000\t\nold result\n";
    for (const BadInput& bad : cases) {
        SCOPED_TRACE(bad.name);
        // Both inputs go first, so that a file from the case before cannot stand in for one that
        // this case leaves out.
        std::filesystem::remove("e.dat");
        std::filesystem::remove(kSourcePointFile);
        WriteFile(kLeadFieldFile, oldResult);
        if (bad.electrodes != nullptr)
            WriteFile("e.dat", bad.electrodes);
        if (bad.sourcePoints == nullptr)
            WriteSourceGrid();
        else if (*bad.sourcePoints != '\0')
            WriteFile(kSourcePointFile, bad.sourcePoints);
        int calls = 0;
        try {
            Run("e.dat", SourcePointFileAfterRun::Delete, [&] { ++calls; });
            // Reached only when the run returns. It records a failure without leaving the test, so
            // the checks below still run.
            ADD_FAILURE() << "no error";
        } catch (const LeadFieldError& error) {
            EXPECT_STREQ(error.what(), bad.message);
        }
        // Both input files are read before the rows start, so a refused input never gets as far as
        // the hook.
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(ReadFile(kLeadFieldFile), oldResult);
        // Holds even when the electrode file is what fails, because the removal object is made
        // before either file is opened.
        EXPECT_FALSE(std::filesystem::exists(kSourcePointFile)) << "the worker's run removes it";
    }
}

// Gives the run the signature of RunFunction, so that a table of cases can hold it beside the
// literal run. CalculateLeadField itself would not fit, since default arguments are not part of a
// function pointer's type.
void RunFast(const std::string& electrodes, const ProgressHook& progress) {
    CalculateLeadField(electrodes, progress, SourcePointFileAfterRun::Delete);
}

void RunLiteral(const std::string& electrodes, const ProgressHook& progress) {
    LiteralCalculateLeadField(electrodes, progress, SourcePointFileAfterRun::Delete);
}

using RunFunction = void (*)(const std::string&, const ProgressHook&);

// The message of what the run threw; "no error" when it returned.
std::string FailureOf(
    RunFunction run, const ProgressHook& progress = [] {}) {
    // The electrode file's name is fixed here, so a test must write "e.dat" before it asks for the
    // failure.
    return ThrownMessage([&] { run("e.dat", progress); }, "no error");
}

// The second line is text that no run writes, so finding these bytes afterwards shows that the old
// file was kept.
const char* const kOldResult = "0.500000\t\nold result\n";

TEST_F(LeadFieldRun, AValueThatIsNotFiniteStopsEitherRunAndLeavesTheOldResult) {
    // So far out that rho0^(l - 1) overflows.
    std::string points;
    // Only row 5 lies far out. The square of 1e200 would be 1e400, beyond the largest double of
    // about 1.8e308, while the other rows stay ordinary.
    for (int row = 0; row < kSourceRows; ++row)
        points += row == 5 ? "1e200 0 0\n" : "0.1 0.2 0.3\n";
    WriteFile("e.dat", "0 0 1\n1 0 0\n");
    const std::string oldResult = "0.500000\t\nold result\n";
    // The lambdas capture nothing, which lets them convert to plain function pointers. They can
    // call Run without a fixture object because it is static.
    const struct {
        const char* name;
        void (*run)();
    } runs[] = {
        {"run", [] { Run("e.dat", SourcePointFileAfterRun::Keep); }},
        {"literal run",
         [] {
             LiteralCalculateLeadField(
                 "e.dat", [] {}, SourcePointFileAfterRun::Keep);
         }},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        WriteFile(kSourcePointFile, points);
        WriteFile(kLeadFieldFile, oldResult);
        try {
            run.run();
            ADD_FAILURE() << "no error";
        } catch (const LeadFieldError& error) {
            EXPECT_STREQ(error.what(), "electrode file 'e.dat': record 1 gives a value that is "
                                       "not finite at source row 5");
        }
        EXPECT_EQ(ReadFile(kLeadFieldFile), oldResult);
    }
}

TEST_F(LeadFieldRun, AResultFileThatCannotBeCreatedOrWrittenIsAnError) {
    WriteFile("e.dat", "1 0 0\n");
    const struct {
        const char* name;
        RunFunction run;
        bool directoryInItsPlace; // otherwise an old result, and no write succeeds
        const char* message;
    } cases[] = {
        {"a directory in its place", RunFast, true, "cannot create 'Lead_Field.dat'"},
        {"a write that fails", RunFast, false, "cannot write 'Lead_Field.dat'"},
        {"a write of the literal run that fails", RunLiteral, false,
         "cannot write 'Lead_Field.dat'"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        // The case before may have left a directory under this name, and a file cannot be written
        // over that.
        std::filesystem::remove_all(kLeadFieldFile);
        WriteSourceGrid();
        if (bad.directoryInItsPlace)
            std::filesystem::create_directory(kLeadFieldFile);
        else
            WriteFile(kLeadFieldFile, kOldResult);
        {
            // The optional confines the limit to this block, as the next case has to write its own
            // files again. It is set only after this case's files are in place, for the same
            // reason.
            std::optional<FileSizeLimit> limit;
            if (!bad.directoryInItsPlace)
                limit.emplace(0);
            EXPECT_EQ(FailureOf(bad.run), bad.message);
        }
        if (bad.directoryInItsPlace)
            EXPECT_TRUE(std::filesystem::is_directory(kLeadFieldFile));
        else
            EXPECT_EQ(ReadFile(kLeadFieldFile), kOldResult);
        // The exact list also shows that no partial file and no source points stay behind after
        // the failure.
        EXPECT_EQ(Names(), (std::vector<std::string>{kLeadFieldFile, "e.dat"}));
    }
}

TEST_F(LeadFieldRun, ARunStoppedMidwayKeepsTheOldResultAndRemovesItsFiles) {
    // Rows 0 to 99 can be read, so the literal run fails at row 100. The threaded run would refuse
    // such a file before its first row.
    std::string shortGrid;
    for (int row = 0; row < 100; ++row)
        shortGrid += "0.1 0.2 0.3\n";
    const struct {
        const char* name;
        RunFunction run;
        const char* sourcePoints; // nullptr: the grid; "": no file
        int hookThrowsAtRow;      // -1: never
        const char* message;
    } cases[] = {
        {"the hook throws", RunFast, nullptr, 1500, "stopped"},
        {"the hook of the literal run throws", RunLiteral, nullptr, 10, "stopped"},
        {"the literal run meets a short source-point file", RunLiteral, shortGrid.c_str(), -1,
         "the literal run cannot read source row 100"},
        {"the literal run finds no source-point file", RunLiteral, "", -1,
         "the literal run cannot open its files"},
    };
    WriteFile("e.dat", "1 0 0\n");
    for (const auto& stop : cases) {
        SCOPED_TRACE(stop.name);
        WriteFile(kLeadFieldFile, kOldResult);
        if (stop.sourcePoints == nullptr)
            WriteSourceGrid();
        else if (*stop.sourcePoints != '\0')
            WriteFile(kSourcePointFile, stop.sourcePoints);
        int row = 0;
        EXPECT_EQ(FailureOf(stop.run,
                            [&] {
                                // Compares the number of earlier calls: with 1500, that many calls
                                // pass and the next one throws, while workers may still be
                                // computing. With -1 nothing matches, as row starts at 0. The
                                // hook's own exception has to reach the caller with its text
                                // unchanged.
                                if (row++ == stop.hookThrowsAtRow)
                                    throw std::runtime_error("stopped");
                            }),
                  stop.message);
        EXPECT_EQ(ReadFile(kLeadFieldFile), kOldResult);
        EXPECT_EQ(Names(), (std::vector<std::string>{kLeadFieldFile, "e.dat"}));
    }
}

TEST_F(LeadFieldRun, WritesTheSameBytesAsTheLiteralRun) {
    // The last line, "-4 3", has no third word; with the 0 of the record before it, it stands for
    // -4 3 0.
    const char* electrodeFiles[] = {
        // A pole, an equator point with y = -0, and an electrode in general position.
        "0 0 1\n1 -0 0\n-0.3 0.5 0.6\n",
        // The other pole alone.
        "0 0 -9.5\n",
        // y just below 0, and a record that reuses the words of the one before.
        "2 -1e-12 0.5\n0 7 0\n-4 3\n",
    };
    // Written once for all the files, because both runs are given Keep.
    WriteSourceGrid();
    for (const char* electrodes : electrodeFiles) {
        SCOPED_TRACE(electrodes);
        WriteFile("e.dat", electrodes);
        Run("e.dat", SourcePointFileAfterRun::Keep);
        // Has to be read before the literal run, which writes its result under the same name.
        const std::string fast = ReadFile(kLeadFieldFile);
        LiteralCalculateLeadField(
            "e.dat", [] {}, SourcePointFileAfterRun::Keep);
        EXPECT_EQ(ReadFile(kLeadFieldFile), fast);
    }
}

} // namespace
