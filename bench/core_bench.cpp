// The core's conversions side by side with their C library and C++ library counterparts, and a
// whole calculation; after the run, each pair's ratio (ours / theirs) is printed, and for reading
// a share, the ratios measured in alternating batches.

#include "leukogram/intoxication_index.h"
#include "leukogram/number_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr char separator = ',';

using Texts = std::array<std::string, 8>;

// Field texts by kind, and a leukogram's mix of them.
const Texts wholeTexts = {"65", "4", "1", "0", "22", "6", "2", "100"};
const Texts oneDecimalTexts = {"67,6", "16,9", "2,6", "21,4", "0,5", "7,1", "1,2", "4,5"};
const Texts twoDecimalTexts = {"67,65", "16,95", "2,06", "21,43", "0,25", "7,12", "1,05", "4,55"};
// Half whole numbers and half one-decimal texts, in the comma form that readShare is given.
const Texts mixedTexts = {"65", "4", "1", "0", "67,6", "16,9", "2,6", "21,4"};

// The same texts with the C library's full stop.
Texts withFullStops(Texts texts) {
    // The array is taken by value, so "67,6" becomes "67.6" in a copy while the shared constant
    // keeps its comma for readShare.
    for (std::string& text : texts) {
        for (char& c : text) {
            c = c == separator ? '.' : c;
        }
    }
    return texts;
}

// Remaining shares and sums, as the hints and the sum warning write them.
constexpr std::array<double, 8> generalValues = {35, 34.5, -10, 2.6, 98, 0.05, 39.65979646158425,
                                                 100};

// Indexes, as the index line writes them.
constexpr std::array<double, 8> indexValues = {76.0 / 84, 10, 3, 1.25, 0.15, 123.45, 0.8, 2.5};

// The eight shares add up to 100.
const leukogram::FieldTexts typicalLeukogram = {"65", "4", "1", "0", "0", "6", "22", "2"};

void sharesRead(benchmark::State& state, const Texts& texts) {
    std::size_t i = 0;
    for (auto _ : state) {
        // The index cycles through the eight texts, so that the time is an average over all of
        // them; DoNotOptimize keeps the compiler from dropping a call whose result is unused.
        benchmark::DoNotOptimize(leukogram::readShare(texts[i++ % texts.size()], separator));
    }
}

void strtodRead(benchmark::State& state, const Texts& commaTexts) {
    // Converted before the loop, so the copying is not timed. The full stop is the decimal point
    // strtod expects in the "C" locale that a program starts in.
    const Texts texts = withFullStops(commaTexts);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strtod(texts[i++ % texts.size()].c_str(), nullptr));
    }
}

void fromCharsRead(benchmark::State& state, const Texts& commaTexts) {
    const Texts texts = withFullStops(commaTexts);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& text = texts[i++ % texts.size()];
        double value = 0;
        benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
        // from_chars returns only the end pointer and the error code; the number itself goes to
        // value, which therefore has to be kept alive separately.
        benchmark::DoNotOptimize(value);
    }
}

// readShare and from_chars on the same texts in alternating batches of a few microseconds, so
// that a machine whose speed drifts (other work, a changing clock) meets both alike; each one's
// time per call and the ratio of the two are counters.
void sideBySide(benchmark::State& state, const Texts& texts) {
    const Texts points = withFullStops(texts);
    // A multiple of the eight texts, so each batch reads every text 64 times and both sides get
    // the same work. The clock is read twice per batch instead of around each call, where its own
    // cost would swamp a conversion of a few nanoseconds.
    constexpr std::size_t batch = 512;
    using Clock = std::chrono::steady_clock;
    const auto timed = [&texts](auto&& read) {
        const Clock::time_point start = Clock::now();
        for (std::size_t i = 0; i < batch; ++i) {
            // The index is reduced here, outside both callables, so that its cost falls equally on
            // the two sides. It also pulls the ratio slightly towards 1.
            read(i % texts.size());
        }
        return Clock::now() - start;
    };
    const auto ours = [&](std::size_t i) {
        benchmark::DoNotOptimize(leukogram::readShare(texts[i], separator));
    };
    const auto theirs = [&](std::size_t i) {
        const std::string& text = points[i];
        double value = 0;
        benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
        benchmark::DoNotOptimize(value);
    };
    Clock::duration oursTime{};
    Clock::duration theirsTime{};
    bool oursFirst = true;
    for (auto _ : state) {
        // The order flips on every iteration, so neither side is always the one that runs second,
        // after the other has warmed or disturbed the caches.
        if (oursFirst) {
            oursTime += timed(ours);
            theirsTime += timed(theirs);
        } else {
            theirsTime += timed(theirs);
            oursTime += timed(ours);
        }
        oursFirst = !oursFirst;
    }
    // One iteration runs one batch of each side, so this is the number of calls per side: 100
    // iterations make 51200 calls.
    const double calls = static_cast<double>(state.iterations()) * batch;
    const auto perCall = [calls](Clock::duration time) {
        return std::chrono::duration<double, std::nano>(time).count() / calls;
    };
    // printSummary looks these three counters up by name with at(), which throws on a missing key,
    // so a renamed counter has to be renamed there too.
    state.counters["readShare_ns"] = perCall(oursTime);
    state.counters["fromChars_ns"] = perCall(theirsTime);
    // Below 1 means readShare was faster: 8 ns against 10 ns gives 0.80. As a counter of its own
    // it is aggregated separately, so the summary shows the median of the repetitions' ratios, not
    // the ratio of the two medians.
    state.counters["ratio"] = perCall(oursTime) / perCall(theirsTime);
}

