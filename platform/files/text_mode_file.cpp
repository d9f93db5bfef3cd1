#include "text_mode_file.h"

#include <cstring>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

constexpr char kEndOfText = 26;

struct TextSource {
    std::FILE* file;
    bool ended;
};

ssize_t ReadText(void* cookie, char* buffer, size_t size) {
    auto* source = static_cast<TextSource*>(cookie);
    if (source->ended) {
        return 0;
    }
    size_t count = std::fread(buffer, 1, size, source->file);
    if (const void* stop = std::memchr(buffer, kEndOfText, count)) {
        source->ended = true;
        count = static_cast<size_t>(static_cast<const char*>(stop) - buffer);
    }
    if (count == 0 && std::ferror(source->file)) {
        return -1;
    }
    return static_cast<ssize_t>(count);
}

int CloseText(void* cookie) {
    auto* source = static_cast<TextSource*>(cookie);
    const int result = std::fclose(source->file);
    delete source;
    return result;
}

} // namespace

FileHandle OpenTextForReading(const std::string& name) {
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (file == nullptr) {
        return {};
    }
    // A directory opens on Linux but has no text; the desktop platform refuses to open it.
    struct stat info {};
    if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
        std::fclose(file);
        return {};
    }
    auto* source = new TextSource{file, false};
    const cookie_io_functions_t functions{ReadText, nullptr, nullptr, CloseText};
    std::FILE* text = fopencookie(source, "r", functions);
    if (text == nullptr) {
        std::fclose(file);
        delete source;
    }
    return FileHandle(text);
}
