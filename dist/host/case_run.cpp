#include "case_run.h"

#include "number_text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

struct StoredParts {
    std::vector<double> real;
    std::vector<double> imag;
};

// A sparse array keeps only its non-zero elements.
StoredParts Stored(const WrittenArray& written) {
    StoredParts parts;
    for (std::size_t k = 0; k < written.real.size(); ++k) {
        const double imag = written.complex ? written.imag[k] : 0.0;
        if (written.sparse && written.real[k] == 0 && imag == 0)
            continue;
        parts.real.push_back(written.real[k]);
        if (written.complex)
            parts.imag.push_back(imag);
    }
    return parts;
}

ArrayPointer MakeInput(const WrittenArray& written) {
    const StoredParts parts = Stored(written);
    ArrayPointer array =
        NewArray(written.type, written.sizes, written.complex, written.sparse, parts.real.size());
    if (!array)
        return nullptr;
    for (std::size_t k = 0; k < parts.real.size(); ++k) {
        StoreValue(written.type, array->real, k, parts.real[k]);
        if (written.complex)
            StoreValue(written.type, array->imag, k, parts.imag[k]);
    }
    return array;
}

std::string Describe(ArrayClass type, const std::vector<mwSize>& sizes, bool complex, bool sparse) {
    std::string text = ClassName(type);
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        text += k == 0 ? ' ' : 'x';
        text += std::to_string(sizes[k]);
    }
    if (complex)
        text += " complex";
    if (sparse)
        text += " sparse";
    return text;
}

bool SameDouble(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) ||
           std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string CompareValues(const mxArray& got, const void* block, const std::vector<double>& want,
                          const char* part) {
    for (std::size_t k = 0; k < want.size(); ++k) {
        const double value = StoredValue(got.type, block, k);
        if (!SameDouble(value, want[k]))
            return std::string(part) + std::to_string(k) + ": got " + FormatNumber(value) +
                   ", want " + FormatNumber(want[k]);
    }
    return {};
}

std::string CompareArray(const mxArray& got, const WrittenArray& want) {
    const std::string gotKind = Describe(got.type, got.sizes, got.complex, got.sparse);
    const std::string wantKind = Describe(want.type, want.sizes, want.complex, want.sparse);
    if (gotKind != wantKind)
        return "got " + gotKind + ", want " + wantKind;
    const StoredParts parts = Stored(want);
    if (got.stored != parts.real.size())
        return "got " + std::to_string(got.stored) + " stored values, want " +
               std::to_string(parts.real.size());
    std::string difference = CompareValues(got, got.real, parts.real, "element ");
    if (difference.empty() && got.complex)
        difference = CompareValues(got, got.imag, parts.imag, "imaginary part of element ");
    return difference;
}

std::string Listed(const std::vector<std::string>& texts) {
    std::string list;
    for (const std::string& text : texts)
        list += (list.empty() ? "<" : ", <") + text + ">";
    return list.empty() ? "none" : list;
}

std::string CompareOutputs(const std::vector<ArrayPointer>& got,
                           const std::vector<WrittenArray>& want) {
    for (std::size_t k = 0; k < std::max(got.size(), want.size()); ++k) {
        const mxArray* output = k < got.size() ? got[k].get() : nullptr;
        const std::string name = "output " + std::to_string(k + 1);
        if (!output && k < want.size())
            return name + " not set";
        if (output && k >= want.size())
            return name + " set, want none";
        if (output) {
            const std::string difference = CompareArray(*output, want[k]);
            if (!difference.empty())
                return name + " " + difference;
        }
    }
    return {};
}

} // namespace

std::string RunCase(MexEntry entry, const Case& c) {
    std::vector<ArrayPointer> inputs;
    std::vector<const mxArray*> prhs;
    for (const WrittenArray& written : c.inputs) {
        inputs.push_back(MakeInput(written));
        if (!inputs.back())
            return "host: out of memory for input " + std::to_string(inputs.size());
        prhs.push_back(inputs.back().get());
    }
    const CallResult result = CallEntry(entry, c.nlhs, prhs);

    if (result.error != c.error) {
        const std::string want = c.error ? "error <" + *c.error + ">" : "no error";
        return (result.error ? "error <" + *result.error + ">" : "no error") + ", want " + want;
    }
    if (result.warnings != c.warnings)
        return "warnings " + Listed(result.warnings) + ", want " + Listed(c.warnings);
    return CompareOutputs(result.outputs, c.outputs);
}
