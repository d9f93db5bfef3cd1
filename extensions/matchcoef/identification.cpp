/*
 * Holds one constant text, joined from adjacent literals that bring their own spacing.
 */
#include "identification.h"

// The header's extern declaration gives this const pointer external linkage, so the include must
// stay.
const char* const kIdentificationText =
    "EEG lead-field toolkit 1.0.0; Copyright (C) 2026 the project's authors; "
    "options: --iterator=A --window=1 --unroll=16 --order=ascending --target=mex; "
    "double corr = matchcoef(A, B) { "
    "init: elements = prod(size(A)); "
    "pass1: for each element: suma += A, sumb += B; "
    "step: ma = suma / elements, mb = sumb / elements; "
    "pass2: for each element: a = A - ma, b = B - mb, sab += a * b, saa += a * a, sbb += b * b; "
    "final: corr = sab / sqrt(saa * sbb) }";
