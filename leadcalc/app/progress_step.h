#pragma once

class TProgressBar;

// One step of a calculation's progress: past the maximum the bar starts again from its minimum.
void StepProgressBar(TProgressBar& bar);
