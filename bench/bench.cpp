/*
 * Registers benchmarks in one map as their static objects are constructed, then runs them from
 * main in the order of their names. With an argument, main skips those whose names do not contain
 * it. A benchmark times its pieces of work, checks their results with Require, which exits with a
 * failure status, and prints rows and ratios to standard output.
 */
#include "bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// A static inside the function is built on first use, so Benchmark objects in other files can
// register before main in whatever order they are constructed.
std::map<std::string, void (*)()>& Benchmarks() {
    static std::map<std::string, void (*)()> all;
    return all;
}

}  // namespace

Benchmark::Benchmark(std::string_view names, void (*run)()) { Benchmarks().emplace(names, run); }

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

std::vector<double> MedianMilliseconds(const std::vector<std::function<void()>>& pieces,
                                       int repeats) {
    for (const auto& piece : pieces) piece();
    std::vector<std::vector<double>> times(pieces.size());
    for (int run = 0; run < repeats; ++run)
        for (size_t i = 0; i < pieces.size(); ++i) times[i].push_back(MillisecondsOf(pieces[i]));

    std::vector<double> medians;
    for (auto& ofPiece : times) {
        std::sort(ofPiece.begin(), ofPiece.end());
        // The default of 9 repeats takes index 4, the fifth fastest; an even count takes the upper
        // of the two middle times. `repeats` must be at least 1, or there is no element to read.
        medians.push_back(ofPiece[ofPiece.size() / 2]);
    }
    return medians;
}

void PrintRow(std::string_view what, double value, std::string_view unit) {
    std::printf("  %-56s %10.3f %s\n", std::string(what).c_str(), value, std::string(unit).c_str());
}

void PrintRatio(std::string_view name, double value) {
    std::printf("ratio %s %.3f\n", std::string(name).c_str(), value);
}

void Require(bool condition, std::string_view what) {
    if (condition) return;
    std::printf("failed: %s\n", std::string(what).c_str());
    std::exit(EXIT_FAILURE);
}

int main(int argc, char** argv) {
    for (const auto& [names, run] : Benchmarks()) {
        if (argc > 1 && names.find(argv[1]) == std::string::npos) continue;
        std::printf("\n== %s\n", names.c_str());
        run();
        std::fflush(stdout);
    }
}
