/*
 * Drives the window through its menu items, hidden button and timer handler, then checks labels,
 * bar, message boxes and files. The test thread plays the main thread: a call the worker
 * synchronises runs only when that thread lets it, so a test can stop a calculation between two
 * rows and look at the window. A typical test writes its input, names it, clicks Calculate and
 * drains the worker before reading the result file. The answer to a close request shows the
 * worker's state: caHide with no worker, caNone while it runs, caFree once it has terminated.
 */
#include "main_window_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

const std::string kMissingFileMessage = "The electrode file does not exist.";
const std::string kRunningText = "Running......Please Wait.";
const std::string kFailedText = "Lead Field calculation failed.";
// Ends in a colon because the reason follows it in the message box, while the status label shows
// the sentence above without a reason.
const std::string kFailedMessagePrefix = "Lead Field calculation failed: ";

} // namespace

TEST_F(MainWindowTest, StartsIdleWithTheDefaultNameNotShown) {
    EXPECT_EQ(form->Caption(), "Lead Field Calculation");
    EXPECT_EQ(form->ElectrodeFileName, "D:\\ele129.dat");
    EXPECT_EQ(form->CalcThread, nullptr);
    EXPECT_EQ(form->Edit2->Text(), "");
    EXPECT_TRUE(form->Edit2->ReadOnly());
    EXPECT_EQ(form->Label2->Caption(), "Electrode File");
    EXPECT_EQ(form->Label3->Caption(), "");
    EXPECT_EQ(form->ProgressBar1->Position(), 0);
    EXPECT_EQ(form->ProgressBar1->Max(), kSourceRows);
    EXPECT_TRUE(form->File1->Enabled());
    EXPECT_EQ(form->File1->Caption(), "File");
    EXPECT_EQ(form->LoadElectrodeFile1->Caption(), "Load Electrode File");
    EXPECT_EQ(form->CalculateLeadField1->Caption(), "Calculate Lead Field");
    EXPECT_FALSE(form->Edit1->Visible());
    EXPECT_FALSE(form->Label1->Visible());
    EXPECT_FALSE(form->Button1->Visible());
    EXPECT_FALSE(form->Button2->Visible());
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(CloseAction(), caHide) << "with no calculation started, closing ends the program";
}

TEST_F(MainWindowTest, MissingEmptyOrDirectoryNameGetsTheMessageBoxAndNothingElse) {
    // An existing directory has a valid path, so this case shows that mere existence of the name
    // is not enough to start a run.
    std::filesystem::create_directory("electrodes");
    for (const char* name : {"absent.dat", "", "electrodes"}) {
        // The driver collects messages, so without this the second pass would compare two of them
        // with a list of one.
        dialogs.messages.clear();
        form->ElectrodeFileName = name;
        Calculate();
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{kMissingFileMessage}) << name;
        EXPECT_EQ(form->Label3->Caption(), "") << name;
        EXPECT_TRUE(form->File1->Enabled()) << name;
        // Still null after each pass, because a refused name stops the click before a worker is
        // created.
        EXPECT_EQ(form->CalcThread, nullptr) << name;
        EXPECT_FALSE(Exists("corti123.dat")) << name;
    }
}

TEST_F(MainWindowTest, FirstCancelEmptiesTheNameAndALaterCancelKeepsThePickedOne) {
    WriteFile("cap.dat", kThreeElectrodes);
    const std::string picked = (Directory() / "cap.dat").string();

    // An empty answer stands for Cancel. Up to here the form holds its default name, and this
    // first cancel replaces it with an empty one.
    dialogs.AnswerOpenDialog("");
    form->LoadElectrodeFile1->Click();
    EXPECT_EQ(form->ElectrodeFileName, "");
    EXPECT_EQ(form->Edit2->Text(), "");
    Calculate();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kMissingFileMessage});

    dialogs.AnswerOpenDialog(picked);
    form->LoadElectrodeFile1->Click();
    EXPECT_EQ(form->ElectrodeFileName, AnsiString(picked));
    EXPECT_EQ(form->Edit2->Text(), AnsiString(picked));

    // The same cancel now leaves both the name and the edit box alone, because a file has been
    // picked before.
    dialogs.AnswerOpenDialog("");
    form->LoadElectrodeFile1->Click();
    EXPECT_EQ(form->ElectrodeFileName, AnsiString(picked));
    EXPECT_EQ(form->Edit2->Text(), AnsiString(picked));
}

