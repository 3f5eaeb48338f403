#pragma once

#include <vector>

namespace torvane {

enum class Easing { Smooth, Linear, In, Out, InOut, Back, Bounce, Step };

struct Key {
    int frame = 1;
    double value = 0;
    Easing easing = Easing::Smooth;  ///< How the value is reached from the key before.
};

/// One number over time.
class Track {
public:
    /// `keys` rise by frame, and there is at least one. A track that ends on its first value one frame
    /// past `length` is a loop, and flows through the seam.
    Track(std::vector<Key> keys, int length);

    double valueAt(int frame) const;

private:
    double slopeBetween(std::size_t arriving, std::size_t leaving) const;

    std::vector<Key> keys_;
    std::vector<double> slopes_;  ///< Per frame, at each key; for the smooth stretches.
};

}  // namespace torvane