void generalText(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            leukogram::generalText(generalValues[i++ % generalValues.size()], separator));
    }
}

void snprintfGeneral(benchmark::State& state) {
    std::size_t i = 0;
    // Room enough for 15 significant digits with sign, point, exponent and the closing null.
    char text[32];
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            std::snprintf(text, sizeof text, "%.15g", generalValues[i++ % generalValues.size()]));
        benchmark::DoNotOptimize(text);
    }
}

void toCharsGeneral(benchmark::State& state) {
    std::size_t i = 0;
    char text[32];
    for (auto _ : state) {
        // General format with precision 15 is defined to match "%.15g" in the "C" locale, so this
        // does the same formatting as snprintfGeneral, but without a format string to parse or a
        // closing null to write.
        benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text,
                                               generalValues[i++ % generalValues.size()],
                                               std::chars_format::general, 15));
        benchmark::DoNotOptimize(text);
    }
}

void indexText(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            leukogram::indexText(indexValues[i++ % indexValues.size()], separator));
    }
}

void snprintfIndex(benchmark::State& state) {
    std::size_t i = 0;
    char text[32];
    for (auto _ : state) {
        // One digit after the point: 76.0 / 84 is about 0.905 and is written as "0.9".
        benchmark::DoNotOptimize(
            std::snprintf(text, sizeof text, "%.1f", indexValues[i++ % indexValues.size()]));
        benchmark::DoNotOptimize(text);
    }
}

void toCharsIndex(benchmark::State& state) {
    std::size_t i = 0;
    char text[32];
    for (auto _ : state) {
        // Fixed format with precision 1 is the counterpart of "%.1f".
        benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text,
                                               indexValues[i++ % indexValues.size()],
                                               std::chars_format::fixed, 1));
        benchmark::DoNotOptimize(text);
    }
}

void calculate(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(leukogram::calculate(typicalLeukogram, separator));
    }
}

// Two benchmarks to compare, by the names main registers them under. A name that matches no
// registered benchmark raises no error: its line is just absent from the summary. One name may
// stand in several pairs, as readShare does, and its single measurement then serves them all.
struct Pair {
    const char* ours;
    const char* theirs;
};
constexpr Pair pairs[] = {{"readShare", "strtod"},
                          {"readShare", "fromChars"},
                          {"generalText", "snprintfGeneral"},
                          {"generalText", "toCharsGeneral"},
                          {"indexText", "snprintfIndex"},
                          {"indexText", "toCharsIndex"}};
// Only printed beside the measured time; exceeding it does not change the exit code.
constexpr double calculateGoalNanoseconds = 200;

// The texts readShare is measured on beside from_chars, with the goal for the ratio.
struct ReadingKind {
    const char* name;
    const Texts* texts;
    double goal;
};
const ReadingKind readingKinds[] = {{"Whole", &wholeTexts, 1.0},
                                    {"OneDecimal", &oneDecimalTexts, 1.0},
                                    {"TwoDecimals", &twoDecimalTexts, 1.0},
                                    {"Mix", &mixedTexts, 0.9}};

// Used both to register the benchmark and to find its results, so the two cannot drift apart:
// "Whole" gives "sideBySideWhole" in both places.
std::string sideBySideName(const ReadingKind& kind) {
    return std::string("sideBySide") + kind.name;
}

