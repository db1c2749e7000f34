// Rounds for the benches: every side of a comparison is measured in several
// rounds, the order of the sides rotated from round to round so neither side
// always runs first (warm caches, a server's first request, a machine that
// slows down), and each figure printed as median, min and max. Header-only,
// standard C++17, so benches with or without Qt use it alike.
//
// Round 0 is the first round: it runs like the others and is printed apart
// ("first ..."), never counted in the median; rounds 1..N are the counted ones.
//
// Typical use:
//
//     int rounds = bench::roundsOption(argc, argv, 5);   // takes "--rounds N" out of argv
//     bench::describe("compares A against B ...\nboth sides ...");
//     std::vector<bench::Series> s = bench::runRounds(rounds, {
//         {"A", "s", [&] { return timeA(); }},             // a figure, negative when the round failed
//         {"B", "s", [&] { return timeB(); }},
//     });
//     bench::print(s[0]);
//     bench::print(s[1]);
//     bench::print(bench::ratio("ratio B / A time", s[1], s[0]), "goal at most 1.10");
//
// Output of print(): "A: median 1.234 s  (min 1.200, max 1.300 of 5 rounds; first 1.500)".
#ifndef BENCH_ROUNDS_H
#define BENCH_ROUNDS_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// One figure over the rounds: the first round's value and the counted ones in
// round order. A failed round is NaN, so per-round pairs stay aligned.
struct Series
{
    Series() = default;
    Series(std::string name, std::string unit)
        : name(std::move(name))
        , unit(std::move(unit))
    {
    }

    std::string name;
    std::string unit;
    double first = NAN;
    std::vector<double> counted;
    int rounds = 0;

    // round 0 is the first round; rounds 1..N are counted.
    void add(int round, double value)
    {
        rounds = std::max(rounds, round + 1);
        if (round == 0) {
            first = value;
            return;
        }
        if (int(counted.size()) < round)
            counted.resize(size_t(round), NAN);
        counted[size_t(round - 1)] = value;
    }

    // The value of the round after the last one added: a bench that records
    // more figures per round than runRounds returns calls it once per round.
    void next(double value) { add(rounds, value); }
};

struct Stats
{
    double median = NAN;
    double min = NAN;
    double max = NAN;
    int good = 0;
    int failed = 0;
};

inline Stats stats(const Series& series)
{
    std::vector<double> values;
    Stats result;
    for (double v : series.counted) {
        if (std::isnan(v))
            ++result.failed;
        else
            values.push_back(v);
    }
    result.good = int(values.size());
    if (values.empty())
        return result;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    result.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    result.min = values.front();
    result.max = values.back();
    return result;
}

// One side of a comparison: measure() returns its figure for one round, a
// negative value (or NaN) when the round failed.
struct Side
{
    std::string name;
    std::string unit;
    std::function<double()> measure;
};

// Runs 1 + rounds rounds (the first apart); in round r the sides run in the
// order r % n, r % n + 1, ... so each side leads equally often. Returns one
// Series per side, in the order given.
inline std::vector<Series> runRounds(int rounds, const std::vector<Side>& sides)
{
    std::vector<Series> result;
    for (const Side& side : sides)
        result.emplace_back(side.name, side.unit);
    const size_t n = sides.size();
    for (int round = 0; round <= rounds && n > 0; ++round) {
        for (size_t k = 0; k < n; ++k) {
            const size_t i = (size_t(round) + k) % n;
            const double value = sides[i].measure();
            result[i].add(round, value < 0 ? NAN : value);
        }
        std::fprintf(stderr, "round %d of %d done\n", round, rounds);
    }
    return result;
}

// Per-round quotient a / b of two series measured in the same rounds, so a
// round's load touches both figures of the pair alike.
inline Series ratio(const std::string& name, const Series& a, const Series& b)
{
    Series out(name, "");
    out.first = a.first / b.first;
    const size_t n = std::max(a.counted.size(), b.counted.size());
    for (size_t i = 0; i < n; ++i) {
        const double x = i < a.counted.size() ? a.counted[i] : NAN;
        const double y = i < b.counted.size() ? b.counted[i] : NAN;
        out.counted.push_back(y > 0 ? x / y : NAN);
    }
    out.rounds = int(out.counted.size()) + 1;
    return out;
}

inline std::string format(double value, int precision)
{
    if (std::isnan(value))
        return "failed";
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(precision);
    text << value;
    return text.str();
}

// "name: median M unit  (min a, max b of N rounds[, F failed]; first f)[  note]"
inline void print(const Series& series, const std::string& note = std::string(), int precision = 3)
{
    const Stats s = stats(series);
    const std::string unit = series.unit.empty() ? std::string() : " " + series.unit;
    std::printf("%s: median %s%s  (min %s, max %s of %d rounds", series.name.c_str(),
                format(s.median, precision).c_str(), unit.c_str(), format(s.min, precision).c_str(),
                format(s.max, precision).c_str(), s.good);
    if (s.failed)
        std::printf(", %d failed", s.failed);
    std::printf("; first %s)", format(series.first, precision).c_str());
    if (!note.empty())
        std::printf("  %s", note.c_str());
    std::printf("\n");
    std::fflush(stdout);
}

// Prints each line of text with "# " before it: what a bench compares and
// how, so its figures can be read without its source.
inline void describe(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        std::printf("# %s\n", line.c_str());
    std::fflush(stdout);
}

// Takes "--rounds N" or "--rounds=N" out of argv (so the bench's own
// arguments keep their places) and returns N, or fallback when absent.
inline int roundsOption(int& argc, char** argv, int fallback)
{
    int rounds = fallback;
    for (int i = 1; i < argc; ++i) {
        int used = 0;
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
            rounds = std::atoi(argv[i] + 9);
            used = 1;
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::atoi(argv[i + 1]);
            used = 2;
        }
        if (used) {
            for (int j = i; j + used <= argc; ++j)
                argv[j] = argv[j + used];
            argc -= used;
            --i;
        }
    }
    return std::max(1, rounds);
}

} // namespace bench

#endif // BENCH_ROUNDS_H
