/*
 * Streams forms from resource text and checks what comes of them: components and properties, fault
 * messages, closing, painting, menus, timers and exceptions that leave a handler. The tests look
 * components up by name and drive them through their own methods or the FLTK callbacks that user
 * input would reach. The form records what its handlers received, and the tests compare those
 * records. Where a test depends on timeouts or pending redraws, it runs the message loop itself.
 */
#include "modal_driver.h"
#include "test_form.h"
#include "thrown_message.h"

#include <FL/Fl_Menu_Bar.H>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>

namespace {

// The cast turns a component of another class into null too, so the expectation covers both the
// name and the class, and prints the name when either is wrong.
template <class Component> Component& Find(TForm& form, const char* name) {
    auto* component = dynamic_cast<Component*>(form.FindComponent(name));
    EXPECT_NE(component, nullptr) << name;
    return *component;
}

// Runs the loop until the window is visible and has no damage left, so that damage seen later
// comes from the test's own change.
void ShowAndDraw(TForm& form) {
    form.Show();
    while (!form.Window()->visible() || form.Window()->damage())
        Fl::wait(0.01);
}

std::string StreamingFault(const std::string& components) {
    const std::string text = "object F: TTestForm\n" + components + "end\n";
    return ThrownMessage(
        [&] {
            TTestForm form(nullptr, FormResource{"TBROKEN", text});
        },
        "no fault");
}

} // namespace

TEST(FormTest, StreamingMakesTheComponentsWithTheirPropertiesAndBindings) {
    TTestForm form(nullptr);
    EXPECT_EQ(form.Name(), "TestForm");
    EXPECT_EQ(form.Caption(), "Test Form");
    EXPECT_EQ(form.ClientWidth(), 300);
    EXPECT_EQ(form.ClientHeight(), 120);
    EXPECT_EQ(form.Window()->h(), 120 + form.ClientTop())
        << "the menu bar is above the client area";
    EXPECT_GT(form.ClientTop(), 0);

    EXPECT_FALSE(Find<TLabel>(form, "Hidden").Visible());
    EXPECT_FALSE(Find<TLabel>(form, "Hidden").Widget()->visible());
    // The resource gives Status no Caption; it has to stay empty rather than fall back to the
    // component's name.
    EXPECT_EQ(Find<TLabel>(form, "Status").Caption(), "");
    EXPECT_EQ(Find<TEdit>(form, "Path").Text(), "start");
    EXPECT_TRUE(Find<TEdit>(form, "Path").ReadOnly());
    auto& go = Find<TButton>(form, "Go");
    EXPECT_EQ(go.Caption(), "go");
    // Top = 5 in the resource counts from the client area, while the widget's y counts from the
    // window, so the menu bar's height is added.
    EXPECT_EQ(go.Widget()->y(), 5 + form.ClientTop());
    auto& bar = Find<TProgressBar>(form, "Bar");
    EXPECT_EQ(bar.Max(), 10);
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_TRUE(Find<TTimer>(form, "Ticker").Enabled());
    EXPECT_FALSE(Find<TTimer>(form, "Idle").Enabled());
    // The resource says Menu = Menu before it declares that component, so the reference can be
    // resolved only after the components exist. These are ASSERTs because the next lines go
    // through the pointer and the index.
    ASSERT_EQ(form.Menu(), &Find<TMainMenu>(form, "Menu"));
    ASSERT_EQ(form.Menu()->Count(), 1);
    EXPECT_EQ(form.Menu()->Items(0)->Items(0), &Find<TMenuItem>(form, "OpenItem"));

    // Button and menu item share the handler Clicked; the recorded senders tell them apart and
    // show the order.
    go.Click();
    Find<TMenuItem>(form, "OpenItem").Click();
    EXPECT_EQ(form.clicks, (std::vector<TObject*>{&go, &Find<TMenuItem>(form, "OpenItem")}));
}

