#pragma once

#include "scenario.h"

namespace torvane {

/// Milliseconds a frame.
struct Timings {
    double median = 0;
    double p99 = 0;
    /// Of all threads together. Unlike the others, it hardly grows when the machine is busy.
    double medianCpu = 0;
};

/// Runs the scenario several times, each with a new renderer, and keeps the best of each figure.
Timings measure(const Scenario& scenario, Surface screen, int runs);

/// The most memory that this process has had resident.
double peakResidentMegabytes();
/// What it has resident now.
double residentMegabytes();

}  // namespace torvane
