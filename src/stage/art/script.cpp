/*
 * Turns the text of a t:timeline element into a Script. Script::read starts from what a base
 * script hands down, and ScriptReader then goes through the text line by line: a line with a colon
 * is a clause, one without is a statement or an include. Lines take effect in order, so a pose
 * must stand above the lines that build on it, and a later definition replaces an earlier one of
 * the same name. Syntax errors become ArtErrors that carry the place of the line.
 */
#include "stage/art/script.h"

#include <algorithm>

#include "stage/art/still_art.h"
#include "stage/art/svg_values.h"
#include "stage/art_error.h"

namespace torvane {
namespace {

using Words = std::vector<std::string_view>;

Easing parseEasing(std::string_view word) {
    using enum Easing;
    return parseChoice<Easing>(word, {{"smooth", Smooth},
                                      {"linear", Linear},
                                      {"in", In},
                                      {"out", Out},
                                      {"inout", InOut},
                                      {"back", Back},
                                      {"bounce", Bounce},
                                      {"step", Step}});
}

// Gives a list because one word can drive several channels: "scale 2" sets both ScaleX and ScaleY
// to 2.
std::vector<Channel> parseChannels(std::string_view word) {
    using enum Channel;
    return parseChoice<std::vector<Channel>>(word, {{"x", {X}},
                                                    {"y", {Y}},
                                                    {"rot", {Rotation}},
                                                    {"skew", {Skew}},
                                                    {"sx", {ScaleX}},
                                                    {"sy", {ScaleY}},
                                                    {"scale", {ScaleX, ScaleY}},
                                                    {"alpha", {Alpha}},
                                                    {"frame", {Frame}},
                                                    {"ik", {Reach}}});
}

/// "shot look 520 200 1.5": the child enlarged, and moved so that this point of it is in mid-picture.
void addLook(Script::Values& values, const Words& words) {
    constexpr Point middle{400, 240};
    const std::string child(words[0]);
    const double zoom = parseNumber(words[4]);
    // A point p of the child lands at offset + p * zoom, so the offset is the middle minus p *
    // zoom. For "520 200 1.5" that is 400 - 780 = -380 and 240 - 300 = -60.
    values[{child, Channel::X}] = middle.x - parseNumber(words[2]) * zoom;
    values[{child, Channel::Y}] = middle.y - parseNumber(words[3]) * zoom;
    values[{child, Channel::ScaleX}] = values[{child, Channel::ScaleY}] = zoom;
}

/// "crouch, head rot 4 x 2": poses by name, and channels of children.
Script::Keys parseItems(std::string_view text) {
    Script::Keys keys;
    for (const std::string_view item : split(text, ",")) {
        const Words words = split(item);
        if (words.empty()) continue;
        // Must come before the general case: five words also fit a child with two channel pairs,
        // and "look" would be refused as a channel.
        if (words.size() == 5 && words[1] == "look") {
            addLook(keys.values, words);
            continue;
        }
        // A child plus pairs of channel and value is an odd number of words; a pose name alone is
        // one word.
        if (words.size() % 2 == 0)
            throw SyntaxError("expected a child, then channels with values, in " + inQuotes(item));
        if (words.size() == 1) keys.poses.emplace_back(words[0]);
        for (std::size_t i = 1; i < words.size(); i += 2) {
            for (const Channel channel : parseChannels(words[i])) {
                // When an item repeats a channel of the same child, the last value wins.
                keys.values[{std::string(words[0]), channel}] = parseNumber(words[i + 1]);
            }
        }
    }
    return keys;
}

/// A `#` starts a comment unless it is inside a word, as in "file.svg#id", or is a reference to include.
std::string_view withoutComment(std::string_view line) {
    for (std::size_t hash = line.find('#'); hash != line.npos; hash = line.find('#', hash + 1)) {
        const bool startsWord = hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t';
        // In "include #walk # note" the first hash follows just "include" and is kept; the second
        // follows two words and cuts the line there.
        if (startsWord && split(line.substr(0, hash)) != Words{"include"}) return line.substr(0, hash);
    }
    return line;
}

// Holds the state that spans lines: the open move, the place of the current line and the depth. An
// include is read by the same object, so its lines write to the same script as if they stood in
// place of the include.
class ScriptReader {
public:
    explicit ScriptReader(Script& script) : script_(script) {}

    void read(const Element& timeline) {
        const Nesting nesting(depth_, timeline);
        if (timeline.tag() != "t:timeline") timeline.fail("is included as a timeline");
        for (const pugi::xml_node part : timeline.node) {
            // Counting starts where this piece of text starts in the file, which need not be the
            // line of the timeline's tag. Child elements have no value and are passed over.
            int lineNumber = timeline.file->lineAt(part.offset_debug());
            for (std::string_view rest = part.value(); !rest.empty(); ++lineNumber) {
                // Without a newline the rest is the last line. For "ab\ncd" end is 2 and then 1,
                // so each round removes at least one character and the loop finishes.
                const std::size_t end = std::min(rest.find('\n'), rest.size() - 1);
                readLine(withoutComment(rest.substr(0, end + 1)), timeline,
                         timeline.file->placeOf(lineNumber));
                rest.remove_prefix(end + 1);
            }
        }
        // Included timelines pass this check too, so a move that is still open when one of them
        // ends is refused.
        if (move_) timeline.fail("has a move without an end");
    }

private:
    void readLine(std::string_view line, const Element& timeline, const std::string& source) {
        source_ = source;
        try {
            const std::size_t colon = line.find(':');
            const Words head = split(line.substr(0, colon));
            if (colon != line.npos) return readClause(head, line.substr(colon + 1));
            // The reference is resolved from the timeline that contains the line, so a file name
            // in it is relative to that timeline's file.
            if (head.size() == 2 && head[0] == "include") return read(timeline.follow(head[1]));
            if (!head.empty()) readStatement(head);
        } catch (const SyntaxError& error) {
            throw ArtError(source + ": " + error.what());
        }
    }

