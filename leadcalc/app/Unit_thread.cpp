#include "Unit_thread.h"

#include "lead_field_run.h"
#include "progress_step.h"

#include <new>

namespace {

const char* const kFailurePrefix = "Lead Field calculation failed: ";

} // namespace

Thread_Cal::Thread_Cal(bool CreateSuspended, AnsiString FileName, TProgressBar* Bar, TLabel* Label,
                       TMenuItem* Menu)
    : ProgressBar(Bar), ElectrodeFileName(FileName), StatusLabel(Label), FileMenu(Menu) {
    if (!CreateSuspended) {
        Resume();
    }
}

// The run reads this object's members, so it must have ended before they go.
Thread_Cal::~Thread_Cal() {
    WaitFor();
}

void Thread_Cal::CalculateLeadField(int, AnsiString FileName) {
    ::CalculateLeadField(
        FileName.str(), [this] { Synchronize(&Thread_Cal::StepProgress); },
        SourcePointFileAfterRun::Delete);
}

void Thread_Cal::ShowCompleted() {
    StatusLabel->SetCaption("Lead Field calculation completed.");
    ProgressBar->SetPosition(ProgressBar->Max());
    FileMenu->SetEnabled(true);
}

// The bar stays where the run stopped, so that it shows how far the run came.
void Thread_Cal::ShowFailed() {
    StatusLabel->SetCaption(FailureText);
    FileMenu->SetEnabled(true);
}

void Thread_Cal::StepProgress() {
    StepProgressBar(*ProgressBar);
    ProgressBar->Refresh();
}

bool Thread_Cal::IsTerminated() const {
    return Terminated();
}

// Whatever ends the run, the worker flags itself terminated and gives the window back its File
// menu, so that a failed run can be followed by another one or by closing the window.
void Thread_Cal::Execute() {
    try {
        CalculateLeadField(0, ElectrodeFileName);
    } catch (const std::bad_alloc&) {
        FailureText = AnsiString(std::string(kFailurePrefix) + "out of memory.");
    } catch (const std::exception& error) {
        FailureText = AnsiString(kFailurePrefix + std::string(error.what()));
    } catch (...) {
        FailureText = AnsiString(std::string(kFailurePrefix) + "unexpected error.");
    }
    Terminate();
    if (FailureText.IsEmpty()) {
        Synchronize(&Thread_Cal::ShowCompleted);
    } else {
        Synchronize(&Thread_Cal::ShowFailed);
    }
}
