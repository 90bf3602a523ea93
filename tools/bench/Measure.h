// A benchmark that yields named figures. It runs in a process of its own, since the game lives in singletons.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace tovin::bench {

using Figures = std::map<std::string, double>;

// No figures when `measure` threw or crashed.
Figures inOwnProcess(const std::function<Figures()>& measure);

// Enters a benchmark: `const Benchmark kName("name", function);`
struct Benchmark {
    Benchmark(const char* name, Figures (*measure)()) noexcept;
};

template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Waits until the frame has really been drawn. Without a display nothing else does, and frames would pile up.
void finishFrame(SDL_Renderer* renderer);

double percentile(std::vector<double> samples, double percent);

// A field of this process's status in MiB: "VmRSS" is the memory it holds now, and "VmHWM" the most it ever held.
double memoryMiB(const std::string& field);

}  // namespace tovin::bench
