#include "module_loader.h"

#include <windows.h>

MexEntry LoadEntry(const std::string& path, const std::string& entryName, std::string& problem) {
    HMODULE module = LoadLibraryA(path.c_str());
    if (!module) {
        problem = path + " does not load (Windows error " + std::to_string(GetLastError()) + ")";
        return nullptr;
    }
    FARPROC entry = GetProcAddress(module, entryName.c_str());
    if (!entry) {
        problem = path + " has no entry " + entryName;
        return nullptr;
    }
    // Through the generic function type, which converts to any other without a warning.
    return reinterpret_cast<MexEntry>(reinterpret_cast<void (*)()>(entry));
}
