/*
 * Checks that a result appears under its name only as a whole. A writer fills a temporary file,
 * Commit puts it in the place of the name, and a writer that fails or is never committed leaves no
 * temporary file. The tests look at the directory between these steps and judge by file contents,
 * the list of names and the permission bits.
 */
#include "scratch_directory.h"

#include "whole_file_writer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Outcome = WholeFileWriter::Outcome;
using WholeFile = ScratchDirectory;

const char* const kName = "result.dat";

// In process 4711 this gives result.dat.partial-4711; the suffix is for a further writer of the
// same name in the same process.
std::string Partial(const char* suffix = "") {
    return std::string(kName) + ".partial-" + std::to_string(getpid()) + suffix;
}

TEST_F(WholeFile, TheNameKeepsItsOldBytesUntilCommitReplacesThem) {
    WriteFile(kName, "old");
    {
        WholeFileWriter file(kName);
        ASSERT_NE(file.stream(), nullptr);
        std::fputs("new", file.stream());
        // Without the flush the bytes could still sit in the stream's buffer, and reading the
        // temporary file would miss them.
        std::fflush(file.stream());
        EXPECT_EQ(ReadFile(kName), "old");
        EXPECT_EQ(ReadFile(Partial()), "new") << "the temporary file is named after the result";
        EXPECT_EQ(file.Commit(), Outcome::kReplaced);
    }
    EXPECT_EQ(ReadFile(kName), "new");
    EXPECT_EQ(Names(), std::vector<std::string>{kName});

    // The same permissions as a file that fopen creates.
    std::fclose(std::fopen("plain.dat", "w"));
    // The bits depend on the umask of the process, so they are compared with a file made in the
    // same process and not with a fixed number.
    struct stat made {
    }, expected{};
    stat(kName, &made);
    stat("plain.dat", &expected);
    EXPECT_EQ(made.st_mode, expected.st_mode);
}

TEST_F(WholeFile, ALinkInThePlaceOfTheNameIsReplacedNotFollowed) {
    // The target does not exist. Writing through the link would create elsewhere.dat, and the list
    // of names at the end would show it.
    fs::create_symlink("elsewhere.dat", kName);
    WholeFileWriter file(kName);
    std::fputs("new", file.stream());
    EXPECT_EQ(file.Commit(), Outcome::kReplaced);
    EXPECT_FALSE(fs::is_symlink(kName));
    EXPECT_EQ(ReadFile(kName), "new");
    EXPECT_EQ(Names(), std::vector<std::string>{kName});
}

TEST_F(WholeFile, AFileThatIsNotCommittedLeavesTheOldOneAndNoTemporaryFile) {
    WriteFile(kName, "old");
    {
        WholeFileWriter abandoned(kName);
        std::fputs("new", abandoned.stream());
    }
    EXPECT_EQ(ReadFile(kName), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{kName});

    fs::remove(kName);
    // A file cannot be renamed over a directory, so the writing succeeds and only the last step of
    // Commit fails.
    fs::create_directory(kName);
    {
        WholeFileWriter blocked(kName);
        std::fputs("new", blocked.stream());
        EXPECT_EQ(blocked.Commit(), Outcome::kNotRenamed);
    }
    EXPECT_TRUE(fs::is_directory(kName));
    EXPECT_EQ(Names(), std::vector<std::string>{kName});

    // The directory is missing, so there is no stream, but Commit must still be callable and
    // report the failure.
    WholeFileWriter nowhere("missing/result.dat");
    EXPECT_EQ(nowhere.stream(), nullptr);
    EXPECT_EQ(nowhere.Commit(), Outcome::kNotWritten);
}

TEST_F(WholeFile, TwoWritersOfOneNameEachHaveTheirOwnTemporaryFile) {
    WholeFileWriter first(kName);
    WholeFileWriter second(kName);
    std::fputs("first", first.stream());
    std::fputs("second", second.stream());
    std::fflush(second.stream());
    // The plain temporary name is taken by the first writer, so the second one gets the suffix.
    EXPECT_EQ(ReadFile(Partial("-1")), "second");
    EXPECT_EQ(first.Commit(), Outcome::kReplaced);
    EXPECT_EQ(second.Commit(), Outcome::kReplaced);
    // Both commits succeed, and the later one decides the content.
    EXPECT_EQ(ReadFile(kName), "second");
    EXPECT_EQ(Names(), std::vector<std::string>{kName});
}

} // namespace
