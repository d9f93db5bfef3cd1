#pragma once

#include "lead_field_run.h"

// Deletes "corti123.dat", if it is there, when it goes and the run was given
// SourcePointFileAfterRun::Delete: however that run ends, it leaves no source points behind for a
// later run to take as its own.
class SourcePointFileRemoval {
public:
    explicit SourcePointFileRemoval(SourcePointFileAfterRun after) : after_(after) {}
    ~SourcePointFileRemoval();
    SourcePointFileRemoval(const SourcePointFileRemoval&) = delete;
    SourcePointFileRemoval& operator=(const SourcePointFileRemoval&) = delete;

private:
    SourcePointFileAfterRun after_;
};
