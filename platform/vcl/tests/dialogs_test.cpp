#include "modal_driver.h"
#include "scratch_directory.h"
#include "test_form.h"

#include <gtest/gtest.h>

class DialogsTest : public ScratchDirectory {};

TEST_F(DialogsTest, ShowMessageShowsItsTextInABox) {
    ModalDriver driver;
    ShowMessage("The electrode file does not exist.");
    EXPECT_EQ(driver.messages, (std::vector<std::string>{"The electrode file does not exist."}));
    EXPECT_EQ(driver.messageButtons, (std::vector<std::vector<std::string>>{{"OK"}}));
    EXPECT_EQ(driver.messageTitles, std::vector<std::string>{"dialogs_test"});
}

TEST_F(DialogsTest, OpenDialogTakesThePickedFileAndACancelKeepsTheLastOne) {
    WriteFile("cap.dat", "0 0 1\n");
    TTestForm form(nullptr);
    auto& dialog = *dynamic_cast<TOpenDialog*>(form.FindComponent("Chooser"));
    const std::string picked = (Directory() / "cap.dat").string();
    ModalDriver driver;

    driver.AnswerOpenDialog("");
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "");

    driver.AnswerOpenDialog(picked);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), AnsiString(picked));

    driver.AnswerOpenDialog("");
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), AnsiString(picked));
}