TEST_F(MainWindowTest, HiddenOpenButtonAlsoClearsTheStatusAndTheBar) {
    WriteFile("cap.dat", kThreeElectrodes);
    const std::string picked = (Directory() / "cap.dat").string();
    // Sets up by hand what a completed run leaves behind, so that the clearing below can be seen.
    // The menu item, by contrast, keeps both the status and the bar.
    form->Label3->SetCaption(kCompletedText.c_str());
    form->ProgressBar1->SetPosition(kSourceRows);

    dialogs.AnswerOpenDialog(picked);
    form->Button1->Click();
    EXPECT_EQ(form->ElectrodeFileName, AnsiString(picked));
    EXPECT_EQ(form->Edit2->Text(), AnsiString(picked));
    EXPECT_EQ(form->Label3->Caption(), "");
    EXPECT_EQ(form->ProgressBar1->Position(), 0);
}

TEST_F(MainWindowTest, CalculationGoesFromRunningThroughFinishingToCompleted) {
    // Where backslash and colon are ordinary characters in a file name, this is a relative name,
    // so the default electrode file can be provided in the scratch directory.
    WriteFile("D:\\ele129.dat", kThreeElectrodes);
    Calculate();

    EXPECT_EQ(form->Label3->Caption(), AnsiString(kRunningText));
    EXPECT_FALSE(form->File1->Enabled());
    EXPECT_EQ(form->Edit2->Text(), "") << "the default name is used, not shown";
    EXPECT_TRUE(Exists("corti123.dat")) << "the source points are written before the worker runs";
    ASSERT_NE(form->CalcThread, nullptr);
    EXPECT_EQ(form->CalcThread->Priority(), tpHighest);
    EXPECT_EQ(CloseAction(), caNone);

    // Changing the form's name after the click must not redirect a calculation that is already
    // under way.
    form->ElectrodeFileName = "elsewhere.dat";
    EXPECT_EQ(form->CalcThread->ElectrodeFileName, "D:\\ele129.dat")
        << "the worker has its own copy";

    // Two halves of 1500 calls make the 3000 row steps, with a pause between them to ask for a
    // close in mid-run. The worker's completing call is left pending.
    std::vector<int> positions = RunWorkerCalls(kSourceRows / 2);
    EXPECT_EQ(CloseAction(), caNone) << "closing is refused while the worker runs";
    const std::vector<int> rest = RunWorkerCalls(kSourceRows / 2);
    positions.insert(positions.end(), rest.begin(), rest.end());
    std::vector<int> oneStepPerRow(kSourceRows);
    std::iota(oneStepPerRow.begin(), oneStepPerRow.end(), 1);
    EXPECT_EQ(positions, oneStepPerRow) << "1 before the first row, 3000 before the last";

    // The worker is now past its last row and has flagged itself terminated, but its completing
    // call has not been run. The label therefore still says running although closing is already
    // allowed.
    WaitUntilTerminated();
    EXPECT_EQ(form->Label3->Caption(), AnsiString(kRunningText));
    EXPECT_EQ(CloseAction(), caFree) << "closing is allowed once the worker has terminated";

    // Exactly one call was left, and it does not move the bar: the list holds the single position
    // 3000, not a wrapped 1.
    EXPECT_EQ(RunWorkerToTheEnd(), std::vector<int>{kSourceRows});
    EXPECT_EQ(form->Label3->Caption(), AnsiString(kCompletedText));
    EXPECT_EQ(form->ProgressBar1->Position(), kSourceRows);
    EXPECT_TRUE(form->File1->Enabled());
    EXPECT_EQ(CloseAction(), caFree);
    EXPECT_FALSE(Exists("corti123.dat"));
    const auto lines = LeadFieldLines(ReadFile("Lead_Field.dat"));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kSourceRows));
    // Three electrodes give three values on each of the 3000 lines.
    for (const auto& values : lines)
        ASSERT_EQ(values.size(), 3u);
}

