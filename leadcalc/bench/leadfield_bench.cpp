// Times one lead-field calculation in the working directory: the source grid, the run, the
// deletion of the source-point file; or the literal run, or both side by side.

#include "lead_field_file.h"
#include "lead_field_run.h"
#include "literal_lead_field.h"
#include "source_grid.h"
#include "stage_times.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

namespace {

// The defaults describe a plain fast run with a hook that does not wait. gridOnly takes precedence
// over the other modes, and the electrode file may stay empty only with it.
struct Arguments {
    bool gridOnly = false;
    bool reference = false;
    bool compare = false;
    bool stages = false;
    unsigned threads = 0;
    long hookMicroseconds = 0;
    std::string electrodeFile;
};

void PrintUsage() {
    std::fprintf(
        stderr,
        "usage: leadfield_bench [--threads N] [--hook-us N] [--reference | --compare | --stages]\n"
        "                       ELECTRODE_FILE\n"
        "       leadfield_bench --grid-only\n");
}

// Returns false for anything it cannot place, and main then prints the usage. An option that needs
// a value but comes last, such as a final "--threads", matches no branch and ends there too.
bool ParseArguments(int argc, char** argv, Arguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--grid-only") {
            arguments.gridOnly = true;
        } else if (word == "--reference") {
            arguments.reference = true;
        } else if (word == "--compare") {
            arguments.compare = true;
        } else if (word == "--stages") {
            arguments.stages = true;
        } else if (word == "--threads" && i + 1 < argc) {
            char* end = nullptr;
            const unsigned long value = std::strtoul(argv[++i], &end, 10);
            // The end pointer stops at the first character that is not part of the number, so "8x"
            // is refused. "-1" converts to the largest unsigned long and fails the limit.
            if (*end != '\0' || value > 4096)
                return false;
            arguments.threads = static_cast<unsigned>(value);
        } else if (word == "--hook-us" && i + 1 < argc) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            // At most 1000000 microseconds, which is one second for each call of the hook.
            if (*end != '\0' || value < 0 || value > 1000000)
                return false;
            arguments.hookMicroseconds = value;
        } else if (!word.empty() && word[0] != '-' && arguments.electrodeFile.empty()) {
            // Only the first plain word is taken; a second one finds the name filled and is
            // refused.
            arguments.electrodeFile = word;
        } else {
            return false;
        }
    }
    // Each flag counts as 0 or 1, so the sum exceeds 1 as soon as two of the three modes are asked
    // for.
    if (arguments.reference + arguments.compare + arguments.stages > 1)
        return false;
    return arguments.gridOnly || !arguments.electrodeFile.empty();
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Besides taking the time, this leaves the source-point file that a run reads. The runs below
// delete that file, so each of them needs its own call. The allocation of the three arrays is part
// of the time.
double MakeGrid() {
    const auto start = std::chrono::steady_clock::now();
    std::vector<double> x(kGridArrayLength), y(kGridArrayLength), z(kGridArrayLength);
    MakeSourceGrid(x.data(), y.data(), z.data());
    return SecondsSince(start);
}

// Stands in for the window's progress step, which holds the run's thread for a while.
ProgressHook Hook(const Arguments& arguments) {
    // The wait is a busy loop rather than a sleep, so the calling thread stays occupied as it
    // would be by real work. With 0 microseconds the loop ends at its first check. The step is
    // copied into the lambda, which therefore does not depend on the arguments staying alive.
    const auto step = std::chrono::microseconds(arguments.hookMicroseconds);
    return [step] {
        const auto until = std::chrono::steady_clock::now() + step;
        while (std::chrono::steady_clock::now() < until) {
        }
    };
}

double FastRun(const Arguments& arguments) {
    const auto start = std::chrono::steady_clock::now();
    LeadFieldRunOptions options;
    options.threads = arguments.threads;
    CalculateLeadField(arguments.electrodeFile, Hook(arguments), SourcePointFileAfterRun::Delete,
                       options);
    return SecondsSince(start);
}

// Takes the same file, hook and deletion as FastRun, so the two times can be compared. The thread
// count is not passed on, so --threads has no effect here.
double LiteralRun(const Arguments& arguments) {
    const auto start = std::chrono::steady_clock::now();
    LiteralCalculateLeadField(arguments.electrodeFile, Hook(arguments),
                              SourcePointFileAfterRun::Delete);
    return SecondsSince(start);
}

// Read in binary mode so that the comparison is byte for byte. A file that cannot be opened gives
// an empty string.
std::string ResultBytes() {
    std::ifstream in(kLeadFieldFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes, so 204800 becomes 200.0 MB. It is the peak of the
    // whole process, and with --compare it covers both runs.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

int Compare(const Arguments& arguments) {
    std::printf("grid          %10.3f s\n", MakeGrid());
    const double fast = FastRun(arguments);
    std::printf("run           %10.3f s\n", fast);
    // Must be read before the literal run, which writes its result to the same file.
    const std::string fastBytes = ResultBytes();
    std::printf("grid          %10.3f s\n", MakeGrid());
    const double literal = LiteralRun(arguments);
    std::printf("literal run   %10.3f s\n", literal);
    const bool same = ResultBytes() == fastBytes;
    // Above 1 means that the fast run won: 10 s against 0.5 s prints 20.0 x.
    std::printf("ratio         %10.1f x\n", literal / fast);
    std::printf("same file     %10s\n", same ? "yes" : "NO");
    // Becomes the exit status, so a script can detect differing results without reading the
    // output.
    return same ? 0 : 1;
}

} // namespace

// Exits with 0 on success, 1 for a failed run or differing results, and 2 for bad arguments.
int main(int argc, char** argv) {
    Arguments arguments;
    if (!ParseArguments(argc, argv, arguments)) {
        PrintUsage();
        return 2;
    }
    try {
        if (arguments.gridOnly) {
            std::printf("grid          %10.3f s\n", MakeGrid());
            return 0;
        }
        int status = 0;
        if (arguments.compare) {
            status = Compare(arguments);
        } else if (arguments.stages) {
            // Has to come first, because the stage timing reads the source points from the file
            // this writes.
            std::printf("grid          %10.3f s\n", MakeGrid());
            PrintStageTimes(arguments.electrodeFile, arguments.threads);
        } else {
            std::printf("grid          %10.3f s\n", MakeGrid());
            if (arguments.reference)
                std::printf("literal run   %10.3f s\n", LiteralRun(arguments));
            else
                std::printf("run           %10.3f s\n", FastRun(arguments));
        }
        std::printf("peak memory   %10.1f MB\n", PeakMegabytes());
        return status;
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so its handler must precede the general one to be
        // reached.
        std::fprintf(stderr, "out of memory\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "the run failed with an exception of unknown type\n");
    }
    return 1;
}
