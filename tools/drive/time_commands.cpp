/*
 * Runs the game on, times it or pictures it by command; only draw answers with data, the others
 * with an empty answer.
 */
#include <algorithm>
#include <chrono>

#include "drive/commands.h"
#include "render/png.h"

namespace torvane::commands {

Answer step(Driver& driver, Arguments& arguments) {
    driver.step(arguments.integer("N", 0));
    return {};
}

Answer wait(Driver& driver, Arguments& arguments) {
    driver.platform().clock().skip(arguments.integer("SECONDS"));
    return {};
}

Answer draw(Driver& driver, Arguments& arguments) {
    const std::size_t ticks = arguments.integer("N", 1);
    std::vector<double> times;
    do {
        const auto start = std::chrono::steady_clock::now();
        driver.step();
        driver.draw();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    } while (times.size() < ticks && !driver.over());

    std::ranges::sort(times);
    // Nearest rank, rounded up: of 10 sorted times, 50 gives index 499 / 100 = 4 and 99 gives 989
    // / 100 = 9, the slowest. The loop runs at least once, so there is a time to pick even for N =
    // 0.
    const auto percentile = [&](std::size_t rank) { return times[(times.size() * rank - 1) / 100]; };
    return Json{{"median", percentile(50)}, {"p99", percentile(99)}};
}

Answer shot(Driver& driver, Arguments& arguments) {
    writePng(arguments.rest("FILE"), driver.draw());
    return {};
}

}  // namespace torvane::commands
