#include "Unit_thread.h"

#include "calculation_failure.h"
#include "lead_field_run.h"
#include "progress_step.h"

Thread_Cal::Thread_Cal(bool createSuspended, AnsiString fileName, TProgressBar* bar, TLabel* label,
                       TMenuItem* menu)
    : ProgressBar(bar), ElectrodeFileName(fileName), StatusLabel(label), FileMenu(menu) {
    if (!createSuspended)
        Resume();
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
    ShowCalculationFailed(*StatusLabel, *FileMenu, *failureReason_);
}

void Thread_Cal::StepProgress() {
    StepProgressBar(*ProgressBar);
    ProgressBar->Refresh();
}

bool Thread_Cal::IsTerminated() const {
    return Terminated();
}

// Whatever ends the run, the worker flags itself terminated and gives the window back its File
// menu, so that a failed run can be followed by another one or by closing the window. A failure
// keeps the worker in Synchronize until the box is dismissed, so its thread ends only then.
void Thread_Cal::Execute() {
    failureReason_ = FailureOf([this] { CalculateLeadField(0, ElectrodeFileName); });
    Terminate();
    if (failureReason_)
        Synchronize(&Thread_Cal::ShowFailed);
    else
        Synchronize(&Thread_Cal::ShowCompleted);
}
