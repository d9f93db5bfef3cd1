/*
 * Exercises the file helpers on real files in a scratch directory: the existence check, deletion,
 * and the text-mode stream that ends at byte 26. The fixture writes given bytes and returns the
 * full path, or drains a stream into a string, so a test can set input bytes beside the expected
 * text. The refusals cover missing names, directories and a device.
 */
#include "scratch_directory.h"

#include "delete_file.h"
#include "file_exists.h"
#include "text_mode_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class FileFunctions : public ScratchDirectory {
protected:
    // The full name of a new file of the scratch directory.
    std::string Write(const std::string& name, const std::string& bytes) const {
        WriteFile(name, bytes);
        return (Directory() / name).string();
    }

    // Everything the text-mode stream yields, byte for byte.
    static std::string ReadAll(const std::string& path) {
        FileHandle file = OpenTextForReading(path);
        EXPECT_TRUE(file);
        std::string text;
        // c is an int so that a byte of value 255 is not taken for EOF. EXPECT_TRUE does not leave
        // the function, so file is tested again before it is read.
        for (int c; file && (c = std::fgetc(file.get())) != EOF;)
            text.push_back(static_cast<char>(c));
        return text;
    }
};

TEST_F(FileFunctions, FileExistsOnlyForFilesThatAreNotDirectories) {
    const std::string file = Write("a.dat", "1 2 3\n");
    const std::string empty = Write("empty.dat", "");
    fs::create_directory(Directory() / "sub");

    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(FileExists(empty));
    EXPECT_FALSE(FileExists((Directory() / "sub").string()));
    EXPECT_FALSE(FileExists((Directory() / "missing.dat").string()));
    EXPECT_FALSE(FileExists(""));
}

TEST_F(FileFunctions, DeleteFileRemovesFilesButNotDirectories) {
    const std::string file = Write("a.dat", "x");
    const std::string sub = (Directory() / "sub").string();
    fs::create_directory(sub);

    EXPECT_NE(DeleteFileA(file.c_str()), 0);
    EXPECT_FALSE(fs::exists(file));
    // The file is already gone, so a second deletion must report failure.
    EXPECT_EQ(DeleteFileA(file.c_str()), 0);
    EXPECT_EQ(DeleteFileA(sub.c_str()), 0);
    EXPECT_TRUE(fs::is_directory(sub));
}

// "\032" is byte 26.
TEST_F(FileFunctions, TextModeEndsAtTheFirstByte26) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // An octal escape takes at most three digits, so "\0324" is byte 26 followed by the character
    // 4. Carriage returns come through unchanged, and of two marks the first one counts.
    const Case cases[] = {
        {"1 2 3\n", "1 2 3\n"},
        {"1 2 3\r\n4 5 6\r\n", "1 2 3\r\n4 5 6\r\n"},
        {"1 2 3\n\0324 5 6\n", "1 2 3\n"},
        {"\0321 2 3\n", ""},
        {"1 2\0323\0324", "1 2"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAll(Write("t.dat", c.bytes)), c.text) << '"' << c.bytes << '"';
}

TEST_F(FileFunctions, TextModeEndsAtByte26BeyondTheFirstBuffer) {
    // Longer than a usual stdio buffer, so the mark turns up in a later read than the first. The
    // second check shows that length alone does not cut the text.
    const std::string head(100000, '7');
    EXPECT_EQ(ReadAll(Write("big.dat", head + "\032tail")), head);
    EXPECT_EQ(ReadAll(Write("whole.dat", head)), head);
}

TEST_F(FileFunctions, TextModeReadsCrLfAsWhitespaceAndSetsEndOfFile) {
    // The 9 stands behind the mark and must not be read as a fourth number.
    FileHandle file = OpenTextForReading(Write("p.dat", "0.5 -1\r\n2e1\r\n\0329"));
    ASSERT_TRUE(file);
    double a = 0, b = 0, c = 0;
    EXPECT_EQ(std::fscanf(file.get(), "%lf %lf %lf", &a, &b, &c), 3);
    EXPECT_EQ(a, 0.5);
    EXPECT_EQ(b, -1.0);
    EXPECT_EQ(c, 20.0);
    // The scan skips the last CR LF as whitespace and then meets the mark, which has to look like
    // a true end of file.
    EXPECT_EQ(std::fscanf(file.get(), "%lf", &a), EOF);
    EXPECT_TRUE(std::feof(file.get()));
}

TEST_F(FileFunctions, TextModeRefusesMissingFilesAndFilesThatAreNotRegular) {
    const struct {
        std::string path;
        OpenFailure failure;
    } cases[] = {
        {(Directory() / "missing.dat").string(), OpenFailure::CannotOpen},
        {"", OpenFailure::CannotOpen},
        {Directory().string(), OpenFailure::NotRegularFile},
        {"/dev/null", OpenFailure::NotRegularFile},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(OpenTextForReading(c.path)) << c.path;
        // Preset to the other reason, so that the check passes only if the call really stored its
        // own. The call before it leaves the pointer out, which must work too.
        OpenFailure failure = c.failure == OpenFailure::CannotOpen ? OpenFailure::NotRegularFile
                                                                   : OpenFailure::CannotOpen;
        EXPECT_FALSE(OpenTextForReading(c.path, &failure)) << c.path;
        EXPECT_EQ(failure, c.failure) << c.path;
    }
}

} // namespace