    void readStatement(const Words& words) {
        // The number of words must match as well as the verb; otherwise the line falls through to
        // the error at the end.
        const auto is = [&](std::string_view verb, std::size_t size) {
            return words[0] == verb && words.size() == size;
        };
        if (is("frames", 2)) {
            script_.length = parseFrame(words[1]);
        } else if (is("stopped", 1)) {
            script_.clock = Timeline::Clock::Stopped;
        } else if (is("sync", 1)) {
            script_.clock = Timeline::Clock::Synced;
        } else if (is("move", 2) && !move_) {
            // Assigning an empty list discards an earlier move of this name, also one from the
            // base script. A move inside a move is refused, so nothing is inserted into moves
            // while move_ points into it.
            move_ = &(script_.moves[std::string(words[1])] = {});
        } else if (is("end", 1) && move_) {
            move_ = nullptr;
        } else if (is("reach", 5) || is("reach", 6)) {
            readReach(words);
        } else if (is("attach", 3) || is("attach", 5)) {
            readAttach(words);
        } else {
            throw SyntaxError("cannot make sense of the line that starts with " + inQuotes(words[0]));
        }
    }

    void readClause(const Words& head, std::string_view body) {
        if (head.empty() || head.size() > 2)
            throw SyntaxError("expected frames, 'pose NAME' or 'cue FRAME' before the colon");
        // Poses and cues are recognised first, since the second word of any other head is read as
        // an easing.
        if (head.size() == 2 && head[0] == "pose") return readPose(head[1], parseItems(body));
        if (head.size() == 2 && head[0] == "cue") return readCue(parseFrame(head[1]), split(body));

        const FrameSpan frames = parseFrameSpan(head[0]);
        if (frames.last == FrameSpan::open) throw SyntaxError("the range needs an end");
        // Has to be tested before parseItems, which would refuse "do NAME" for its even number of
        // words.
        if (const Words words = split(body); words.size() == 2 && words[0] == "do") {
            return add(Script::Do{frames, std::string(words[1])});
        }
        Script::Keys keys = parseItems(body);
        keys.frames = frames;
        if (head.size() == 2) keys.easing = parseEasing(head[1]);
        add(std::move(keys));
    }

    void readPose(std::string_view name, Script::Keys keys) {
        // Goes backwards because insert keeps values that are already there. The pose's own values
        // therefore win, then the base named last. In "pose low: crouch, lean, head rot 4", head
        // rot is 4 whatever the bases say, and lean overrides crouch.
        for (auto base = keys.poses.rbegin(); base != keys.poses.rend(); ++base) {
            if (*base == Script::restPose) continue;
            const auto found = script_.poses.find(*base);
            if (found == script_.poses.end())
                throw SyntaxError("there is no pose " + inQuotes(*base) + " above this line");
            keys.values.insert(found->second.begin(), found->second.end());
        }
        // Stored after the bases are looked up, so a pose may extend its own earlier version. The
        // base values are copied, so redefining a base later does not change this pose.
        script_.poses[std::string(name)] = std::move(keys.values);
    }

    void readCue(int frame, const Words& words) {
        if (words.empty()) throw SyntaxError("the cue is empty");
        // The first word and the remaining ones are passed on unchecked, with the place of the
        // line for later messages.
        add(Cue{frame, std::string(words[0]), {words.begin() + 1, words.end()}, source_});
    }

    void readReach(const Words& words) {
        using Fold = Skeleton::Limb::Fold;
        Script::Reach reach{source_, std::string(words[1]), std::string(words[2]), std::string(words[3]),
                            parseChoice<Fold>(words[4], {{"back", Fold::Back}, {"forward", Fold::Forward}})};
        if (words.size() == 6) reach.lowerLength = parseNumber(words[5]);
        // Keeps at most one reach for each upper part. A later line thus replaces an inherited
        // reach, and the new one goes to the end of the list.
        std::erase_if(script_.reaches,
                      [&](const Script::Reach& earlier) { return earlier.upper == reach.upper; });
        script_.reaches.push_back(std::move(reach));
    }

    void readAttach(const Words& words) {
        // The word "root" is stored as an empty name, and without coordinates the joint keeps its
        // default.
        Script::Attach attach{source_, words[2] == "root" ? "" : std::string(words[2])};
        if (words.size() == 5) attach.joint = {parseNumber(words[3]), parseNumber(words[4])};
        script_.attachments[std::string(words[1])] = std::move(attach);
    }

    // Appends to the open move, or to the script's own steps when there is none, and tags the step
    // with the current line's place.
    template <class What>
    void add(What what) {
        (move_ ? *move_ : script_.steps).push_back({source_, std::move(what)});
    }

    Script& script_;
    // Points into script_.moves between "move" and "end", and is null elsewhere.
    std::vector<Script::Step>* move_ = nullptr;
    // Set anew by each readLine before anything is added, so the place is right again after an
    // include.
    std::string source_;
    int depth_ = 0;
};

}  // namespace

Script Script::read(const Element& timeline, const Script& base) {
    // Only these four parts come from the base, as copies. Its steps and length are not taken
    // over, and the clock starts as Playing even if the base was stopped or synced.
    Script script{.clock = Timeline::Clock::Playing,
                  .poses = base.poses,
                  .moves = base.moves,
                  .reaches = base.reaches,
                  .attachments = base.attachments};
    ScriptReader(script).read(timeline);
    return script;
}

}  // namespace torvane
