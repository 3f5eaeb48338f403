/*
 * Turns a parsed script and a clip's placements into a Timeline. Moves are first unrolled onto the
 * clip's own frames; the resulting keys are then sorted by child and channel, and each of those
 * lists becomes a track. Apart from that, the joints of the art and the attachments of the script
 * form a skeleton, which is checked for loops before limbs are laid over it. Parts are known by
 * their index in the clip's placements, so rest poses, skeleton parents and motions all depend on
 * that order staying the same.
 */
#include "stage/art/timeline_builder.h"

#include <algorithm>
#include <set>

#include "stage/art_error.h"

namespace torvane {
namespace {

constexpr int deepestMove = 8;

[[noreturn]] void fail(const std::string& source, const std::string& message) {
    throw ArtError(source + ": " + message);
}

// Looks through unnamed children with the whole path, so a part inside an unnamed group counts as
// if it sat directly in the clip. Where children share a name, "arm.hand" holds if one of them
// leads to it.
bool hasDescendant(const Definition& clip, std::string_view path) {
    const std::size_t dot = path.find('.');
    return std::ranges::any_of(clip.placements, [&](const Placement& child) {
        if (child.name.empty()) return hasDescendant(*child.definition, path);
        return child.name == path.substr(0, dot) &&
               (dot == path.npos || hasDescendant(*child.definition, path.substr(dot + 1)));
    });
}

/// Several, when children on different frames share the name.
std::vector<std::size_t> partsNamed(const Definition& clip, const std::string& name,
                                    const std::string& source) {
    std::vector<std::size_t> parts;
    for (std::size_t i = 0; i < clip.placements.size(); ++i) {
        if (clip.placements[i].name == name) parts.push_back(i);
    }
    // Callers that take front() rely on this: the list returned is never empty.
    if (parts.empty()) fail(source, "the clip at " + clip.source + " has no direct child " + inQuotes(name));
    return parts;
}

/// A script's keys and cues with every move written out, on the timeline's own frames.
class Score {
public:
    struct Entry {
        // Both pointers lead into the script, which must outlive the score.
        const std::string* source;
        const Script::Keys* keys;
        FrameSpan frames;
    };

    explicit Score(const Script& script) : script_(script) { add(script.steps, 0, FrameSpan::open, 0); }

    std::vector<Entry> entries;
    std::vector<Cue> cues;
    int lastFrame = 1;

private:
    /// Returns the last frame that the steps name, whether or not it is past `limit`.
    int add(const std::vector<Script::Step>& steps, int shift, int limit, int depth) {
        int end = 1;
        for (const auto& [source, what] : steps) {
            if (const auto* move = std::get_if<Script::Do>(&what)) {
                end = std::max(end, addMove(*move, source, shift, limit, depth));
                continue;
            }
            const auto* keys = std::get_if<Script::Keys>(&what);
            const int frame = shift + (keys ? keys->frames.last : std::get<Cue>(what).frame);
            end = std::max(end, frame);
            // The step is dropped and does not lengthen the timeline, but it has already counted
            // towards `end`: a repeat needs the full length of the move, even when its tail is cut
            // off.
            if (frame > limit) continue;
            lastFrame = std::max(lastFrame, frame);
            if (keys) {
                entries.push_back({&source, keys, {keys->frames.first + shift, frame}});
            } else {
                cues.emplace_back(std::get<Cue>(what)).frame = frame;
            }
        }
        return end;
    }

    int addMove(const Script::Do& move, const std::string& source, int shift, int limit, int depth) {
        const auto steps = script_.moves.find(move.move);
        if (steps == script_.moves.end()) fail(source, "there is no move " + inQuotes(move.move));
        // Depth stands in for a search for cycles. The script's own steps are at 0, so a move met
        // at depth 9 is taken to be going round in circles.
        if (depth > deepestMove) fail(source, "the move " + inQuotes(move.move) + " contains itself");

        int start = move.frames.first + shift;
        // On a single frame the move plays through once, cut only by the caller's limit. Its frame
        // 1 lands on `start`, hence a shift of one less.
        if (move.frames.first == move.frames.last) return add(steps->second, start - 1, limit, depth + 1);

        const int until = move.frames.last + shift;
        // Each pass begins on the frame where the last one ended. A move of 4 frames placed on
        // 4-12 starts on 4, 7 and 10; the third pass would end on 13, so what it has after 12 is
        // dropped.
        while (start < until) {
            const int end = add(steps->second, start - 1, std::min(limit, until), depth + 1);
            // A move that names no frame after its first would leave `start` where it is and loop
            // for ever.
            if (end <= start) fail(source, "the move " + inQuotes(move.move) + " is too short to repeat");
            start = end;
        }
        return until;
    }

