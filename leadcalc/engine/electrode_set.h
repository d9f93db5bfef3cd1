#pragma once

#include "vector3.h"

#include <string>
#include <vector>

// The electrodes of one electrode file in file order, made once per run.
struct ElectrodeSet {
    explicit ElectrodeSet(int count)
        : count(count), potential(count), theta(count), phi(count), position(count) {}

    int count;
    std::vector<double> potential;
    std::vector<double> theta;
    std::vector<double> phi;
    std::vector<Vector3> position;
};

// The count pass over the electrode file. Throws LeadFieldError for a file that cannot be
// opened or that holds no complete record.
int CountElectrodes(const std::string& fileName);

// The reading pass, the scaling to unit length and the angles. Throws LeadFieldError for a
// record without direction or a word that does not fit the word buffer.
void LoadElectrodes(const std::string& fileName, ElectrodeSet& set);
