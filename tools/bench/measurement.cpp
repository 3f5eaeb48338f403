/*
 * Times scenarios and reads the process's memory. For each run a renderer is made and the scene
 * set before the clocks start; then every frame gives one wall and one CPU sample, which are
 * boiled down to percentiles.
 */
#include "measurement.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>

namespace torvane {
namespace {

double wallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double cpuMilliseconds() {
    return 1000.0 * std::clock() / CLOCKS_PER_SEC;
}

// Takes the sample at the nearest rank, without interpolating: of 150 samples, 0.5 picks the 75th
// and 0.99 the 149th. Needs at least one sample and a share above 0.
double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(std::ceil(share * samples.size())) - 1];
}

Timings runOnce(const Scenario& scenario, Surface screen) {
    Renderer renderer({.threads = scenario.threads});
    const Scenario::Frame frame = scenario.start(screen);
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int number = 0; number < scenario.frames; ++number) {
        const double wallBefore = wallMilliseconds();
        const double cpuBefore = cpuMilliseconds();
        frame(number, renderer, screen);
        cpu.push_back(cpuMilliseconds() - cpuBefore);
        wall.push_back(wallMilliseconds() - wallBefore);
    }
    return {percentile(wall, 0.5), percentile(wall, 0.99), percentile(cpu, 0.5)};
}

}  // namespace

Timings measure(const Scenario& scenario, Surface screen, int runs) {
    Timings best = runOnce(scenario, screen);
    for (int run = 1; run < runs; ++run) {
        const Timings next = runOnce(scenario, screen);
        // Each figure is minimised by itself, so the three may come from different runs.
        best = {std::min(best.median, next.median), std::min(best.p99, next.p99),
                std::min(best.medianCpu, next.medianCpu)};
    }
    return best;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    // The first two fields are the total and the resident size, both in pages.
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes.
    return usage.ru_maxrss / 1024.0;
}

}  // namespace torvane
