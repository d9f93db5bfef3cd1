#include "child_process.h"
#include "scratch_directory.h"
#include "unit_vector.h"

#include "decimal_word.h"
#include "electrode_set.h"
#include "lead_field_error.h"
#include "model_numbers.h"
#include "thrown_message.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using ElectrodeFile = ScratchDirectory;

ElectrodeSet Load(const std::string& name) {
    ElectrodeSet set(CountElectrodes(name));
    LoadElectrodes(name, set);
    return set;
}

// "\032" is byte 26, which ends the text of a file read in text mode.
TEST_F(ElectrodeFile, CountRuleAndRecordsInFileOrder) {
    const struct {
        const char* bytes;
        std::vector<Vector3> records;
    } cases[] = {
        {"1 2 3\n4 5 6\n7 8 9\n", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {"1 2 3\n4 5 6\n7 8 9", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {"1 2 3\n4 5 6\n\n\n  \n", {{1, 2, 3}, {4, 5, 6}}},
        {"1 2 3 4 5 6\n", {{1, 2, 3}, {4, 5, 6}}},
        {"1\n2\n3\n", {{1, 2, 3}}},
        {"1 2 3\r\n4 5 6\r\n", {{1, 2, 3}, {4, 5, 6}}},
        {"1 2 3\r\n4 5 6\r\n\r\n", {{1, 2, 3}, {4, 5, 6}}},
        {"\t1\v2\f3 ", {{1, 2, 3}}},
        {"1 2 3\n4 5 6\n\0327 8 9\n", {{1, 2, 3}, {4, 5, 6}}},
        {"1 2 3\n4 5 6\0327 8 9\n", {{1, 2, 3}, {4, 5, 6}}},
        {"1 2 3\n4 5 6\n7\n", {{1, 2, 3}, {4, 5, 6}, {7, 5, 6}}},
        {"1 2 3\n4 5 6\n7 8", {{1, 2, 3}, {4, 5, 6}, {7, 8, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        WriteFile("cap.dat", c.bytes);
        const ElectrodeSet set = Load("cap.dat");
        ASSERT_EQ(set.count, static_cast<int>(c.records.size()));
        for (int i = 0; i < set.count; i++) {
            const Vector3 want = Unit(c.records[i]);
            EXPECT_DOUBLE_EQ(set.position[i].x, want.x) << i;
            EXPECT_DOUBLE_EQ(set.position[i].y, want.y) << i;
            EXPECT_DOUBLE_EQ(set.position[i].z, want.z) << i;
        }
    }
}

TEST_F(ElectrodeFile, AnglesOfSingleElectrodes) {
    const double halfPi = std::acos(0.0);
    const double pi = std::acos(-1.0);
    const struct {
        const char* record;
        Vector3 position;
        double theta;
        double phi;
    } cases[] = {
        {"3 4 0", {0.6, 0.8, 0}, halfPi, std::acos(0.6)},
        {"0 0 5", {0, 0, 1}, 0, 0},
        {"0 0 -2", {0, 0, -1}, pi, 0},
        {"-1 0 0", {-1, 0, 0}, halfPi, pi},
        {"0 -1 0", {0, -1, 0}, halfPi, kDecimalFullTurn - halfPi},
        {"1 -0 0", {1, -0.0, 0}, halfPi, 0},
        {"1 -1e-9 0", {1, -1e-9, 0}, halfPi, kDecimalFullTurn},
        {"2.5e-1 x 1", Unit({0.25, 0, 1}), std::acos(Unit({0.25, 0, 1}).z), 0},
        {"inf 0x10 2", {0, 0, 1}, 0, 0},
        {"nan 3 4x", {0, 0.6, 0.8}, std::acos(0.8), halfPi},
        // x * x subnormal: x / rho rounds to just past +-1.
        {"1e-160 0 1", {1e-160, 0, 1}, 0, 0},
        {"-1e-160 0 1", {-1e-160, 0, 1}, 0, pi},
        {"1e-155 -1e-170 -1", {1e-155, -1e-170, -1}, pi, kDecimalFullTurn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        WriteFile("one.dat", std::string(c.record) + "\n");
        const ElectrodeSet set = Load("one.dat");
        ASSERT_EQ(set.count, 1);
        EXPECT_DOUBLE_EQ(set.position[0].x, c.position.x);
        EXPECT_DOUBLE_EQ(set.position[0].y, c.position.y);
        EXPECT_DOUBLE_EQ(set.position[0].z, c.position.z);
        EXPECT_DOUBLE_EQ(set.theta[0], c.theta);
        EXPECT_EQ(set.phi[0], c.phi);
    }
}

TEST(DecimalWord, ReadsOnlyTheDecimalBeginning) {
    const struct {
        const char* word;
        double value;
    } cases[] = {
        {"1.5", 1.5},        {"1.5abc", 1.5},  {"abc", 0.0},    {"-2", -2.0},      {"+.5", 0.5},
        {"5.", 5.0},         {".", 0.0},       {"-", 0.0},      {"2.5e-1", 0.25},  {"1e", 1.0},
        {"1e+", 1.0},        {"1E+2x", 100.0}, {"-.5e1", -5.0}, {"1e-1x", 0.1},    {"0x10", 0.0},
        {"inf", 0.0},        {"-inf", 0.0},    {"nan", 0.0},    {"infinity", 0.0}, {"1.2.3", 1.2},
        {"12e3e4", 12000.0}, {"e5", 0.0},      {"", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalWordValue(c.word), c.value) << c.word;
    EXPECT_TRUE(std::isinf(DecimalWordValue("1e999")));
}

std::string CountMessage(const std::string& name) {
    return ThrownMessage([&] { CountElectrodes(name); }, "");
}

std::string LoadMessage(const std::string& name) {
    return ThrownMessage([&] { Load(name); }, "");
}

TEST_F(ElectrodeFile, BadFilesAreRefusedWithTheirFileAndRecord) {
    const std::string longWord(20, '1');
    const std::string fullWord = "1.00000000000000000";
    ASSERT_EQ(fullWord.size(), 19u);
    const char* noRecord =
        "electrode file 'cap.dat' holds no complete electrode record (three numbers)";
    const struct {
        std::string bytes;
        bool countPassRefuses;
        std::string message;
    } cases[] = {
        {"", true, noRecord},
        {" \r\n\n\t", true, noRecord},
        {"1", true, noRecord},
        {"1 2\n", true, noRecord},
        {"\0321 2 3\n", true, noRecord},
        {"1 2 3\n" + longWord + " 5 6\n", true,
         "electrode file 'cap.dat': record 2 has a word longer than 19 characters"},
        {"1 2 3\n4 5 6\n7 8 " + longWord, true,
         "electrode file 'cap.dat': record 3 has a word longer than 19 characters"},
        {"1 2 3\n0 0 0\n", false, "electrode file 'cap.dat': record 2 has no direction (0 0 0)"},
        {"1 2 3\n4 5 6\nabc -0 0.0x\n", false,
         "electrode file 'cap.dat': record 3 has no direction (0 0 0)"},
        {"1 0 0\n0\n", false, "electrode file 'cap.dat': record 2 has no direction (0 0 0)"},
        {"1e999 0 0\n", false,
         "electrode file 'cap.dat': record 1 is too large or too small to scale to unit length"},
        {"1 2 3\n1e-200 0 0\n", false,
         "electrode file 'cap.dat': record 2 is too large or too small to scale to unit length"},
        {fullWord + " 0 0\n", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        WriteFile("cap.dat", c.bytes);
        EXPECT_EQ(CountMessage("cap.dat"), c.countPassRefuses ? c.message : "");
        EXPECT_EQ(LoadMessage("cap.dat"), c.message);
    }
}

TEST_F(ElectrodeFile, FilesThatCannotBeOpenedOrReadAreRefused) {
    EXPECT_EQ(CountMessage("missing.dat"), "electrode file 'missing.dat' cannot be opened");
    // Opens as a regular file, but reading from its start fails.
    EXPECT_EQ(CountMessage("/proc/self/mem"), "electrode file '/proc/self/mem' cannot be read");
    ElectrodeSet set(1);
    EXPECT_THROW(LoadElectrodes("missing.dat", set), LeadFieldError);
}

// Each in a child, so that a read that waits for a writer fails the test instead of hanging it.
TEST_F(ElectrodeFile, NamesThatAreNotRegularFilesAreRefusedAtOnce) {
    std::filesystem::create_directory("folder.dat");
    ASSERT_EQ(mkfifo("fifo.dat", 0600), 0);
    const struct {
        const char* name;
        bool pipeOnStdin;
    } cases[] = {
        {"folder.dat", false},
        {"/dev/null", false},
        {"fifo.dat", false},
        {"/dev/stdin", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expected =
            "electrode file '" + std::string(c.name) + "' is not a regular file";
        const ChildEnd end = RunInChild(
            [&] {
                // The writing end stays open, so a read would wait for data.
                int ends[2];
                if (c.pipeOnStdin && (pipe(ends) != 0 || dup2(ends[0], STDIN_FILENO) < 0))
                    return 2;
                const std::string message = LoadMessage(c.name);
                if (message == expected)
                    return 0;
                std::fprintf(stderr, "%s\n", message.c_str());
                return 1;
            },
            std::chrono::seconds(1));
        EXPECT_FALSE(end.timedOut);
        EXPECT_TRUE(end.ExitedWith(0));
    }
}

TEST_F(ElectrodeFile, CountsBeyondTheLimitAreRefused) {
    const struct {
        const char* bytes;
        int count; // 0: refused
    } cases[] = {
        {"1 2 3\n4 5 6\n\n", 2},
        {"1 2 3\n4 5 6", 2},
        {"1 2 3\n4 5 6\n7 8 9\n", 0},
        {"1 2 3\n4 5 6 7", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        WriteFile("cap.dat", c.bytes);
        try {
            EXPECT_EQ(CountElectrodes("cap.dat", 2), c.count);
        } catch (const LeadFieldError& error) {
            EXPECT_EQ(c.count, 0);
            EXPECT_STREQ(error.what(), "electrode file 'cap.dat' has too many records");
        }
    }
}

TEST_F(ElectrodeFile, AFileChangedBetweenThePassesIsRefused) {
    const char* message =
        "electrode file 'cap.dat' changed between counting and reading its electrodes";
    for (const char* changed : {"1 2 3\n", "1 2 3\n4 5 6\n7 8 9\n"}) {
        WriteFile("cap.dat", "1 2 3\n4 5 6\n");
        ElectrodeSet set(CountElectrodes("cap.dat"));
        WriteFile("cap.dat", changed);
        try {
            LoadElectrodes("cap.dat", set);
            ADD_FAILURE() << changed;
        } catch (const LeadFieldError& error) {
            EXPECT_EQ(error.what(), std::string(message));
        }
    }
}

TEST(SampleElectrodeFile, Holds129ElectrodesOnTheUpperHead) {
    const std::string name =
        (std::filesystem::path(__FILE__).parent_path() / "../../../../data/ele129.dat").string();
    const ElectrodeSet set = Load(name);
    ASSERT_EQ(set.count, 129);
    EXPECT_EQ(set.theta[0], 0.0);
    for (int i = 0; i < set.count; i++)
        EXPECT_LT(set.theta[i], 110.0 / 180.0 * std::acos(-1.0)) << i;
}

} // namespace
