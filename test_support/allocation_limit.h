#pragma once

// Every allocation of the program that links allocation_limit.cpp (operator new, and calloc when
// linked with --wrap=calloc) counts down from here; once the count is used up, every further one
// fails, as when memory has run out.
void LimitAllocations(long allowed);
void LiftAllocationLimit();
