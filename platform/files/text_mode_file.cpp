/*
 * Opens a regular file as a read-only stdio stream that ends at the first byte 26. The file is
 * opened and its type checked first; fopencookie then wraps it in a second stream, whose read
 * callback cuts the data at the mark and whose close callback closes the inner file. The caller
 * handles just the outer stream.
 */
#include "text_mode_file.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr char kEndOfText = 26;

struct TextSource {
    std::FILE* file;
    bool ended;
};

ssize_t ReadText(void* cookie, char* buffer, size_t size) {
    auto* source = static_cast<TextSource*>(cookie);
    // stdio may call again after the cut, and without this the bytes behind the mark would follow.
    if (source->ended)
        return 0;
    size_t count = std::fread(buffer, 1, size, source->file);
    if (const void* stop = std::memchr(buffer, kEndOfText, count)) {
        source->ended = true;
        count = static_cast<size_t>(static_cast<const char*>(stop) - buffer);
    }
    // Bytes that arrived ahead of an error are still delivered; -1 is for a read that has nothing
    // to give.
    if (count == 0 && std::ferror(source->file))
        return -1;
    return static_cast<ssize_t>(count);
}

int CloseText(void* cookie) {
    auto* source = static_cast<TextSource*>(cookie);
    const int result = std::fclose(source->file);
    delete source;
    return result;
}

// Opening a FIFO without O_NONBLOCK would wait for a writer.
std::FILE* OpenRegularFile(const std::string& name, OpenFailure& failure) {
    failure = OpenFailure::CannotOpen;
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    // fstat asks about the open descriptor, so the answer holds for the file that will be read
    // even if the name changes meanwhile. For a regular file O_NONBLOCK is then cleared, as it was
    // needed for the open alone.
    const bool known = fstat(fd, &info) == 0;
    std::FILE* file = nullptr;
    if (known && !S_ISREG(info.st_mode))
        failure = OpenFailure::NotRegularFile;
    else if (known && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0)
        file = fdopen(fd, "rb");
    // fdopen takes over the descriptor only when it succeeds, so on the other paths it is closed
    // here.
    if (file == nullptr)
        close(fd);
    return file;
}

} // namespace

FileHandle OpenTextForReading(const std::string& name, OpenFailure* failure) {
    OpenFailure ignored;
    OpenFailure& why = failure != nullptr ? *failure : ignored;
    FileHandle file(OpenRegularFile(name, why));
    if (!file)
        return {};
    auto source = std::make_unique<TextSource>(TextSource{file.get(), false});
    const cookie_io_functions_t functions{ReadText, nullptr, nullptr, CloseText};
    std::FILE* text = fopencookie(source.get(), "r", functions);
    if (text == nullptr) {
        why = OpenFailure::CannotOpen;
        return {};
    }
    // The text stream closes the file and frees its source.
    file.release();
    source.release();
    return FileHandle(text);
}
