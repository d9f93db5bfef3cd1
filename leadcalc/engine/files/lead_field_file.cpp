#include "lead_field_file.h"

#include "lead_field_error.h"

#include <cstdio>

namespace {

std::string FileText() {
    return std::string("'") + kLeadFieldFile + "'";
}

// "%lf" of the largest double has 309 digits before the point.
constexpr int kValueBufferSize = 400;

} // namespace

LeadFieldFile::LeadFieldFile() : file_(kLeadFieldFile) {
    if (file_.stream() == nullptr)
        throw LeadFieldError("cannot create " + FileText());
}

void LeadFieldFile::WriteLine(const std::string& line) {
    std::FILE* stream = file_.stream();
    if (std::fwrite(line.data(), 1, line.size(), stream) != line.size() || std::ferror(stream))
        throw LeadFieldError(ResultNotWrittenMessage());
}

void LeadFieldFile::Close() {
    switch (file_.Commit()) {
    case WholeFileWriter::Outcome::kReplaced:
        return;
    case WholeFileWriter::Outcome::kNotWritten:
        throw LeadFieldError(ResultNotWrittenMessage());
    case WholeFileWriter::Outcome::kNotRenamed:
        throw LeadFieldError("cannot create " + FileText());
    }
}

std::string ResultNotWrittenMessage() {
    return "cannot write " + FileText();
}

void FormatPotentialLine(const double* potentials, int count, std::string& line) {
    line.clear();
    char value[kValueBufferSize];
    for (int e = 0; e < count; ++e) {
        const int length = std::snprintf(value, sizeof value, "%lf\t", potentials[e]);
        line.append(value, static_cast<std::size_t>(length));
    }
    line.push_back('\n');
}
