/*
 * At its maximum, the bar restarts one above its minimum.
 */
#include "progress_step.h"

#include "progress_bar.h"

void StepProgressBar(TProgressBar& bar) {
    if (bar.Position() >= bar.Max())
        bar.SetPosition(bar.Min());
    bar.SetPosition(bar.Position() + 1);
}