    const Script& script_;
};

/// Sorts a score's keys into one list for each channel of each child.
class Channels {
public:
    struct Mark {
        int departure;                ///< The frame until which the previous value holds.
        std::optional<double> value;  ///< Nothing: at rest.
        Easing easing;
    };
    struct Marks {
        std::string source;
        std::map<int, Mark> byFrame;
    };

    Channels(const Script& script, const Score& score) : script_(script) {
        // Declaring must be finished before marking starts, because a pose also resets channels
        // that only a later pose mentions.
        for (const Score::Entry& entry : score.entries) declare(entry);
        for (const Score::Entry& entry : score.entries) mark(entry);
    }

    std::map<Script::Slot, Marks> all;

private:
    const Script::Values& pose(const std::string& name, const Score::Entry& entry) const {
        static const Script::Values asDrawn;
        const auto found = script_.poses.find(name);
        if (found != script_.poses.end()) return found->second;
        // A script may define the rest pose itself. If it does not, the pose has no values of its
        // own and mark() simply sends all channels to rest.
        if (name != Script::restPose) fail(*entry.source, "there is no pose " + inQuotes(name));
        return asDrawn;
    }

    void declare(const Score::Entry& entry) {
        // An existing entry is kept, so errors name the first step that mentions the channel.
        for (const auto& [slot, value] : entry.keys->values) all.try_emplace(slot, *entry.source);
        for (const std::string& name : entry.keys->poses) {
            for (const auto& [slot, value] : pose(name, entry)) {
                all.try_emplace(slot, *entry.source);
                posed_.insert(slot);
            }
        }
    }

    /// A look that comes with a pose is put on at once, never flipping through the looks in between.
    static bool runsThroughFrames(const Script::Keys& keys, const Script::Slot& slot) {
        return keys.poses.empty() && keys.values.contains(slot) &&
               (keys.easing || keys.frames.first < keys.frames.last);
    }

    void mark(const Score::Entry& entry) {
        const Script::Keys& keys = *entry.keys;
        const auto set = [&](const Script::Slot& slot, std::optional<double> value) {
            // A look set directly runs through its frames on a span such as 4-9, but flips at once
            // on frame 4 alone unless the key has an easing.
            const bool steps = slot.channel == Channel::Frame && !runsThroughFrames(keys, slot);
            const Easing usual = slot.channel == Channel::Frame ? Easing::Linear : Easing::Smooth;
            // Marks are filed under the frame of arrival, so a later key that arrives on the same
            // frame replaces the earlier one.
            all[slot].byFrame[entry.frames.last] = {entry.frames.first, value,
                                                    steps ? Easing::Step : keys.easing.value_or(usual)};
        };
        const bool rests = std::ranges::count(keys.poses, Script::restPose) > 0;
        // The order gives precedence: rest first, then the poses as listed, then the key's own
        // values. If pose A turns an arm and pose B a leg, a key with B alone also brings the arm
        // back to rest. Channels that no pose uses are left alone unless the rest pose is named.
        if (!keys.poses.empty()) {
            for (const auto& [slot, marks] : all) {
                if (rests || posed_.contains(slot)) set(slot, std::nullopt);
            }
        }
        for (const std::string& name : keys.poses) {
            for (const auto& [slot, value] : pose(name, entry)) set(slot, value);
        }
        for (const auto& [slot, value] : keys.values) set(slot, value);
    }

