#pragma once

#include "vcl.h"

#include <optional>
#include <string>

// The worker of one lead-field calculation: runs the calculation on its own thread and shows its
// progress and its end in the main window's controls, which it reaches only on the main thread.
class Thread_Cal : public TThread {
public:
    Thread_Cal(bool createSuspended, AnsiString fileName, TProgressBar* bar, TLabel* label,
               TMenuItem* menu);
    ~Thread_Cal() override;

    // The callers pass 0 for the electrode count, which the run finds itself.
    void CalculateLeadField(int ElectrodeCount, AnsiString FileName);
    void ShowCompleted();
    void ShowFailed();
    void StepProgress();
    bool IsTerminated() const;

    TProgressBar* ProgressBar;
    AnsiString ElectrodeFileName;
    TLabel* StatusLabel;
    TMenuItem* FileMenu;

protected:
    void Execute() override;

private:
    std::optional<std::string> failureReason_;
};
