/*
 * Reads the options, picks the scenarios whose names hold the filter, and prints a table of their
 * timings. The two lifetime measurements are no scenarios, but the same filter picks them by names
 * of their own, and they go first. All drawing goes to one image, which can be written out at the
 * end.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "measurement.h"
#include "render/png.h"

namespace torvane {
namespace {

constexpr int missionsInARow = 100;

// The help texts in `main` repeat these defaults by hand, so the two must be changed together.
struct Options {
    std::string filter;
    int width = 1920;
    int height = 1080;
    int runs = 3;
    std::string picture;
};

std::vector<Scenario> allScenarios() {
    std::vector<Scenario> scenarios{floorScenario()};
    std::ranges::move(harbourScenarios(), std::back_inserter(scenarios));
    std::ranges::move(gameScenarios(), std::back_inserter(scenarios));
    return scenarios;
}

// An empty filter is found in every name, so without one everything runs.
bool asked(const Options& options, std::string_view name) {
    return name.find(options.filter) != std::string_view::npos;
}

/// How soon the game shows itself, and whether its memory stays put over a long session.
void measureLifetime(const Options& options, Surface screen) {
    if (asked(options, "first picture"))
        std::printf("first picture after %.2f s\n", firstPictureSeconds(screen));
    if (!asked(options, "missions in a row")) return;
    const std::vector<double> resident = residentOverMissions(screen, missionsInARow);
    std::printf("resident over %d missions in a row, after each tenth, MB:", missionsInARow);
    // Index 9 is the tenth mission, so 100 missions print ten figures.
    for (std::size_t played = 9; played < resident.size(); played += 10)
        std::printf(" %.0f", resident[played]);
    std::printf("\n");
}

void run(const Options& options) {
    std::vector<Scenario> scenarios = allScenarios();
    std::erase_if(scenarios, [&](const Scenario& scenario) { return !asked(options, scenario.name); });
    // A filter that matches only a lifetime measurement is valid, and then the table stays empty.
    if (scenarios.empty() && !asked(options, "first picture") && !asked(options, "missions in a row"))
        throw std::invalid_argument("no scenario has \"" + options.filter + "\" in its name");

    Image screen = blankImage(options.width, options.height);
    // Comes before the scenarios, so its memory figures are taken before any of them has run.
    measureLifetime(options, Surface::of(screen));
    std::printf("%d x %d, milliseconds a frame, best of %d runs\n", options.width, options.height,
                options.runs);
    std::printf("%-32s %5s %8s %8s %11s\n", "", "cores", "median", "p99", "median CPU");
    for (const Scenario& scenario : scenarios) {
        const Timings timings = measure(scenario, Surface::of(screen), options.runs);
        // A thread count of 0 stands for all cores.
        std::printf("%-32s %5s %8.2f %8.2f %11.2f\n", scenario.name.c_str(),
                    scenario.threads == 1 ? "one" : "all", timings.median, timings.p99, timings.medianCpu);
    }
    // Covers the whole process, the lifetime measurements included.
    std::printf("peak resident memory: %.0f MB\n", peakResidentMegabytes());
    // Each drawing overwrites the one before, so this is the last frame of whatever ran last.
    if (!options.picture.empty()) writePng(options.picture, screen);
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
    torvane::Options options;
    CLI::App app("Times Torvane's frames.", "torvane-bench");
    app.add_option("FILTER", options.filter, "Run only the scenarios with this in their names");
    app.add_option("--width", options.width, "Of the screen (1920)")->check(CLI::Range(16, 8192));
    app.add_option("--height", options.height, "Of the screen (1080)")->check(CLI::Range(16, 8192));
    app.add_option("--runs", options.runs, "How often to run each scenario (3)")->check(CLI::Range(1, 100));
    app.add_option("--picture", options.picture, "Write the last frame to this PNG");
    // Returns from `main` by itself after a help request or an option that does not parse.
    CLI11_PARSE(app, argc, argv);
    try {
        torvane::run(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torvane-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
