// Compares the program's start-up with two yardsticks, started in one run with the order
// rotated each round: the floor Qt sets for one window with one field, and a stand-in of the
// program's window made of plain Qt widgets (the limit the window's design sets). For each
// start: the time until the window is mapped and until it is completely painted, the
// processor time until that paint, and the peak resident memory at map and at paint.
// By default the programs meet a session bus and an accessibility bus of the bench's own,
// as on a user's desktop; --bare starts them in the bench's environment as it is (without a
// session bus libdbus launches one in each). Runs against the X server in DISPLAY, which must
// have no window manager:
//   xvfb-run -a startup_bench [--bare] [ROUNDS]
// For attribution, any of the three commands can be replaced (words split at spaces), and a
// library can be preloaded into the three programs:
//   --floor=COMMAND --stand-in=COMMAND --tamrel=COMMAND --preload=LIBRARY
#include "desktop_buses.h"
#include "ratio_spread.h"
#include "start_measurement.h"
#include "window_watch.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int defaultRounds = 30;
constexpr std::size_t floorIndex = 0;
constexpr std::size_t standInIndex = 1;
constexpr std::size_t tamrelIndex = 2;

struct Program {
    std::string name;
    std::vector<std::string> command;
};

struct Measure {
    const char* name;
    const char* unit;
    double PaintedStart::*field;
};

constexpr std::array<Measure, 5> measures{{
    {"time to map", "ms", &PaintedStart::millisecondsToMap},
    {"time to paint", "ms", &PaintedStart::millisecondsToPaint},
    {"CPU to paint", "ms", &PaintedStart::cpuMillisecondsToPaint},
    {"memory at map", "MiB", &PaintedStart::mebibytesAtMap},
    {"memory at paint", "MiB", &PaintedStart::mebibytesAtPaint},
}};
constexpr std::size_t mapTime = 0;
constexpr std::size_t paintTime = 1;
constexpr std::size_t mapMemory = 3;
constexpr std::size_t paintMemory = 4;

using Samples = std::array<std::vector<PaintedStart>, 3>;

struct Options {
    bool bare = false;
    int rounds = defaultRounds;
    std::array<Program, 3> programs{{
        {"QLineEdit floor", {FLOOR_PROGRAM}},
        {"window stand-in", {STAND_IN_PROGRAM}},
        {"tamrel", {TAMREL_PROGRAM}},
    }};
    std::vector<std::string> additions;
};

std::vector<std::string> words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> result;
    for (std::string word; stream >> word;)
        result.push_back(word);
    return result;
}

[[noreturn]] void usage(const char* self) {
    std::fprintf(stderr,
                 "usage: xvfb-run -a %s [--bare] [--floor=COMMAND] [--stand-in=COMMAND] "
                 "[--tamrel=COMMAND] [--preload=LIBRARY] [ROUNDS]\n",
                 self);
    std::exit(2);
}

Options parseOptions(int argc, char* argv[]) {
    Options options;
    const std::array<std::string_view, 3> replacing{"--floor=", "--stand-in=", "--tamrel="};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        bool known = false;
        for (std::size_t p = 0; p < replacing.size(); ++p) {
            if (argument.starts_with(replacing[p])) {
                auto& program = options.programs[p];
                program.command = words(argument.substr(replacing[p].size()));
                program.name += " (" + std::string(argument.substr(replacing[p].size())) + ")";
                known = !program.command.empty();
            }
        }
        if (argument == "--bare") {
            options.bare = known = true;
        } else if (argument.starts_with("--preload=")) {
            options.additions.push_back(
                "LD_PRELOAD=" +
                std::string(argument.substr(std::string_view("--preload=").size())));
            known = true;
        } else if (!known && std::atoi(argv[i]) >= 1) {
            options.rounds = std::atoi(argv[i]);
            known = true;
        }
        if (!known)
            usage(argv[0]);
    }
    return options;
}

