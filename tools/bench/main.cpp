/*
 * Runs the registered benchmarks, or prints the version when that is the sole argument.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string_view>

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        fmt::print("tovin-bench {}\n", TOVIN_VERSION);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    // Initialize() removes the flags it knows, so only unknown ones are left here.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
