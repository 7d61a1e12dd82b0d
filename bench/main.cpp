// tavelium_bench: timings of the program's hot paths on a Release build.
// Usage: tavelium_bench <name>; each benchmark prints "name: value" lines.
#include "Benches.h"

#include <cstdio>
#include <cstring>
#include <exception>

namespace {

// Pairs the name given on the command line with the function that runs that benchmark and returns
// the exit status.
struct Bench {
    const char* name;
    int (*run)();
};

const Bench Benches[] = {
    {"store", RunStoreBench}, {"filter", RunFilterBench},         {"filterblock", RunFilterBlockBench},
    {"tools", RunToolsBench}, {"defaults", RunDefaultsBench},     {"statistics", RunStatisticsBench},
    {"bonus", RunBonusBench}, {"generators", RunGeneratorsBench}, {"prediction", RunPredictionBench},
};

int Usage() {
    std::fprintf(stderr, "usage: tavelium_bench <benchmark>\nbenchmarks:");
    for (const Bench& bench : Benches) std::fprintf(stderr, " %s", bench.name);
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

// argv[1] must equal a name exactly. A benchmark's exception is printed with its name and yields
// status 1. A missing or unknown name prints the usage and yields status 2.
int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    for (const Bench& bench : Benches) {
        if (std::strcmp(argv[1], bench.name) != 0) continue;
        try {
            return bench.run();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", bench.name, error.what());
            return 1;
        }
    }
    return Usage();
}
