#include "whole_file_writer.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

// A second writer in the same process, or a file a killed process with the same id left, takes
// the next free name.
constexpr int kNameAttempts = 100;

std::string TemporaryName(const std::string& name, int attempt) {
    std::string temporary = name + ".partial-" + std::to_string(getpid());
    if (attempt > 0)
        temporary += "-" + std::to_string(attempt);
    return temporary;
}

} // namespace

WholeFileWriter::WholeFileWriter(std::string name) : name_(std::move(name)) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string temporary = TemporaryName(name_, attempt);
        // O_EXCL also refuses a link in the temporary file's place. The mode is the one fopen
        // gives a new file.
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return;
        }
        temporaryName_ = temporary;
        stream_ = fdopen(fd, "w");
        if (stream_ == nullptr) {
            close(fd);
            Discard();
        }
        return;
    }
}

WholeFileWriter::~WholeFileWriter() {
    if (stream_ != nullptr)
        std::fclose(stream_);
    Discard();
}

WholeFileWriter::Outcome WholeFileWriter::Commit() {
    if (stream_ == nullptr)
        return Outcome::kNotWritten;
    // On disk before it takes the name, so that a power loss cannot leave an empty file there.
    const bool written =
        std::fflush(stream_) == 0 && std::ferror(stream_) == 0 && fsync(fileno(stream_)) == 0;
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    if (!written || !closed) {
        Discard();
        return Outcome::kNotWritten;
    }
    if (std::rename(temporaryName_.c_str(), name_.c_str()) != 0) {
        Discard();
        return Outcome::kNotRenamed;
    }
    temporaryName_.clear();
    return Outcome::kReplaced;
}

void WholeFileWriter::Discard() {
    if (!temporaryName_.empty())
        unlink(temporaryName_.c_str());
    temporaryName_.clear();
}
