#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "stage/art/art_files.h"
#include "stage/definition.h"

namespace torvane {

/// The statements of a `t:timeline`, read but not yet tied to any children.
struct Script {
    /// One channel of one child.
    struct Slot {
        std::string child;
        Channel channel;

        auto operator<=>(const Slot&) const = default;
    };
    using Values = std::map<Slot, double>;

    /// `12 out: crouch, head rot 4`, or the same over a range.
    struct Keys {
        FrameSpan frames;
        std::optional<Easing> easing;
        std::vector<std::string> poses;
        Values values;
    };

    /// `40: do nod`, or the same repeated over a range.
    struct Do {
        FrameSpan frames;
        std::string move;
    };

    struct Step {
        std::string source;
        std::variant<Keys, Do, Cue> what;
    };

    struct Reach {
        std::string source;
        std::string upper, lower, target;
        Skeleton::Limb::Fold fold;
        std::optional<double> lowerLength;
    };

    struct Attach {
        std::string source;
        std::string parent;  ///< Empty for the clip itself.
        std::optional<Point> joint;
    };

    static constexpr std::string_view restPose = "rest";

    Timeline::Clock clock = Timeline::Clock::None;
    std::optional<int> length;
    std::vector<Step> steps;

    // What a rig hands on to the animations made from it.
    std::map<std::string, Values, std::less<>> poses;
    std::map<std::string, std::vector<Step>, std::less<>> moves;
    std::vector<Reach> reaches;
    std::map<std::string, Attach> attachments;

    /// The script of a `t:timeline` element, which can draw on the rig that `base` describes.
    static Script read(const Element& timeline, const Script& base);
};

}  // namespace torvane
