#pragma once

// Deletes a file (never a directory). Nonzero on success, 0 on failure.
int DeleteFileA(const char* name);
