#pragma once

#include <chrono>
#include <thread>

namespace torvane {

/// Asks until the answer is yes, for what happens in real time. It gives up only after far longer than even
/// a loaded machine needs.
template <class Condition>
bool eventually(Condition holds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(60);
    while (!holds()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(milliseconds(2));
    }
    return true;
}

}  // namespace torvane
