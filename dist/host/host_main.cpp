// host [--entry NAME] MODULE CASEFILE: loads the module, calls its entry (mexFunction unless
// named) once per case of the file, prints one line per case and exits 0 only if all passed.
#include "case_file.h"
#include "case_run.h"
#include "module_loader.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

int Usage() {
    std::fputs("usage: host [--entry NAME] MODULE CASEFILE\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string entryName = "mexFunction";
    if (args.size() == 4 && args[0] == "--entry") {
        entryName = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 2)
        return Usage();
    const std::string& modulePath = args[0];
    const std::string& casePath = args[1];

    std::ifstream case_file(casePath);
    if (!case_file) {
        std::fprintf(stderr, "host: cannot read %s\n", casePath.c_str());
        return 2;
    }
    std::vector<Case> cases;
    try {
        cases = ReadCases(case_file);
    } catch (const CaseFileError& error) {
        std::fprintf(stderr, "host: %s: %s\n", casePath.c_str(), error.what());
        return 2;
    }
    if (cases.empty()) {
        std::fprintf(stderr, "host: %s holds no case\n", casePath.c_str());
        return 2;
    }

    std::string problem;
    const MexEntry entry = LoadEntry(modulePath, entryName, problem);
    if (!entry) {
        std::fprintf(stderr, "host: %s\n", problem.c_str());
        return 2;
    }

    int failed = 0;
    for (const Case& c : cases) {
        const std::string difference = RunCase(entry, c);
        if (difference.empty()) {
            std::printf("ok %s\n", c.label.c_str());
        } else {
            std::printf("FAIL %s: %s\n", c.label.c_str(), difference.c_str());
            ++failed;
        }
    }
    std::printf("%d passed, %d failed\n", static_cast<int>(cases.size()) - failed, failed);
    return failed == 0 ? 0 : 1;
}