std::vector<double> values(const std::vector<PaintedStart>& samples, const Measure& measure) {
    std::vector<double> result;
    for (const PaintedStart& sample : samples)
        result.push_back(sample.*measure.field);
    return result;
}

std::vector<double> ratios(const std::vector<PaintedStart>& numerators,
                           const std::vector<PaintedStart>& denominators, const Measure& measure) {
    std::vector<double> result;
    for (std::size_t i = 0; i < numerators.size(); ++i)
        result.push_back(numerators[i].*measure.field / denominators[i].*measure.field);
    return result;
}

void reportMedians(const Options& options, const Samples& samples) {
    std::printf("Medians\n");
    for (std::size_t p = 0; p < samples.size(); ++p) {
        std::printf("  %s\n", options.programs[p].name.c_str());
        for (const Measure& measure : measures)
            std::printf("    %-16s %8.2f %s\n", measure.name, median(values(samples[p], measure)),
                        measure.unit);
    }
}

// Returns the median ratio of each measure.
std::array<double, measures.size()> reportRatios(const Options& options, const Samples& samples,
                                                 std::size_t numerator, std::size_t denominator) {
    std::printf("  %s / %s\n", options.programs[numerator].name.c_str(),
                options.programs[denominator].name.c_str());
    std::array<double, measures.size()> medians{};
    for (std::size_t m = 0; m < measures.size(); ++m) {
        const Spread spread =
            spreadOf(ratios(samples[numerator], samples[denominator], measures[m]));
        std::printf("    %-16s %6.3fx   95%% %5.3f-%5.3f   range %5.3f-%5.3f\n", measures[m].name,
                    spread.median, spread.low95, spread.high95, spread.lowest, spread.highest);
        medians[m] = spread.median;
    }
    return medians;
}

void reportGoal(const char* goal, double ratio, double limit) {
    std::printf("  %-52s %6.3fx  %s\n", goal, ratio, ratio <= limit ? "met" : "NOT met");
}

void report(const Options& options, const Samples& samples) {
    std::printf("Start-up %s, %d rounds, order rotated each round\n",
                options.bare ? "in the bench's environment (--bare)"
                             : "with a session bus and an accessibility bus",
                options.rounds);
    reportMedians(options, samples);
    std::printf("Per-round ratios: median, bootstrap 95%% interval of the median, range\n");
    const auto toStandIn = reportRatios(options, samples, tamrelIndex, standInIndex);
    const auto toFloor = reportRatios(options, samples, tamrelIndex, floorIndex);
    reportRatios(options, samples, standInIndex, floorIndex);
    std::printf("Goals\n");
    reportGoal("tamrel / stand-in, time to paint, at most 1.03x", toStandIn[paintTime], 1.03);
    reportGoal("tamrel / stand-in, memory at paint, at most 1.03x", toStandIn[paintMemory], 1.03);
    reportGoal("tamrel / floor, time to map, at most 1.10x", toFloor[mapTime], 1.10);
    reportGoal("tamrel / floor, memory at map, at most 1.10x", toFloor[mapMemory], 1.10);
}

Samples measureRounds(const Options& options) {
    WindowWatch watch;
    // Untimed first starts, so that none pays alone for a cold page cache or font cache.
    for (const Program& program : options.programs)
        measureStart(watch, program.command, options.additions);
    Samples samples;
    for (int round = 0; round < options.rounds; ++round) {
        // Rotating who goes first keeps any after-effect of one start off the same other.
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const std::size_t p = (i + static_cast<std::size_t>(round)) % samples.size();
            samples[p].push_back(
                measureStart(watch, options.programs[p].command, options.additions));
        }
    }
    return samples;
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options = parseOptions(argc, argv);
    try {
        std::unique_ptr<DesktopBuses> buses;
        if (!options.bare)
            buses = std::make_unique<DesktopBuses>();
        const Samples samples = measureRounds(options);
        buses.reset();
        report(options, samples);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
