#pragma once

#include <string>

// True only for an existing file that is not a directory; false for an empty name.
bool FileExists(const std::string& name);