TEST_F(MainWindowTest, SecondCalculationStartsFromTheFullBarAndReplacesTheWorker) {
    WriteFile("first.dat", kThreeElectrodes);
    // One electrode instead of three, so the length of a result line tells which run wrote the
    // file.
    WriteFile("second.dat", "0 0 1\n");
    form->ElectrodeFileName = "first.dat";
    Calculate();
    RunWorkerToTheEnd();

    dialogs.AnswerOpenDialog((Directory() / "second.dat").string());
    form->LoadElectrodeFile1->Click();
    EXPECT_EQ(form->Label3->Caption(), AnsiString(kCompletedText))
        << "loading keeps the last result shown";
    EXPECT_EQ(form->ProgressBar1->Position(), kSourceRows);

    Calculate();
    EXPECT_EQ(form->CalcThread->ElectrodeFileName,
              AnsiString((Directory() / "second.dat").string()));
    EXPECT_EQ(CloseAction(), caNone) << "the window asks the new worker";
    // Two calls are enough to see the wrap. The rest must still be drained below before the result
    // file is read.
    EXPECT_EQ(RunWorkerCalls(2), (std::vector<int>{1, 2})) << "from 3000 the first step wraps to 1";
    RunWorkerToTheEnd();
    const auto lines = LeadFieldLines(ReadFile("Lead_Field.dat"));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kSourceRows));
    EXPECT_EQ(lines.front().size(), 1u) << "the second run replaced the first result";
}

