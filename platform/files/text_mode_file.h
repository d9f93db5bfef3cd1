#pragma once

#include <cstdio>
#include <memory>
#include <string>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Why OpenTextForReading gave an empty handle.
enum class OpenFailure { CannotOpen, NotRegularFile };

// Opens a file for reading the way the desktop platform's text mode ("r", "rt") reads it: the
// text ends at the first byte 26 (Ctrl-Z). Carriage returns are passed through; the formats read
// this way are whitespace-separated, so CR LF reads as whitespace. Empty handle when the file
// cannot be opened or is not a regular file (a directory, a FIFO, a pipe, a device): those are
// refused at once, without waiting for a writer. `failure`, when given, tells which.
FileHandle OpenTextForReading(const std::string& name, OpenFailure* failure = nullptr);
