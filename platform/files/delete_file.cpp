#include "delete_file.h"

#include <unistd.h>

int DeleteFileA(const char* name) {
    // unlink, unlike remove, refuses directories, as the desktop platform's call does.
    return name != nullptr && unlink(name) == 0 ? 1 : 0;
}
