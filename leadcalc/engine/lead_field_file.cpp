/*
 * Opens the result stream on construction, appends lines to it and reports stream errors as
 * LeadFieldError. FormatPotentialLine does not touch the stream: it fills a string that can then
 * be given to WriteLine. Close comes last, because WriteLine and Close both need an open stream.
 */
#include "lead_field_file.h"

#include "lead_field_error.h"
#include "lead_field_run.h"

namespace {

std::string FileText() {
    return std::string("'") + kLeadFieldFile + "'";
}

// "%lf" of the largest double has 309 digits before the point.
constexpr int kValueBufferSize = 400;

} // namespace

LeadFieldFile::LeadFieldFile() : file_(std::fopen(kLeadFieldFile, "wt")) {
    if (file_ == nullptr)
        throw LeadFieldError("cannot create " + FileText());
}

LeadFieldFile::~LeadFieldFile() {
    if (file_ != nullptr)
        std::fclose(file_);
}

void LeadFieldFile::WriteLine(const std::string& line) {
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::ferror(file_))
        throw LeadFieldError("cannot write " + FileText());
}

void LeadFieldFile::Close() {
    // Buffered bytes may reach the disk only here, so a write error can first show in this flush.
    const bool failed = std::fflush(file_) != 0 || std::ferror(file_) != 0;
    const bool closeFailed = std::fclose(file_) != 0;
    // Cleared before the throw, so that the destructor does not close the stream twice.
    file_ = nullptr;
    if (failed || closeFailed)
        throw LeadFieldError("cannot write " + FileText());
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