    const Script& script_;
    std::set<Script::Slot> posed_;
};

// Alpha rests at the placement's own value. The other channels rest at a neutral 0 or 1, whatever
// position or scale the placement has.
double restValue(Channel channel, const Pose& rest) {
    using enum Channel;
    if (channel == Alpha) return rest.alpha;
    return channel == X || channel == Y || channel == Rotation || channel == Skew ? 0 : 1;
}

Track buildTrack(const Channels::Marks& marks, double rest, int length) {
    std::vector<Key> keys;
    for (const auto& [frame, mark] : marks.byFrame) {
        const bool isRange = mark.departure < frame;
        // A range needs a key on its departure frame to hold the old value until then. With 5 on
        // frame 1 and 8 on 6-10, the keys are 1:5, 6:5 and 10:8. If the last key is already at or
        // past the departure, none is added, which keeps the frames in ascending order.
        if (isRange && (keys.empty() || keys.back().frame < mark.departure)) {
            keys.push_back({mark.departure, keys.empty() ? rest : keys.back().value, Easing::Step});
        }
        keys.push_back({frame, mark.value.value_or(rest), mark.easing});
    }
    return {std::move(keys), length};
}

void addTracks(Timeline& timeline, const Channels& channels, const Definition& clip) {
    for (const auto& [slot, marks] : channels.all) {
        if (slot.channel == Channel::Frame) {
            if (!hasDescendant(clip, slot.child))
                fail(marks.source, "the clip at " + clip.source + " has no " + inQuotes(slot.child));
            timeline.switches.push_back({slot.child, buildTrack(marks, 1, timeline.length)});
            continue;
        }
        // Parts that share a name each get their own track, since their resting alpha may differ.
        for (const std::size_t part : partsNamed(clip, slot.child, marks.source)) {
            const double rest = restValue(slot.channel, timeline.rest[part]);
            timeline.motions.push_back({part, slot.channel, buildTrack(marks, rest, timeline.length)});
        }
    }
}

bool hangsFrom(const Skeleton& skeleton, std::size_t part, std::size_t ancestor) {
    // The walk starts at the parent, so a part hangs from itself only if it is in a loop. The
    // bound on steps ends the walk when it falls into a loop that does not contain `ancestor`.
    std::optional<std::size_t> above = skeleton.parents[part];
    for (std::size_t steps = 0; above && steps < skeleton.parents.size(); ++steps) {
        if (above == ancestor) return true;
        above = skeleton.parents[*above];
    }
    return false;
}

void joinParts(Skeleton& skeleton, std::vector<Pose>& rest, const Script& script, const Definition& clip) {
    const auto partOrRoot = [&](const std::string& name, const std::string& source) {
        return name.empty() ? std::nullopt : std::optional(partsNamed(clip, name, source).front());
    };
    for (const Placement& part : clip.placements)
        skeleton.parents.push_back(partOrRoot(part.joint, part.definition->source));
    // Attachments come second so that they override the joints given in the art.
    for (const auto& [name, attach] : script.attachments) {
        for (const std::size_t part : partsNamed(clip, name, attach.source)) {
            skeleton.parents[part] = partOrRoot(attach.parent, attach.source);
            rest[part].driven = Pose::wholeTransform;
            if (!attach.joint) continue;
            rest[part].transform.x = attach.joint->x;
            rest[part].transform.y = attach.joint->y;
        }
    }
    // Checked only now, since an attachment can close a loop or break one that the art had.
    for (std::size_t part = 0; part < rest.size(); ++part) {
        if (hangsFrom(skeleton, part, part))
            fail(clip.source, inQuotes(clip.placements[part].name) + " hangs from itself");
    }
}

void addLimbs(Skeleton& skeleton, const std::vector<Pose>& rest, const Script& script,
              const Definition& clip) {
    for (const Script::Reach& reach : script.reaches) {
        const auto part = [&](const std::string& name) {
            return partsNamed(clip, name, reach.source).front();
        };
        // Without a length of its own, the lower part is taken to be as long as its joint is far
        // from (0, 0): a joint at (30, 40) gives 50. This reads the rest pose, so joinParts() must
        // have moved the joints already.
        const Transform& middle = rest[part(reach.lower)].transform;
        const Skeleton::Limb limb{part(reach.upper), part(reach.lower), part(reach.target), reach.fold,
                                  reach.lowerLength.value_or(distance({}, {middle.x, middle.y}))};
        if (skeleton.parents[limb.lower] != limb.upper)
            fail(reach.source, "the lower part must hang from the upper");
        if (hangsFrom(skeleton, limb.target, limb.upper))
            fail(reach.source, "the target must not hang from the limb");
        skeleton.limbs.push_back(limb);
    }
}

int lastFramePlaced(const Definition& clip) {
    int last = 1;
    for (const Placement& child : clip.placements) {
        // An open span counts only by its first frame: "4-" needs 4 frames, "4-9" needs 9.
        for (const FrameSpan span : child.frames)
            last = std::max(last, span.last == FrameSpan::open ? span.first : span.last);
    }
    return last;
}

}  // namespace

Timeline buildTimeline(const Script& script, const Definition& clip) {
    Score score(script);
    // A length given by the script wins even if keys or placements go beyond it.
    Timeline timeline{.clock = script.clock,
                      .length = script.length.value_or(std::max(score.lastFrame, lastFramePlaced(clip)))};
    for (const Placement& child : clip.placements) {
        timeline.rest.push_back({Transform::of(child.matrix), child.opacity * child.definition->alpha});
    }

    Skeleton skeleton;
    joinParts(skeleton, timeline.rest, script, clip);
    addLimbs(skeleton, timeline.rest, script, clip);
    const bool jointed =
        std::ranges::any_of(skeleton.parents, [](auto parent) { return parent.has_value(); });
    // An attachment to the root leaves no parent behind but still needs the skeleton. No limb is
    // lost by this test, as a limb requires a lower part with a parent.
    if (jointed || !script.attachments.empty()) timeline.skeleton = std::move(skeleton);

    addTracks(timeline, Channels(script, score), clip);
    timeline.cues = std::move(score.cues);
    // The sort is stable so that cues on the same frame keep the order in which the script gives
    // them.
    std::ranges::stable_sort(timeline.cues, {}, &Cue::frame);
    return timeline;
}

}  // namespace torvane
