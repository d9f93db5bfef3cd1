#pragma once

#include <sstream>
#include <string>
#include <vector>

// The lines of a lead-field file, each split at its tabs; a line that does not end in a tab gets a
// last field "missing tab".
inline std::vector<std::vector<std::string>> LeadFieldLines(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> values;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            values.push_back(line.substr(start, tab - start));
        if (start != line.size())
            values.push_back("missing tab");
        lines.push_back(values);
    }
    return lines;
}
