#include "gameplay/hud_layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace torvane {
namespace {

constexpr double far = 1e6;
/// How far a piece may go from its place by the edges to find a clear spot.
constexpr double farthest = 400;
constexpr double step = 2;

enum Views { InScope = 1, InOverview = 2, Always = InScope | InOverview };

struct Drawing {
    Rect box;
    int views = Always;
};

/// A piece at a trial spot: what it draws, and where it takes touches.
struct Trial {
    std::vector<Drawing> drawings;
    Rect zone;
};

bool clearOfLens(const Rect& box) {
    const Point c = KeptClear::lensCentre;
    const Point nearest{std::clamp(c.x, box.left, box.right), std::clamp(c.y, box.top, box.bottom)};
    return distance(nearest, c) > KeptClear::lensRadius + KeptClear::gap;
}

Rect around(Point centre, double across, double down) {
    return {centre.x - across, centre.y - down, centre.x + across, centre.y + down};
}

class Placer {
public:
    explicit Placer(Point margin) : m_(margin), visible_{-m_.x, -m_.y, 800 + m_.x, 480 + m_.y} {
        drawn_ = {
            {{682 + m_.x, 362 + m_.y, 801 + m_.x, 481 + m_.y}, InScope},  // the trigger
            {{686.5 + m_.x, 73 - m_.y, 802.5 + m_.x, 127 - m_.y}},        // the hints tab
            {{616 + m_.x, -m_.y, 800 + m_.x, 32 - m_.y}},                 // the weapon's name, whose
            {{642 + m_.x, 32 - m_.y, 800 + m_.x, 64 - m_.y}},             // left edge slants
        };
        zones_ = {assistance(), trigger(), drag()};
    }

    Rect assistance() const { return {685 + m_.x, 70 - m_.y, 800 + m_.x, 130 - m_.y}; }
    Rect trigger() const { return {682 + m_.x, 362 + m_.y, far, far}; }
    Rect drag() const { return {-far, -far, 540 + m_.x, far}; }

    bool fits(const Trial& trial) const {
        const Rect inside{visible_.left + KeptClear::gap, visible_.top + KeptClear::gap,
                          visible_.right - KeptClear::gap, visible_.bottom - KeptClear::gap};
        for (const Drawing& drawing : trial.drawings) {
            if (drawing.box.intersection(inside) != drawing.box) return false;
            if ((drawing.views & InScope) && !clearOfLens(drawing.box)) return false;
            if ((drawing.views & InOverview) &&
                drawing.box.intersects(KeptClear::head.inflated(KeptClear::gap)))
                return false;
            for (const Drawing& other : drawn_) {
                if ((drawing.views & other.views) &&
                    drawing.box.intersects(other.box.inflated(KeptClear::gap)))
                    return false;
            }
        }
        return std::none_of(zones_.begin(), zones_.end(),
                            [&](const Rect& zone) { return trial.zone.intersects(zone); });
    }

    const std::vector<Rect>& zones() const { return zones_; }

    void take(const Trial& trial) {
        drawn_.insert(drawn_.end(), trial.drawings.begin(), trial.drawings.end());
        zones_.push_back(trial.zone);
    }

    /// The nearest spot to `wanted` along its row where the piece fits.
    template <class Make>
    std::optional<Point> alongRow(Point wanted, const Make& make) const {
        for (double offset = 0; offset <= farthest; offset += step / 4) {
            for (const double x : {wanted.x - offset, wanted.x + offset}) {
                if (fits(make(Point{x, wanted.y}))) return Point{x, wanted.y};
            }
        }
        return {};
    }

    /// The lowest spot from `wanted` up where the piece fits.
    template <class Make>
    std::optional<Point> upwards(Point wanted, const Make& make) const {
        for (double rise = 0; rise <= farthest; rise += step / 4) {
            if (fits(make(wanted - Point{0, rise}))) return wanted - Point{0, rise};
        }
        return {};
    }

