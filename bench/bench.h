// A small harness for benchmarks. Targets are ratios of times measured in one run, so that they
// mean the same on any machine.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

// Defined at namespace scope, adds a benchmark to the program. `names` are the names that
// `./dev bench NAME` selects it by, separated by blanks: those of its ratios, when it has any.
struct Benchmark {
    Benchmark(std::string_view names, void (*run)());
};

double MillisecondsOf(const std::function<void()>& work);

// The median time of each piece of work, after one run to warm the caches. The pieces take turns,
// so that other load on the machine hits them alike.
std::vector<double> MedianMilliseconds(const std::vector<std::function<void()>>& pieces,
                                       int repeats = 9);

void PrintRow(std::string_view what, double value, std::string_view unit = "ms");

// Prints the line "ratio NAME VALUE".
void PrintRatio(std::string_view name, double value);

// Ends the program when the work being timed went wrong, for its time would mean nothing.
void Require(bool condition, std::string_view what);
