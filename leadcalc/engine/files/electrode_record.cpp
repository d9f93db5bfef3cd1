#include "electrode_record.h"

namespace {

bool IsWhitespace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Leaves the next non-white character unread; false at the end of the file.
bool SkipWhitespace(std::FILE* file) {
    int c;
    do {
        c = std::getc(file);
    } while (IsWhitespace(c));
    if (c == EOF)
        return false;
    std::ungetc(c, file);
    return true;
}

// Reads one word that is known to begin here; false when it is longer than the buffer allows.
bool ReadWord(std::FILE* file, char* buffer) {
    int length = 0;
    for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
        if (IsWhitespace(c)) {
            std::ungetc(c, file);
            break;
        }
        if (length == kWordBufferSize - 1) {
            buffer[length] = '\0';
            return false;
        }
        buffer[length++] = static_cast<char>(c);
    }
    buffer[length] = '\0';
    return true;
}

} // namespace

RecordRead ReadRecord(std::FILE* file, RecordWords& words) {
    for (int w = 0; w < 3; w++) {
        if (!SkipWhitespace(file))
            return {w, false};
        if (!ReadWord(file, words.word[w]))
            return {w, true};
    }
    SkipWhitespace(file);
    return {3, false};
}