    /// The nearest spot to `wanted` on a fine grid where the piece fits.
    template <class Make>
    std::optional<Point> anywhere(Point wanted, const Make& make) const {
        std::optional<Point> best;
        double bestDistance = far;
        for (double ring = 0; ring <= farthest && ring <= bestDistance; ring += step) {
            for (double dx = -ring; dx <= ring; dx += step) {
                for (double dy = -ring; dy <= ring; dy += step) {
                    if (std::abs(dx) != ring && std::abs(dy) != ring) continue;
                    const Point at = wanted + Point{dx, dy};
                    const double away = distance(at, wanted);
                    if (away < bestDistance && fits(make(at))) {
                        best = at;
                        bestDistance = away;
                    }
                }
            }
        }
        return best;
    }

private:
    Point m_;
    Rect visible_;
    std::vector<Drawing> drawn_;
    std::vector<Rect> zones_;
};

/// A part of the zoom slider's drawing about its origin (controls.svg): half its width, its top and bottom.
struct SliderPart {
    double half, top, bottom;
    int views;
};
constexpr double knobHighest = -122;
constexpr SliderPart sliderParts[] = {
    {7, -146, -141, Always},                                          // the cap, narrowing to its top
    {11.5, -141, 165, Always},                                        // the rail
    {HudLayout::knobHalf, knobHighest, 134, InScope},                 // the knob, anywhere on the rail
    {HudLayout::knobHalf, knobHighest, knobHighest + 26, InOverview}  // the knob at rest
};
constexpr double buttonHalf = 30.6;
constexpr double smallestMagazine = 0.6;
constexpr double narrowestSlider = 0.6;
/// The design's zone of the slider, to each side of it.
constexpr double zoneReach = 45;

HudLayout layOut(Point margin) {
    Placer placer(margin);
    HudLayout layout{};

    // The energy bar stands centred by the top edge, unless the tube reaches the top there; then it takes
    // the stamina counter's place in the bottom-left corner, as it follows that counter in time.
    const Rect atTop{400 - 82, 8 - margin.y, 400 + 52, 32 - margin.y};
    layout.energy = clearOfLens(atTop) ? Point{400, atTop.top} : Point{90 - margin.x, 448 + margin.y};
    // The stamina counter, and the energy bar where it takes the counter's place, keep the bottom-left
    // corner.
    placer.take(Trial{{{{66 - 56 - margin.x, 432 + margin.y, 66 + 56 - margin.x, 470 + margin.y}}}, {}});
    if (!clearOfLens(atTop)) {
        const Point at = layout.energy;
        placer.take(Trial{{{{at.x - 82, at.y, at.x + 52, at.y + 24}}}, {}});
    }

    // The magazine stands by the right edge. Where the sniper's head would be under it, it is lifted, and
    // made smaller if it must, to stand between the hints tab and his head.
    const auto magazine = [](Point at, double scale) {
        return Trial{{{{at.x - 25 * scale, at.y - 141 * scale, at.x + 25 * scale, at.y + 65 * scale}}}, {}};
    };
    const auto placeMagazine = [&](Placer& on) {
        layout.magazine = {770 + margin.x, 288};
        layout.magazineScale = 1;
        for (double scale = 1; scale >= smallestMagazine; scale -= 0.01) {
            const std::optional<Point> lifted =
                on.upwards(layout.magazine, [&](Point at) { return magazine(at, scale); });
            if (!lifted) continue;
            layout.magazine = *lifted;
            layout.magazineScale = scale;
            break;
        }
        on.take(magazine(layout.magazine, layout.magazineScale));
    };

    // The slider's zone covers its knob; afterwards it is widened to 45 to each side of it, and cut back
    // where it would meet another zone or the drag area.
    constexpr double zoneTop = 70;
    constexpr double zoneBottom = 370;
    const auto slider = [&](double across) {
        return [=](Point at) {
            Trial trial{{},
                        {at.x - HudLayout::knobHalf * across, zoneTop, at.x + HudLayout::knobHalf * across,
                         zoneBottom}};
            for (const SliderPart& part : sliderParts) {
                const double half = part.half * across;
                trial.drawings.push_back(
                    {{at.x - half, at.y + part.top, at.x + half, at.y + part.bottom}, part.views});
            }
            return trial;
        };
    };
    // Between the shapes where it fits beside the lens and those where it fits beyond the sniper's head,
    // there are some where it fits at full width in neither place; there it is drawn narrower, as little as
    // it must.
    Rect sliderZone;
    const auto placeSlider = [&](Placer& on) {
        const Point wanted{605 + margin.x, 216};
        std::optional<Point> clear;
        for (layout.zoomSliderAcross = 1; layout.zoomSliderAcross >= narrowestSlider;
             layout.zoomSliderAcross -= 0.01) {
            clear = on.alongRow(wanted, slider(layout.zoomSliderAcross));
            if (clear) break;
        }
        if (!clear) layout.zoomSliderAcross = 1;
        const auto drawnOnly = [&](Point at) { return Trial{slider(1)(at).drawings, {}}; };
        layout.zoomSlider = clear ? *clear : on.alongRow(wanted, drawnOnly).value_or(wanted);
        const Trial placed = clear ? slider(layout.zoomSliderAcross)(*clear) : drawnOnly(layout.zoomSlider);
        sliderZone = placed.zone;
        on.take(placed);
    };

    const auto button = [](double zoneAcross, double zoneDown) {
        return [=](Point at) {
            return Trial{{{around(at, buttonHalf, buttonHalf)}}, around(at, zoneAcross, zoneDown)};
        };
    };
    // The reload button is in every mission, and goes first. Whether both found a clear place.
    const auto placeButtons = [&](Placer& on) {
        const std::optional<Point> reload = on.anywhere(Point{640, 430} + margin, button(33, 38));
        layout.reloadButton = reload.value_or(Point{640, 430} + margin);
        on.take(button(33, 38)(layout.reloadButton));
        const std::optional<Point> nightVision = on.anywhere(Point{700, 312} + margin, button(45, 45));
        layout.nightVisionButton = nightVision.value_or(Point{700, 312} + margin);
        on.take(button(45, 45)(layout.nightVisionButton));
        return reload && nightVision;
    };

    // The magazine goes first, unless the buttons then find no place beside the slider's zone; then it
    // takes what they leave.
    const Placer start = placer;
    placeMagazine(placer);
    placeSlider(placer);
    if (!placeButtons(placer)) {
        placer = start;
        placeSlider(placer);
        placeButtons(placer);
        placeMagazine(placer);
    }

    // The heat bar shows through the scope while slow motion is held: it starts under the lens's middle.
    const auto heat = [](Point at) { return Trial{{{around(at, 74, 9)}}, {}}; };
    layout.heat = placer.anywhere(Point{400, 412 + margin.y}, heat).value_or(Point{400, 412 + margin.y});
    placer.take(heat(layout.heat));

    const double x = layout.zoomSlider.x;
    layout.zoomLeft = x - zoneReach;
    layout.zoomRight = x + zoneReach;
    for (const Rect& other : placer.zones()) {
        const bool beside = other.right >= layout.zoomLeft && other.left <= layout.zoomRight;
        if (!beside || other.bottom < zoneTop || other.top > zoneBottom || other == sliderZone) continue;
        if (other.centre().x > x) {
            layout.zoomRight = std::min(layout.zoomRight, other.left - 0.01);
        } else {
            layout.zoomLeft = std::max(layout.zoomLeft, other.right + 0.01);
        }
    }
    return layout;
}

}  // namespace

const HudLayout& HudLayout::of(Point margin) {
    static std::map<std::pair<double, double>, HudLayout> laidOut;
    const auto key = std::pair{margin.x, margin.y};
    auto found = laidOut.find(key);
    if (found == laidOut.end()) found = laidOut.emplace(key, layOut(margin)).first;
    return found->second;
}

}  // namespace torvane