TEST(FormTest, StreamingFaultsNameTheResourceTheLineAndTheCause) {
    const struct {
        const char* components;
        const char* fault;
    } cases[] = {
        {"  object A: TGauge\n  end\n",
         "form resource TBROKEN, line 2: unknown component class TGauge"},
        {"  object A: TLabel\n    Colour = 3\n  end\n",
         "form resource TBROKEN, line 3: A has no property Colour"},
        {"  object A: TLabel\n    Left = 'x'\n  end\n",
         "form resource TBROKEN, line 3: expected a number"},
        {"  object A: TButton\n    OnClick = Missing\n  end\n",
         "form resource TBROKEN, line 3: the form publishes no event handler Missing"},
        {"  OnClose = Clicked\n",
         "form resource TBROKEN, line 2: the form publishes no close handler Clicked"},
        {"  Menu = Nothing\n", "form resource TBROKEN, line 2: no component named Nothing"},
        {"  Menu = A\n  object A: TLabel\n  end\n",
         "form resource TBROKEN, line 2: A is no main menu"},
        {"  object A: TLabel\n  end\n  object A: TEdit\n  end\n",
         "form resource TBROKEN, line 4: a second component named A"},
        {"  object A: TMenuItem\n  end\n", "form resource TBROKEN, line 2: F cannot hold A"},
        {"  object M: TMainMenu\n    object A: TLabel\n    end\n  end\n",
         "form resource TBROKEN, line 3: M cannot hold A"},
        {"  object A: TLabel\n    object B: TLabel\n    end\n  end\n",
         "form resource TBROKEN, line 3: A cannot hold B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StreamingFault(c.components), c.fault) << c.components;
}

// The first close, at 0.05 s, is answered with caNone and the second, at 0.10 s, with caFree. Run
// returns only when the application terminates, so the second close is also what ends the test.
TEST(FormTest, ClosingAsksOnCloseAndOnlyCaNoneKeepsTheMainFormOpen) {
    TTestForm* form = nullptr;
    Application->CreateForm(&form);
    ASSERT_EQ(Application->MainForm(), form);
    form->answers = {caNone, caFree};
    Fl::add_timeout(
        0.05, [](void* data) { static_cast<TForm*>(data)->Window()->do_callback(); }, form);
    // The check runs inside the loop, between the two closes, since after Run the form is closed
    // already. FLTK takes a plain function pointer, so the lambda captures nothing and gets the
    // form through data.
    Fl::add_timeout(
        0.10,
        [](void* data) {
            auto* form = static_cast<TTestForm*>(data);
            EXPECT_TRUE(form->Visible()) << "caNone keeps the window";
            EXPECT_FALSE(Application->Terminated());
            form->Window()->do_callback();
        },
        form);

    Application->Run();

    // Both closes offer caHide, so the earlier answer caNone does not carry over. The form is
    // still read here, after caFree and Run.
    EXPECT_EQ(form->offered, (std::vector<TCloseAction>{caHide, caHide}));
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(Application->Terminated());
}

// FLTK calls the window's callback for an unhandled Escape as well as for the close button; only
// the current event tells them apart, so the test sets it by hand.
TEST(FormTest, EscapeDoesNotCloseAForm) {
    TTestForm form(nullptr);
    ShowAndDraw(form);
    Fl::e_number = FL_SHORTCUT;
    Fl::e_keysym = FL_Escape;
    form.Window()->do_callback();
    // The event number is global to FLTK; left in place, a later close in this process could pass
    // for a shortcut.
    Fl::e_number = 0;
    EXPECT_TRUE(form.offered.empty());
    EXPECT_TRUE(form.Visible());
}

TEST(FormTest, RefreshRepaintsAtOnceAndALabelFitsItsCaption) {
    TTestForm form(nullptr);
    ShowAndDraw(form);
    auto& status = Find<TLabel>(form, "Status");
    status.SetCaption("Running......Please Wait.");
    EXPECT_GT(status.Width(), 100);
    EXPECT_NE(status.Widget()->damage(), 0);
    // The loop does not run between the caption change and the checks, so the damage can only have
    // been cleared by Refresh itself.
    status.Refresh();
    EXPECT_EQ(status.Widget()->damage(), 0);
    EXPECT_EQ(form.Window()->damage(), 0);
}

// Bar streams with the range 0 to 10, so 11 becomes 10 and -1 becomes 0. Lowering Max pulls the
// position along: at position 10, SetMax(4) gives 4.
TEST(FormTest, ProgressBarKeepsItsPositionWithinMinAndMax) {
    TTestForm form(nullptr);
    auto& bar = Find<TProgressBar>(form, "Bar");
    const struct {
        int set;
        int shown;
    } cases[] = {{5, 5}, {10, 10}, {11, 10}, {-1, 0}, {0, 0}};
    for (const auto& c : cases) {
        bar.SetPosition(c.set);
        EXPECT_EQ(bar.Position(), c.shown) << c.set;
    }
    bar.SetPosition(10);
    bar.SetMax(4);
    EXPECT_EQ(bar.Position(), 4);
}

// The item is looked up afresh after each change, so the test does not rely on FLTK item pointers
// staying valid.
TEST(FormTest, DisabledMenuCannotBeOpenedAndEnabledAgainCan) {
    TTestForm form(nullptr);
    auto& file = Find<TMenuItem>(form, "FileMenu");
    Fl_Menu_Bar* bar = form.Menu()->Bar();
    ASSERT_NE(bar->find_item("File"), nullptr);
    EXPECT_TRUE(bar->find_item("File")->active());

    file.SetEnabled(false);
    EXPECT_FALSE(bar->find_item("File")->active());
    // FLTK keeps the inactive and submenu marks in the same flags, so disabling must change the
    // one and leave the other.
    EXPECT_TRUE(bar->find_item("File")->submenu());
    file.SetEnabled(true);
    EXPECT_TRUE(bar->find_item("File")->active());

    bar->picked(bar->find_item("File/Open"));
    EXPECT_EQ(form.clicks, (std::vector<TObject*>{&Find<TMenuItem>(form, "OpenItem")}));
}

TEST(FormTest, OnlyAnEnabledTimerTicks) {
    TTestForm form(nullptr);
    TObject* ticker = form.FindComponent("Ticker");
    // Gives up after 1000 waits of at most 10 ms, about ten seconds, so a timer that never ticks
    // fails the test instead of hanging it.
    for (int i = 0; i < 1000 && form.ticks.size() < 3; ++i)
        Fl::wait(0.01);
    ASSERT_GE(form.ticks.size(), 3u);
    for (TObject* sender : form.ticks)
        EXPECT_EQ(sender, ticker) << "the disabled timer ticked";

    auto& idle = Find<TTimer>(form, "Idle");
    idle.SetEnabled(true);
    form.ticks.clear();
    // Ticker goes on ticking, so the loop counts only the ticks whose sender is idle.
    for (int i = 0; i < 1000 && std::count(form.ticks.begin(), form.ticks.end(), &idle) == 0; ++i)
        Fl::wait(0.01);
    EXPECT_GT(std::count(form.ticks.begin(), form.ticks.end(), &idle), 0)
        << "enabled later, it ticks";
}

TEST(FormTest, ExceptionLeavingAHandlerIsShownAndGoesNoFurther) {
    TTestForm form(nullptr);
    // Has to exist before the first click: the message box runs a loop of its own, and the
    // driver's timeout closes it from there.
    ModalDriver driver;
    auto& go = Find<TButton>(form, "Go");

    form.onClick = [] { throw Exception("electrode file 'x' is gone"); };
    go.Click();
    form.onClick = [] { throw std::bad_alloc(); };
    go.Click();
    // An int carries no text, so the box comes up with an empty message.
    form.onClick = [] { throw 42; };
    go.Click();

    EXPECT_EQ(driver.messages,
              (std::vector<std::string>{"electrode file 'x' is gone", "Out of memory", ""}));
    EXPECT_EQ(driver.messageButtons, (std::vector<std::vector<std::string>>(3, {"OK"})));
}