TEST_F(MainWindowTest, FailedRunShowsWhyInABoxAndTheWindowRecoversAfterOk) {
    // The second record has no direction, which is why the message is expected to name record 2.
    WriteFile("flat.dat", "0 0 1\n0 0 0\n");
    form->ElectrodeFileName = "flat.dat";
    // An arbitrary position that shows whether a failing run touches the bar: a reset would give 0
    // and a single step 1235.
    form->ProgressBar1->SetPosition(1234);
    // These start with the opposite of what is expected, so the test also fails if the callback is
    // never run.
    bool fileMenuEnabledUnderTheBox = true;
    bool workerEndedUnderTheBox = true;
    std::string statusUnderTheBox;
    TCloseAction closeUnderTheBox = caNone;
    // Runs while the box is open, inside the synchronised call that RunWorkerToTheEnd lets
    // through, so it sees the window before OK is answered.
    dialogs.whileMessageShown = [&] {
        fileMenuEnabledUnderTheBox = form->File1->Enabled();
        workerEndedUnderTheBox = form->CalcThread->Finished();
        statusUnderTheBox = form->Label3->Caption().str();
        closeUnderTheBox = CloseAction();
    };
    Calculate();
    RunWorkerToTheEnd();

    EXPECT_THAT(dialogs.messages,
                ElementsAre(AllOf(StartsWith(kFailedMessagePrefix), HasSubstr("'flat.dat'"),
                                  HasSubstr("record 2"))));
    EXPECT_EQ(statusUnderTheBox, kFailedText);
    EXPECT_FALSE(fileMenuEnabledUnderTheBox) << "File comes back with OK";
    EXPECT_FALSE(workerEndedUnderTheBox) << "the worker waits for OK";
    EXPECT_EQ(closeUnderTheBox, caFree);

    EXPECT_EQ(form->Label3->Caption().str(), kFailedText);
    EXPECT_EQ(form->ProgressBar1->Position(), 1234) << "the bar stays where the run stopped";
    EXPECT_TRUE(form->File1->Enabled());
    EXPECT_EQ(CloseAction(), caFree);
    EXPECT_FALSE(Exists("Lead_Field.dat"));
    EXPECT_EQ(form->CalcThread->FatalException(), nullptr)
        << "the worker handled the failure itself";

    // The same name now holds usable records. The message list is not cleared, so its size of 1 at
    // the end proves that the second run raised no box.
    WriteFile("flat.dat", kThreeElectrodes);
    Calculate();
    RunWorkerToTheEnd();
    EXPECT_EQ(form->Label3->Caption(), AnsiString(kCompletedText));
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// A directory in the place of the source-point file cannot be replaced, not even by root.
TEST_F(MainWindowTest, GridThatCannotBeWrittenStartsNoWorkerAndSaysWhy) {
    WriteFile("three.dat", kThreeElectrodes);
    // A result from an earlier run, which must survive because the failure comes before any worker
    // could replace it.
    WriteFile("Lead_Field.dat", "old result\n");
    std::filesystem::create_directory("corti123.dat");
    form->ElectrodeFileName = "three.dat";
    Calculate();

    EXPECT_THAT(dialogs.messages,
                ElementsAre(AllOf(StartsWith(kFailedMessagePrefix),
                                  HasSubstr("'corti123.dat' cannot be written"))));
    EXPECT_EQ(form->CalcThread, nullptr);
    EXPECT_EQ(form->Label3->Caption().str(), kFailedText);
    EXPECT_TRUE(form->File1->Enabled());
    EXPECT_EQ(ReadFile("Lead_Field.dat"), "old result\n");
}

TEST_F(MainWindowTest, WorkerMadeSuspendedWaitsForResumeAndOneMadeRunningStartsAtOnce) {
    WriteFile("cap.dat", kThreeElectrodes);
    // The threads below are made directly, without the menu item that would have written the
    // source points for them.
    WriteSourcePoints();
    Thread_Cal suspended(true, "cap.dat", form->ProgressBar1, form->Label3, form->File1);
    // False means that no synchronised call arrived within the wait, as expected of a thread that
    // has not been resumed.
    EXPECT_FALSE(CheckSynchronize(50));
    EXPECT_TRUE(suspended.Suspended());

    Thread_Cal running(false, "cap.dat", form->ProgressBar1, form->Label3, form->File1);
    // The fixture's helpers look at form->CalcThread, which is null here, so the loop serves this
    // thread's calls itself.
    while (!running.Finished())
        CheckSynchronize(10);
    EXPECT_EQ(form->Label3->Caption(), AnsiString(kCompletedText));
    EXPECT_EQ(form->ProgressBar1->Position(), kSourceRows);
    // The suspended thread is never resumed, so leaving the test also exercises the destruction of
    // a thread that did not start its work.
    EXPECT_TRUE(suspended.Suspended());
}

TEST_F(MainWindowTest, ReleasingTheWindowWaitsForItsWorker) {
    WriteFile("cap.dat", kThreeElectrodes);
    form->ElectrodeFileName = "cap.dat";
    Calculate();
    // No synchronised call has been run by the test at this point, so the window's destruction has
    // to see the whole calculation through. The reset in TearDown then finds an empty pointer and
    // does nothing.
    form.reset();

    EXPECT_FALSE(Exists("corti123.dat")) << "the run has ended before the window was gone";
    EXPECT_EQ(LeadFieldLines(ReadFile("Lead_Field.dat")).size(),
              static_cast<std::size_t>(kSourceRows));
}

TEST_F(MainWindowTest, TimerStepWrapsAtTheMaximum) {
    // The bar goes back to 1, not 0, after 3000: a step means one more row, and 0 is the state
    // before the first one.
    const struct {
        int before;
        int after;
    } cases[] = {{0, 1}, {1234, 1235}, {2999, 3000}, {3000, 1}};
    for (const auto& c : cases) {
        form->ProgressBar1->SetPosition(c.before);
        // Called directly because the form's timer is disabled.
        form->Timer1Timer(form->Timer1);
        EXPECT_EQ(form->ProgressBar1->Position(), c.after) << c.before;
    }
}
