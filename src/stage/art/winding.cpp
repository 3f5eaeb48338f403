#include "stage/art/winding.h"

#include <algorithm>
#include <cmath>

namespace torvane {
namespace {

constexpr int probeLines = 16;
/// An overlap narrower than this is only rounding.
constexpr double hair = 0.01;

struct Figure {
    Path path;
    Rect bounds;
    double area;
};

/// Each list is where a line enters a figure, leaves it, enters again and so on.
bool shareAStretch(const std::vector<double>& a, const std::vector<double>& b) {
    for (std::size_t i = 0; i + 1 < a.size(); i += 2) {
        for (std::size_t j = 0; j + 1 < b.size(); j += 2) {
            if (std::min(a[i + 1], b[j + 1]) - std::max(a[i], b[j]) > hair) return true;
        }
    }
    return false;
}

/// Whether turning one without the other could open a hole or close one.
bool turnTogether(const Figure& a, const Figure& b) {
    const Rect shared = a.bounds.intersection(b.bounds);
    if (shared.empty()) return false;
    if ((a.area < 0) == (b.area < 0)) return true;
    for (int line = 0; line < probeLines && shared.height() > hair; ++line) {
        const double y = shared.top + shared.height() * (line + 0.5) / probeLines;
        if (shareAStretch(a.path.crossingsAt(y), b.path.crossingsAt(y))) return true;
    }
    return false;
}

/// Takes from `figures` the last one and all that must turn with it.
std::vector<Figure> takeGroup(std::vector<Figure>& figures) {
    std::vector<Figure> group{std::move(figures.back())};
    figures.pop_back();
    for (std::size_t i = 0; i < group.size(); ++i) {
        const auto joining = std::ranges::partition(
            figures, [&](const Figure& other) { return !turnTogether(group[i], other); });
        std::ranges::move(joining, std::back_inserter(group));
        figures.erase(joining.begin(), joining.end());
    }
    return group;
}

}  // namespace

std::optional<Path> woundAlike(const Path& path) {
    std::vector<Figure> figures;
    for (const Path& figure : path.figures())
        figures.push_back({figure, figure.bounds(), figure.signedArea()});
    const auto backwards = [](const Figure& figure) { return figure.area < 0; };
    if (std::ranges::all_of(figures, backwards) || std::ranges::none_of(figures, backwards)) return {};

    Path rewound;
    while (!figures.empty()) {
        const std::vector<Figure> group = takeGroup(figures);
        const bool turn = backwards(
            *std::ranges::max_element(group, {}, [](const Figure& figure) { return std::abs(figure.area); }));
        for (const Figure& figure : group) rewound.append(turn ? figure.path.reversed() : figure.path, {});
    }
    return rewound;
}

}  // namespace torvane
