#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace torvane::bake {

/// A chord symbol such as `Dm`, `Bbmaj7` or `A/C#`, which accompaniments draw their notes from.
class Chord {
public:
    static std::optional<Chord> parse(std::string_view symbol);

    /// The key of a degree (1 root, 3 third, 5 fifth, 8 octave, 10 third above it...), counted from the
    /// root nearest to the key `home`. Degree 0 is the bass note.
    int degree(int number, int home) const;

    /// Every note of the chord at its pitch nearest to `home`, so that changes of chord move little.
    std::vector<int> voicing(int home) const;

private:
    int root_ = 0;
    int bass_ = 0;
    std::vector<int> intervals_;  ///< root, third (or what stands in for it), fifth, then any colour
};

}  // namespace torvane::bake
