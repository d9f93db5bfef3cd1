#pragma once

// The value of the longest leading part of word that reads as a decimal number (optional sign,
// digits with an optional point, optional exponent); 0.0 when there is none. Unlike the C
// library's atof, inf, nan and hexadecimal forms are not numbers here: "0x10" reads as 0.0.
double DecimalWordValue(const char* word);
