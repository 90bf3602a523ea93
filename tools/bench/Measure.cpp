/*
 * Runs a benchmark's work once, as a rule in a forked child, and hands its figures to the
 * benchmark library as counters. The child writes them to a temporary file as names and values,
 * which the parent reads once the child has ended. The remaining functions serve the work being
 * measured, from opening the window to reading memory.
 */
#include "tools/bench/Measure.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "Engine/Scene/Stage.h"
#include "tests/Fixtures/TempFolder.h"
#include "tools/bench/Desktop.h"

namespace tovin::bench {

Figures inOwnProcess(const std::function<Figures()>& measure) {
    // A heap profiler follows no fork: TOVIN_BENCH_SAME_PROCESS=1 measures in the process itself, one benchmark a run.
    if (std::getenv("TOVIN_BENCH_SAME_PROCESS")) return measure();
    const TempFolder folder;
    const auto file = folder.path() / "figures";
    // Output still buffered here would be copied into the child, which could print it a second
    // time.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            std::ofstream out(file);
            for (const auto& [name, value] : measure()) out << name << ' ' << value << '\n';
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        // Ends the child without destroying its copy of `folder`, whose file the parent has yet to
        // read.
        std::_Exit(0);
    }
    waitpid(child, nullptr, 0);
    Figures figures;
    std::ifstream in(file);
    // Names must hold no white space, since a line such as `frames 1800` is split on it.
    for (std::string name; in >> name;) in >> figures[name];
    return figures;
}

Benchmark::Benchmark(const char* name, Figures (*measure)()) noexcept {
    const auto run = [measure](benchmark::State& state) {
        Figures figures;
        for ([[maybe_unused]] auto round : state) figures = inOwnProcess(measure);
        if (figures.empty()) state.SkipWithError("nothing was measured");
        state.counters.insert(figures.begin(), figures.end());
    };
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the library keeps what is registered.
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kSecond);
}

void finishFrame(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

void openGameWindow(int width, int height) {
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    std::string error;
    if (!Stage::getInstance()->openWindow({.title = "Tovin", .size = size}, error)) throw std::runtime_error(error);
}

// Sorts its own copy and rounds the rank down: nine samples at 50 percent give index 4, 3600 at 99
// give 3563. It needs at least one sample.
double percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(static_cast<double>(samples.size() - 1) * percent / 100));
}

double memoryMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        // 204800 after `VmRSS:` comes out as 200, and a field that is not found as 0.
        if (word == field + ':') status >> kibibytes;
    }
    return kibibytes / 1024;
}

}  // namespace tovin::bench
