/*
 * Removes the source points from a destructor, so a run that throws does it too.
 */
#include "source_point_file_removal.h"

#include "delete_file.h"
#include "file_exists.h"
#include "source_grid.h"

SourcePointFileRemoval::~SourcePointFileRemoval() {
    if (after_ == SourcePointFileAfterRun::Delete && FileExists(kSourcePointFile))
        DeleteFileA(kSourcePointFile);
}
