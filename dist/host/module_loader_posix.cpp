#include "module_loader.h"

#include <dlfcn.h>

MexEntry LoadEntry(const std::string& path, const std::string& entryName, std::string& problem) {
    // Without a slash, dlopen would search the library path instead of the named file.
    const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    // Binding every symbol now reports a routine that the host lacks at load, not mid-call.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        problem = dlerror();
        return nullptr;
    }
    void* entry = dlsym(module, entryName.c_str());
    if (!entry) {
        problem = path + " has no entry " + entryName;
        return nullptr;
    }
    return reinterpret_cast<MexEntry>(entry);
}
