#pragma once

// The one-line text that `s = matchcoef` returns: the generating tool with its version, the rights
// notice, the generation options and the function's definition.
extern const char* const kIdentificationText;
