#pragma once

#include "vector3.h"

#include <limits>
#include <string>
#include <vector>

// The electrodes of one electrode file in file order, made once per run.
struct ElectrodeSet {
    explicit ElectrodeSet(int count) : count(count), theta(count), phi(count), position(count) {}

    int count;
    std::vector<double> theta;
    std::vector<double> phi;
    std::vector<Vector3> position;
};

// How messages name a record of the electrode file (from 1).
std::string ElectrodeRecordText(const std::string& fileName, int record);

// The count pass over the electrode file: one electrode per read of three words, an incomplete
// last record included. Throws LeadFieldError for a file that cannot be opened or is not a
// regular file, that holds no complete record, that has a word longer than 19 characters, or
// that has more than mostRecords records.
int CountElectrodes(const std::string& fileName, int mostRecords = std::numeric_limits<int>::max());

// The reading pass, the scaling to unit length and the angles; set must have the count that
// CountElectrodes gave for the file. Throws LeadFieldError for what the count pass refuses, for
// a record without direction (0 0 0) or too large or small to scale, and for a file that no
// longer holds set.count records.
void LoadElectrodes(const std::string& fileName, ElectrodeSet& set);
