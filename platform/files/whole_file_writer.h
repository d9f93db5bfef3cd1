#pragma once

#include <cstdio>
#include <string>

// Writes a file whole or not at all. The bytes go to "NAME.partial-PID" beside it (created anew,
// never through a link), which Commit renames over NAME once every write, the flush and the close
// have succeeded; the rename replaces a link of that name, not its target. Without a successful
// Commit the temporary file is removed when the writer goes, and a file already named NAME keeps
// its bytes. A process killed while writing leaves at most the temporary file.
class WholeFileWriter {
public:
    explicit WholeFileWriter(std::string name);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // The stream to write to; null when the temporary file could not be created.
    std::FILE* stream() const { return stream_; }

    enum class Outcome { kReplaced, kNotWritten, kNotRenamed };
    Outcome Commit();

private:
    void Discard();

    std::string name_;
    std::string temporaryName_;
    std::FILE* stream_ = nullptr;
};
