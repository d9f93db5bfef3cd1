#include "ansi_string.h"

#include <gtest/gtest.h>

TEST(AnsiStringTest, CopiesShareOneBufferUntilOneIsGivenAnotherValue) {
    AnsiString name("D:\\ele129.dat");
    AnsiString copy = name;
    EXPECT_EQ(name.RefCount(), 2);
    EXPECT_EQ(copy.c_str(), name.c_str());

    name = "cap.dat";
    EXPECT_STREQ(copy.c_str(), "D:\\ele129.dat");
    EXPECT_STREQ(name.c_str(), "cap.dat");
    EXPECT_EQ(copy.RefCount(), 1);
}

TEST(AnsiStringTest, EmptyStringsAreEqualWhateverTheyWereMadeFrom) {
    const AnsiString none;
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_STREQ(none.c_str(), "");
    EXPECT_EQ(none.Length(), 0);
    EXPECT_TRUE(none == "");
    EXPECT_TRUE(AnsiString(std::string()) == none);
    EXPECT_TRUE(AnsiString(static_cast<const char*>(nullptr)) == none);
    EXPECT_FALSE(AnsiString("a") == none);
}

TEST(AnsiStringTest, ComparesAndJoinsByText) {
    EXPECT_TRUE(AnsiString("Lead") + " Field" == AnsiString("Lead Field"));
    EXPECT_FALSE(AnsiString("Lead") == AnsiString("lead"));
    EXPECT_EQ((AnsiString("ab") + AnsiString()).Length(), 2);
}
