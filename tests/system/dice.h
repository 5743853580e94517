// The choices of a random walk.
#pragma once

#include <initializer_list>
#include <random>
#include <vector>

class Dice {
public:
    explicit Dice(uint32_t seed) : random_(seed) {}

    // Both ends are included.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    bool OneIn(int count) { return Between(1, count) == 1; }

    // The choices must not be empty.
    template <class Range>
    auto From(const Range& choices) {
        return std::begin(choices)[Between(0, static_cast<int>(std::size(choices)) - 1)];
    }
    template <class T>
    T From(std::initializer_list<T> choices) {
        return From<std::initializer_list<T>>(choices);
    }

    // One of the rows, each as likely as its member `weight` says.
    template <class Row, size_t count>
    const Row& Weighted(const Row (&rows)[count]) {
        std::vector<int> weights;
        for (const Row& row : rows) weights.push_back(row.weight);
        return rows[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_)];
    }

private:
    std::mt19937 random_;
};

// What users and hosts look for in the sample data: some of it is there, and some is not even a
// query.
inline constexpr const char* kQueries[] = {"nurse",
                                           "care",
                                           "a*",
                                           "repair or cook",
                                           "work and people",
                                           "\"care plan\"",
                                           "driver near goods",
                                           "back",
                                           "qqq",
                                           "(and",
                                           ""};
