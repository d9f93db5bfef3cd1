#pragma once

#include <cstdio>

// A word of the electrode file has at most 19 characters and its terminator.
constexpr int kWordBufferSize = 20;

// The three word buffers of the electrode file's passes. A read that ends early leaves the
// buffers it did not reach as the previous read left them.
struct RecordWords {
    char word[3][kWordBufferSize];
};

struct RecordRead {
    int words;     // words converted, 0 to 3
    bool overlong; // a word did not fit its buffer; the read stopped there
};

// One read with the format "%s %s %s\n": each word is preceded by any whitespace, and the
// whitespace after the third word is skipped up to the next word or the end of the file.
RecordRead ReadRecord(std::FILE* file, RecordWords& words);
