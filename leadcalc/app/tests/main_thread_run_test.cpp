/*
 * Clicks Button2 and checks the calculation that it runs on the main thread: what keeps it from
 * starting, what it writes, and how it leaves the controls and the source-point file.
 */
#include "main_window_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;

class MainThreadRunTest : public MainWindowTest {};

TEST_F(MainThreadRunTest, EmptyNameStartsNothing) {
    form->ElectrodeFileName = "";
    // A position off the minimum, so that a reset would show as well as a step.
    form->ProgressBar1->SetPosition(17);
    form->Button2->Click();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(form->ProgressBar1->Position(), 17);
    EXPECT_FALSE(Exists("Lead_Field.dat"));
}

TEST_F(MainThreadRunTest, MissingFileIsNamedAndNoResultIsWritten) {
    const struct {
        bool electrodeFile;
        bool sourcePoints;
        const char* message;
    } cases[] = {
        {false, true, "The electrode file does not exist."},
        {true, false, "The source-point file \"corti123.dat\" does not exist."},
        {false, false, "The electrode file does not exist."},
    };
    for (const auto& c : cases) {
        // Files of the previous case would otherwise still be there and hide a missing one.
        std::filesystem::remove("cap.dat");
        std::filesystem::remove("corti123.dat");
        if (c.electrodeFile)
            WriteFile("cap.dat", kThreeElectrodes);
        if (c.sourcePoints)
            WriteSourcePoints();
        dialogs.messages.clear();
        form->ElectrodeFileName = "cap.dat";
        form->Button2->Click();
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message});
        EXPECT_FALSE(Exists("Lead_Field.dat"));
        EXPECT_EQ(form->ProgressBar1->Position(), 0);
    }
}

TEST_F(MainThreadRunTest, WritesTheWorkersFileAndLeavesEverythingElseAsItWas) {
    WriteFile("cap.dat", kThreeElectrodes);
    form->ElectrodeFileName = "cap.dat";
    Calculate();
    RunWorkerToTheEnd();
    const std::string workersResult = ReadFile("Lead_Field.dat");
    // Without this, the worker's file could pass for the result of the click below.
    std::filesystem::remove("Lead_Field.dat");
    // The worker's run deletes the source-point file and Button2 does not make one, so the test
    // supplies it.
    WriteSourcePoints();
    const std::string sourcePoints = ReadFile("corti123.dat");

    form->Button2->Click();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(ReadFile("Lead_Field.dat"), workersResult);
    EXPECT_EQ(ReadFile("corti123.dat"), sourcePoints);
    EXPECT_EQ(form->ProgressBar1->Position(), kSourceRows) << "from 3000 it wraps and ends at 3000";
    // This text is left over from the worker; the main-thread run does not set the label.
    EXPECT_EQ(form->Label3->Caption(), AnsiString(kCompletedText));
    EXPECT_TRUE(form->File1->Enabled());

    // 1766 steps reach 3000, and the other 1234 count up again from 0.
    form->ProgressBar1->SetPosition(1234);
    form->Button2->Click();
    EXPECT_EQ(form->ProgressBar1->Position(), 1234)
        << "3000 steps from 1234 wrap once and end there";
}

TEST_F(MainThreadRunTest, BadElectrodeFileIsShownInTheErrorBoxAndTheWindowStays) {
    WriteFile("flat.dat", "0 0 0\n");
    WriteSourcePoints();
    form->ElectrodeFileName = "flat.dat";
    // Button2Click catches nothing, so the exception leaves the handler.
    form->Button2->Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_THAT(dialogs.messages[0], HasSubstr("flat.dat"));
    EXPECT_FALSE(Exists("Lead_Field.dat"));
    // A failed main-thread run keeps the source-point file too.
    EXPECT_TRUE(Exists("corti123.dat"));
}