// Keeps each benchmark's median time and counters (or its single run's) for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The base class still prints the usual table; the loop after it only collects.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // With several repetitions only the median aggregate is kept, and mean, deviation and
            // single runs are passed over. With one repetition there are no aggregates, so the run
            // itself stands in.
            if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1)) {
                // The adjusted time is per iteration and in the benchmark's own unit; it is
                // nanoseconds only because registered() sets that unit. The bare function name is
                // the key, since the full run name may carry suffixes for settings such as the
                // minimum time.
                nanoseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
                counters_[run.run_name.function_name] = run.counters;
            }
        }
    }

    void printSummary() const {
        std::printf("\nours / theirs (median real time per call)\n");
        for (const Pair& pair : pairs) {
            // A filter on the command line can leave out either half of a pair, and a ratio needs
            // both.
            if (ran(pair.ours) && ran(pair.theirs)) {
                const double ours = nanoseconds_.at(pair.ours);
                const double theirs = nanoseconds_.at(pair.theirs);
                // The last column is ours divided by theirs: 20 ns against 40 ns prints 0.50x.
                std::printf("  %-20s %8.1f ns   %-20s %8.1f ns   %.2fx\n", pair.ours, ours,
                            pair.theirs, theirs, ours / theirs);
            }
        }
        if (ran("calculate")) {
            std::printf("  %-20s %8.1f ns   (goal <= %.0f ns)\n", "calculate",
                        nanoseconds_.at("calculate"), calculateGoalNanoseconds);
        }
        std::printf("\nreadShare / from_chars in alternating batches (medians per call)\n");
        for (const ReadingKind& kind : readingKinds) {
            if (ran(sideBySideName(kind))) {
                const benchmark::UserCounters& counters = counters_.at(sideBySideName(kind));
                std::printf(
                    "  %-20s readShare %6.1f ns   from_chars %6.1f ns   %.2fx (goal <= %.2fx)\n",
                    kind.name, counters.at("readShare_ns").value, counters.at("fromChars_ns").value,
                    counters.at("ratio").value, kind.goal);
            }
        }
    }

private:
    // Speaks for both maps, because ReportRuns fills them together under the same key; the at()
    // calls in printSummary rely on this check.
    bool ran(const std::string& name) const { return nanoseconds_.count(name) != 0; }

    std::map<std::string, double> nanoseconds_;
    std::map<std::string, benchmark::UserCounters> counters_;
};

// Every benchmark in main has to pass through here: the summary takes its stored times to be
// nanoseconds.
void registered(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kNanosecond)->ReportAggregatesOnly(true);
}

} // namespace

int main(int argc, char** argv) {
    for (const auto& [name, function] :
         std::initializer_list<std::pair<const char*, void (*)(benchmark::State&)>>{
             {"generalText", generalText},
             {"snprintfGeneral", snprintfGeneral},
             {"toCharsGeneral", toCharsGeneral},
             {"indexText", indexText},
             {"snprintfIndex", snprintfIndex},
             {"toCharsIndex", toCharsIndex},
             {"calculate", calculate}}) {
        registered(benchmark::RegisterBenchmark(name, function));
    }
    // These three get the same mixed texts, so the pairs that compare them rest on equal input.
    registered(benchmark::RegisterBenchmark("readShare", sharesRead, mixedTexts));
    registered(benchmark::RegisterBenchmark("strtod", strtodRead, mixedTexts));
    registered(benchmark::RegisterBenchmark("fromChars", fromCharsRead, mixedTexts));
    for (const ReadingKind& kind : readingKinds) {
        registered(
            benchmark::RegisterBenchmark(sideBySideName(kind).c_str(), sideBySide, *kind.texts));
    }
    // Many short repetitions in random order keep a slow start or a drifting clock from
    // favouring either side of a pair; a later flag on the command line still overrides these.
    std::vector<char*> arguments(argv, argv + argc);
    // Writable arrays, because Initialize takes char**. The vector holds only pointers to them, so
    // they have to live as long as it is used.
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char repetitions[] = "--benchmark_repetitions=15";
    char repetitionTime[] = "--benchmark_min_time=0.1";
    // Placed right after the program name, which has to stay first, and ahead of the caller's
    // flags, so that those come later.
    arguments.insert(arguments.begin() + 1, {interleaving, repetitions, repetitionTime});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    // Initialize has taken out the flags it knows and lowered count to match; whatever remains
    // beyond the program name is reported, and nothing is run.
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Needs only what the reporter has stored, so it can follow Shutdown and appear below the
    // whole table.
    reporter.printSummary();
}
