#include "electrode_set.h"

#include "bounded_acos.h"
#include "decimal_word.h"
#include "electrode_record.h"
#include "lead_field_error.h"
#include "model_numbers.h"
#include "text_mode_file.h"

#include <cmath>
#include <string>

namespace {

std::string FileText(const std::string& fileName) {
    return "electrode file '" + fileName + "'";
}

FileHandle OpenElectrodeFile(const std::string& fileName) {
    OpenFailure failure = OpenFailure::CannotOpen;
    FileHandle file = OpenTextForReading(fileName, &failure);
    if (!file) {
        throw LeadFieldError(FileText(fileName) + (failure == OpenFailure::NotRegularFile
                                                       ? " is not a regular file"
                                                       : " cannot be opened"));
    }
    return file;
}

// Reads record number `record` (from 1); a first record needs all three words, since an
// incomplete later record borrows the words the earlier one left in the buffers.
void ReadRecordOrThrow(std::FILE* file, RecordWords& words, const std::string& fileName,
                       int record) {
    const RecordRead read = ReadRecord(file, words);
    // A read error never sets the end-of-file indicator that ends both passes.
    if (std::ferror(file))
        throw LeadFieldError(FileText(fileName) + " cannot be read");
    if (read.overlong) {
        throw LeadFieldError(ElectrodeRecordText(fileName, record) + " has a word longer than " +
                             std::to_string(kWordBufferSize - 1) + " characters");
    }
    if (record == 1 && read.words < 3) {
        throw LeadFieldError(FileText(fileName) +
                             " holds no complete electrode record (three numbers)");
    }
}

void ScaleToUnitLength(const std::string& fileName, int record, Vector3& p) {
    if (p.x == 0.0 && p.y == 0.0 && p.z == 0.0)
        throw LeadFieldError(ElectrodeRecordText(fileName, record) + " has no direction (0 0 0)");
    const double r = std::sqrt(std::pow(p.x, 2.0) + std::pow(p.y, 2.0) + std::pow(p.z, 2.0));
    // Squares that overflow or underflow would turn the direction into NaN or zeros.
    if (!std::isfinite(r) || r == 0.0) {
        throw LeadFieldError(ElectrodeRecordText(fileName, record) +
                             " is too large or too small to scale to unit length");
    }
    p.x = p.x / r;
    p.y = p.y / r;
    p.z = p.z / r;
}

void SetAngles(const Vector3& p, double& theta, double& phi) {
    const double r = std::sqrt(std::pow(p.x, 2.0) + std::pow(p.y, 2.0) + std::pow(p.z, 2.0));
    const double rho = std::sqrt(std::pow(p.x, 2.0) + std::pow(p.y, 2.0));
    theta = BoundedAcos(p.z / r);
    phi = 0.0;
    if (rho != 0.0) {
        phi = BoundedAcos(p.x / rho);
        if (p.y < 0.0)
            phi = kDecimalFullTurn - phi;
    }
}

} // namespace

std::string ElectrodeRecordText(const std::string& fileName, int record) {
    return FileText(fileName) + ": record " + std::to_string(record);
}

int CountElectrodes(const std::string& fileName, int mostRecords) {
    const FileHandle file = OpenElectrodeFile(fileName);
    RecordWords words;
    int count = 0;
    while (!std::feof(file.get())) {
        // The loop goes on only where a word follows, so another record is there.
        if (count == mostRecords)
            throw LeadFieldError(FileText(fileName) + " has too many records");
        count++;
        ReadRecordOrThrow(file.get(), words, fileName, count);
    }
    return count;
}

void LoadElectrodes(const std::string& fileName, ElectrodeSet& set) {
    {
        const FileHandle file = OpenElectrodeFile(fileName);
        RecordWords words;
        int i = 0;
        for (; !std::feof(file.get()) && i < set.count; i++) {
            ReadRecordOrThrow(file.get(), words, fileName, i + 1);
            set.position[i] = {DecimalWordValue(words.word[0]), DecimalWordValue(words.word[1]),
                               DecimalWordValue(words.word[2])};
        }
        if (i < set.count || !std::feof(file.get())) {
            throw LeadFieldError(FileText(fileName) +
                                 " changed between counting and reading its electrodes");
        }
    }
    for (int i = 0; i < set.count; i++)
        ScaleToUnitLength(fileName, i + 1, set.position[i]);
    for (int i = 0; i < set.count; i++)
        SetAngles(set.position[i], set.theta[i], set.phi[i]);
}
